#include "engine/regional.h"

#include <cstddef>

namespace trevalo {

namespace {

constexpr char32_t kInvalid = 0xFFFFFFFF;

// Decodes the character that begins at `pos` and moves `pos` past it. A byte sequence that is
// not valid UTF-8 (stray continuation, truncated, overlong, surrogate, beyond U+10FFFF) gives
// kInvalid and covers one byte.
char32_t DecodeAt(std::string_view text, std::size_t& pos) {
  const unsigned char lead = static_cast<unsigned char>(text[pos]);
  std::size_t length = 0;
  char32_t code = 0;
  char32_t lowest = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1F, lowest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0F, lowest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07, lowest = 0x10000;
  } else {
    ++pos;
    return kInvalid;
  }
  if (pos + length > text.size()) {
    ++pos;
    return kInvalid;
  }
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned char next = static_cast<unsigned char>(text[pos + i]);
    if ((next & 0xC0) != 0x80) {
      ++pos;
      return kInvalid;
    }
    code = (code << 6) | (next & 0x3F);
  }
  if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    ++pos;
    return kInvalid;
  }
  pos += length;
  return code;
}

bool IsSpaceLike(char32_t code) {
  return code == 0x20 || code == 0xA0 || code == 0x2002 || code == 0x2003 || code == 0x2009 ||
         code == 0x202F;
}

std::optional<char> ReduceCharacter(char32_t code) {
  if (code < 0x80) return static_cast<char>(code);
  switch (code) {
    case 0xA0:
    case 0x2002:
    case 0x2003:
    case 0x2009:
    case 0x202F:
      return ' ';
    case 0xB7:
      return '.';
    case 0x66B:
      return ',';
    case 0x2D9:
    case 0x66C:
    case 0x2396:
      return '\'';
    case 0x2014:
      return '-';
    default:
      return std::nullopt;
  }
}

// The character the rule takes: the first that is not space-like, else the last one.
char32_t ChosenCharacter(std::string_view setting) {
  char32_t chosen = 0;
  for (std::size_t pos = 0; pos < setting.size();) {
    chosen = DecodeAt(setting, pos);
    if (!IsSpaceLike(chosen)) break;
  }
  return chosen;
}

}  // namespace

char ReduceSeparatorSetting(std::string_view setting, char fallback) {
  if (setting.empty()) return fallback;
  return ReduceCharacter(ChosenCharacter(setting)).value_or(fallback);
}

std::optional<char> ReduceKnownSeparator(std::string_view setting) {
  if (setting.empty() || !IsValidUtf8(setting)) return std::nullopt;
  return ReduceCharacter(ChosenCharacter(setting));
}

bool IsValidUtf8(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    if (DecodeAt(text, pos) == kInvalid) return false;
  }
  return true;
}

}  // namespace trevalo
