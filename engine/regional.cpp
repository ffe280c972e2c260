#include "engine/regional.h"

#include <cstddef>

#include "engine/utf8.h"

namespace trevalo {

namespace {

// A sequence that is not valid UTF-8 counts as "any other character".
constexpr char32_t Invalid = 0xFFFFFFFF;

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
    const TUtf8Char next = DecodeUtf8Char(setting.substr(pos));
    chosen = next.valid ? next.code : Invalid;
    pos += next.length;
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

}  // namespace trevalo
