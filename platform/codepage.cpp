/*
 * Picks a converter by code page number, the same way in both directions: 1251 and 65001 never
 * reach the system converter, which gets every other number.
 */
#include "platform/codepage.h"

#include "platform/detail/codepage_1251.h"
#include "platform/detail/codepage_system.h"

namespace trevalo {

TCodePage SystemAnsiCodePage() {
  return system_codepage::AnsiCodePage();
}

std::string AnsiToUtf8(std::string_view bytes, TCodePage codePage) {
  if (codePage == CodePage1251) return Decode1251(bytes);
  // Copied without validation, so malformed UTF-8 reaches the caller unchanged.
  if (codePage == CodePageUtf8) return std::string(bytes);
  return system_codepage::ToUtf8(bytes, codePage);
}

std::string Utf8ToAnsi(std::string_view text, TCodePage codePage) {
  if (codePage == CodePage1251) return Encode1251(text);
  if (codePage == CodePageUtf8) return std::string(text);
  return system_codepage::FromUtf8(text, codePage);
}

}  // namespace trevalo
