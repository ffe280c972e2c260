/*
 * Decodes UTF-16 bytes into UTF-8 through one shared walk, run twice with different callbacks:
 * first to add up lengths, then to write. Both passes must visit the same characters, since the
 * second writes without bounds checks into a buffer sized by the first.
 */
#include "engine/utf16.h"

#include "engine/utf8.h"

namespace trevalo {

namespace {

constexpr char32_t Replacement = 0xFFFD;

bool IsHighSurrogate(char32_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char32_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Calls `character(code)` for every character of the UTF-16 bytes, in order.
template <typename OnCharacter>
void ForEachCharacter(std::string_view bytes, TByteOrder order, OnCharacter character) {
  const std::size_t units = bytes.size() / 2;
  const auto unitAt = [&](std::size_t i) -> char32_t {
    const char32_t first = static_cast<unsigned char>(bytes[2 * i]);
    const char32_t second = static_cast<unsigned char>(bytes[2 * i + 1]);
    return order == TByteOrder::LittleEndian ? first | second << 8 : first << 8 | second;
  };
  for (std::size_t i = 0; i < units; ++i) {
    const char32_t unit = unitAt(i);
    if (IsHighSurrogate(unit) && i + 1 < units && IsLowSurrogate(unitAt(i + 1))) {
      // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600; the extra step of i then passes
      // the low half.
      character(0x10000 + ((unit - 0xD800) << 10) + (unitAt(i + 1) - 0xDC00));
      ++i;
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      // Only the lone unit is consumed, so whatever follows a high surrogate is still read on its
      // own.
      character(Replacement);
    } else {
      character(unit);
    }
  }
  if (bytes.size() % 2 != 0) character(Replacement);
}

}  // namespace

std::string Utf16ToUtf8(std::string_view bytes, TByteOrder order) {
  // Measured first, so that a large file's text takes exactly its memory and is never moved.
  std::size_t length = 0;
  ForEachCharacter(bytes, order, [&](char32_t code) { length += Utf8Length(code); });
  std::string text(length, '\0');
  char* out = text.data();
  ForEachCharacter(bytes, order, [&](char32_t code) { out = WriteUtf8(code, out); });
  return text;
}

}  // namespace trevalo
