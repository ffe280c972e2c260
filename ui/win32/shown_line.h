// What the file view draws for one loaded line. The line itself is never changed: copying takes
// it whole.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace trevalo::win {

// The most bytes of a line that the file view draws.
inline constexpr std::size_t MaxShownBytes = 4096;

// The line's first MaxShownBytes bytes (cut before a character that would not fit) in UTF-16,
// with each tab expanded to spaces up to the next multiple of 8 columns, since a list view draws
// no tab, and NUL drawn as a space, since it would end the text.
std::wstring ShownLine(std::string_view line);

}  // namespace trevalo::win
