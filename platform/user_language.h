// The language the user reads: it chooses the table of the program's own texts (texts/texts.h).
#pragma once

#include <string>

namespace trevalo {

// The ISO 639-1 code ("ru", "en") of the user's language, or "" when the system names none.
// POSIX: the language of the locale that LC_ALL, LC_MESSAGES or LANG names (the first of them
// set and not empty), as setlocale(LC_MESSAGES, "") finds it, whether or not that locale is
// installed: "ru_RU.UTF-8", "ru_UA" and "ru" give "ru"; "C", "C.UTF-8" and "POSIX" give "".
// Windows: the language of the user's user-interface language (GetUserDefaultUILanguage), not
// that of the regional format.
std::string UserLanguage();

}  // namespace trevalo
