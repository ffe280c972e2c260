// Byte-level text helpers shared by the whole engine. All text is UTF-8 held in bytes;
// lengths and positions count bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace trevalo {

// True for the blank bytes 0x00..0x20. A byte of 0x80 or above is never blank.
constexpr bool IsBlankByte(char c) {
  return static_cast<unsigned char>(c) <= 0x20;
}

// Appends `value` in decimal digits, without sign, grouping or leading zeros.
void AppendDecimal(std::string& text, std::uint64_t value);

// The text without its blank bytes at both ends; a text of blanks only gives the empty text.
constexpr std::string_view TrimBlanks(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsBlankByte(text[begin]))
    ++begin;
  while (end > begin && IsBlankByte(text[end - 1]))
    --end;
  return text.substr(begin, end - begin);
}

// Keyword upper-casing: ASCII a-z become A-Z, ß (C3 9F) becomes "SS", ı (C4 B1) becomes "I",
// ſ (C5 BF) becomes "S". Every other byte, including bytes that form no valid UTF-8 sequence,
// is copied unchanged.
std::string UpperCaseKeyword(std::string_view text);

// True when `keyword` occurs as a run of bytes anywhere in UpperCaseKeyword(text).
// `keyword` must be non-empty upper-case ASCII (A-Z, digits, '_'). Gives exactly the answer of
// searching the upper-cased copy, without building it.
bool ContainsKeyword(std::string_view text, std::string_view keyword);

}  // namespace trevalo
