// Building blocks of the hostile inputs that the engine and converter tests share.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace trevalo::testing_support {

inline std::string Repeat(std::string_view piece, std::size_t times) {
  std::string text;
  text.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i)
    text += piece;
  return text;
}

// The text as UTF-16, each ASCII byte followed (little-endian) or preceded by a zero byte.
inline std::string Utf16(std::string_view ascii, bool littleEndian) {
  std::string wide;
  for (const char c : ascii) {
    wide += littleEndian ? c : '\0';
    wide += littleEndian ? '\0' : c;
  }
  return wide;
}

// Every byte value, 16 times over: what a binary file picked by mistake looks like.
inline std::string EveryByteValue() {
  std::string bytes;
  for (int round = 0; round < 16; ++round) {
    for (int b = 0; b < 256; ++b)
      bytes += static_cast<char>(b);
  }
  return bytes;
}

}  // namespace trevalo::testing_support
