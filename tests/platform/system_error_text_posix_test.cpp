/*
 * Checks that SystemErrorText(ENOENT) follows the message language chosen by the environment and
 * leaves the process's locale unchanged. Each MessagesCase runs through the fixture: SetUp saves
 * the variables, the test sets them from the case and compares the text, and TearDown restores
 * them. Cases that expect Russian are skipped where that locale is not installed.
 */
#include "platform/system_error_text.h"

#include <locale.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace trevalo {
namespace {

const char English[] = "No such file or directory";
const char Russian[] = "Нет такого файла или каталога";

// The C library's Russian texts come with the ru_RU.UTF-8 locale (scripts/test makes it).
bool RussianInstalled() {
  // Only the messages category is asked for, since the error texts belong to it.
  const locale_t russian = ::newlocale(LC_MESSAGES_MASK, "ru_RU.UTF-8", locale_t{});
  if (!russian) return false;
  ::freelocale(russian);
  return true;
}

struct MessagesCase {
  const char* name;
  const char* all;  // null: unset
  const char* messages;
  const char* lang;
  // Must be the English or Russian array itself, because the test recognises a Russian case by
  // comparing addresses.
  const char* expected;
};

class SystemErrorTextTest : public testing::TestWithParam<MessagesCase> {
 protected:
  void SetUp() override {
    for (const char* name : Names) {
      const char* const value = std::getenv(name);
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  void TearDown() override {
    // saved_ holds one entry per name in the order of Names, so the same index pairs a variable
    // with its old value.
    for (std::size_t i = 0; i < std::size(Names); ++i)
      Set(Names[i], saved_[i] ? saved_[i]->c_str() : nullptr);
  }
  static void Set(const char* name, const char* value) {
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }

  // LANGUAGE is included because GNU gettext lets it override the language of the locale
  // variables, so a value from the developer's shell could change the result.
  static constexpr const char* Names[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};
  std::vector<std::optional<std::string>> saved_;
};

TEST_P(SystemErrorTextTest, FollowsTheUsersMessageLanguageInUtf8) {
  const MessagesCase& c = GetParam();
  if (c.expected == Russian && !RussianInstalled()) GTEST_SKIP() << "ru_RU.UTF-8 is not installed";
  Set("LC_ALL", c.all);
  Set("LC_MESSAGES", c.messages);
  Set("LANG", c.lang);
  Set("LANGUAGE", nullptr);  // the locale variables alone decide
  const std::string before = std::setlocale(LC_ALL, nullptr);
  EXPECT_EQ(SystemErrorText(ENOENT), c.expected);
  // The process's own locale is left as it was.
  EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
}

// The first non-empty variable of LC_ALL, LC_MESSAGES and LANG decides: in EmptyAllIsUnset the
// empty LC_ALL is passed over and LANG gives Russian, while "C" in AllBeforeLang stops the search
// and gives English. The names become part of the test names, so they must be unique and hold no
// spaces or hyphens.
INSTANTIATE_TEST_SUITE_P(
    Locales, SystemErrorTextTest,
    testing::Values(MessagesCase{"NoneSet", nullptr, nullptr, nullptr, English},
                    MessagesCase{"RussianLang", nullptr, nullptr, "ru_RU.UTF-8", Russian},
                    MessagesCase{"EmptyAllIsUnset", "", nullptr, "ru_RU.UTF-8", Russian},
                    MessagesCase{"MessagesBeforeLang", nullptr, "ru_RU.UTF-8", "C", Russian},
                    MessagesCase{"AllBeforeLang", "C", nullptr, "ru_RU.UTF-8", English},
                    MessagesCase{"LocaleNotInstalled", nullptr, nullptr, "xx_XX.UTF-8", English}),
    [](const testing::TestParamInfo<MessagesCase>& info) { return info.param.name; });

}  // namespace
}  // namespace trevalo
