/*
 * Takes the language code from the first locale variable that is set, without loading a locale.
 */
#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/user_language.h"

namespace trevalo {

std::string UserLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* const value = std::getenv(variable);
    if (value == nullptr || *value == '\0') continue;
    // language[_territory][.codeset][@modifier]; C and POSIX name no language.
    const std::string_view name(value);
    const std::string_view language = name.substr(0, name.find_first_of("_.@"));
    const bool lettersOnly =
        !language.empty() &&
        std::all_of(language.begin(), language.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    // The first set variable decides even if it names no language: LC_ALL=C with LANG=ru_RU.UTF-8
    // gives "", as 'C' is not lowercase.
    return lettersOnly ? std::string(language) : std::string();
  }
  return {};
}

}  // namespace trevalo
