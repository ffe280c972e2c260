#include "platform/user_language.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "tests/support/locale_variables_posix.h"

namespace trevalo {
namespace {

// The language is the messages locale's, found as the C library finds it, whether or not that
// locale is installed here.
TEST(UserLanguageTest, IsTheLanguageOfTheMessagesLocale) {
  using TVariables = std::initializer_list<std::pair<const char*, const char*>>;
  const struct {
    TVariables variables;
    const char* language;
  } cases[] = {
      {{}, ""},
      {{{"LANG", "ru_RU.UTF-8"}}, "ru"},
      {{{"LANG", "ru_UA.KOI8-U"}}, "ru"},
      {{{"LANG", "ru"}}, "ru"},
      {{{"LANG", "sr_RS@latin"}}, "sr"},
      {{{"LANG", "en_US.UTF-8"}}, "en"},
      {{{"LANG", "C.UTF-8"}}, ""},
      {{{"LANG", "POSIX"}}, ""},
      {{{"LC_MESSAGES", "ru_RU.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "ru"},
      {{{"LC_ALL", "C.UTF-8"}, {"LC_MESSAGES", "ru_RU.UTF-8"}, {"LANG", "ru_RU.UTF-8"}}, ""},
      {{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "ru_RU.UTF-8"}}, "ru"},
      // LANGUAGE lists languages for messages catalogues; the locale alone decides here.
      {{{"LANGUAGE", "ru"}, {"LANG", "en_US.UTF-8"}}, "en"},
  };
  for (const auto& c : cases) {
    const testing_support::TLocaleVariables variables(c.variables);
    std::string shown;
    for (const auto& [name, value] : c.variables)
      shown += std::string(name) + "=" + value + " ";
    EXPECT_EQ(UserLanguage(), c.language) << shown;
  }
}

}  // namespace
}  // namespace trevalo
