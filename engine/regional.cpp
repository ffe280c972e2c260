#include "engine/regional.h"

#include <cstddef>

#include "engine/utf8.h"

namespace trevalo {

namespace {

// A sequence that is not valid UTF-8 counts as "any other character".
constexpr char32_t kInvalid = 0xFFFFFFFF;

bool IsSpaceLike(char32_t code) {
  return code == 0x20 || code == 0xA0 || code == 0x2002 || code == 0x2003 || code == 0x2009 ||
         code == 0x202F;
}

char ReduceCharacter(char32_t code, char fallback) {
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
      return fallback;
  }
}

}  // namespace

char ReduceSeparatorSetting(std::string_view setting, char fallback) {
  if (setting.empty()) return fallback;
  char32_t chosen = 0;
  for (std::size_t pos = 0; pos < setting.size();) {
    const TUtf8Char next = DecodeUtf8Char(setting.substr(pos));
    chosen = next.valid ? next.code : kInvalid;
    pos += next.length;
    if (!IsSpaceLike(chosen)) break;
  }
  return ReduceCharacter(chosen, fallback);
}

}  // namespace trevalo
