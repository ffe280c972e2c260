// The built-in Windows-1251 table, the same on every platform.
#pragma once

#include <string>
#include <string_view>

namespace trevalo {

// Every byte becomes one character: 0x00-0x7F are ASCII, 0x80-0xFF the Cyrillic code page's
// characters; the undefined byte 0x98 becomes U+0098.
std::string Decode1251(std::string_view bytes);

// One byte per character of `text` (U+0098 gives 0x98): a character outside the code page
// becomes '?', and so does every byte that is not part of a valid UTF-8 sequence (a lone lead or
// continuation byte, an overlong form, a surrogate, a value above U+10FFFF).
std::string Encode1251(std::string_view text);

}  // namespace trevalo
