/*
 * Asks the system for the ISO 639 code of the user's interface language and converts it from
 * UTF-16 to UTF-8.
 */
#include <windows.h>

#include "platform/user_language.h"
#include "platform/wide_text_win.h"

namespace trevalo {

std::string UserLanguage() {
  const LCID language = MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT);
  wchar_t code[9] = {};
  if (GetLocaleInfoW(language, LOCALE_SISO639LANGNAME, code, static_cast<int>(std::size(code))) ==
      0)
    return {};
  return win::Utf8FromWide(code);
}

}  // namespace trevalo
