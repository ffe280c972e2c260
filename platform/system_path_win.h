// Windows only: a UTF-8 path as the wide file functions take it.
#pragma once

#include <string>
#include <string_view>

namespace trevalo::win {

// The path made full as the system makes it (GetFullPathNameW: relative to the current folder,
// '/' read as '\', "." and ".." resolved, trailing dots and spaces of a name dropped), in
// extended-length form (ExtendedLengthPath), so that no limit of 260 characters applies. The
// path only widened when the system cannot make it full.
std::wstring SystemPath(std::string_view path);

}  // namespace trevalo::win
