/*
 * Checks which decimal and thousands separators ReadUserRegionalSettings() reports for given
 * locale environment variables. Each test first calls SetLocale, which remembers the old values
 * before it changes them, then reads the settings; TearDown puts the environment back, so no test
 * depends on another's variables.
 */
#include <locale.h>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "platform/regional_settings.h"

namespace trevalo {
namespace {

// Sets the locale variables for one test and puts the old values back afterwards.
class RegionalSettingsTest : public testing::Test {
 protected:
  void SetLocale(const char* all, const char* numeric, const char* lang) {
    Set("LC_ALL", all);
    Set("LC_NUMERIC", numeric);
    Set("LANG", lang);
  }

  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
      else
        ::unsetenv(name.c_str());
    }
  }

 private:
  void Set(const std::string& name, const char* value) {
    if (!saved_.contains(name)) {
      // Only the first change of a variable in a test records its old value; a later one would
      // otherwise save the test's own value as the original.
      const char* const old = std::getenv(name.c_str());
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value)
      ::setenv(name.c_str(), value, 1);
    else
      ::unsetenv(name.c_str());
  }

  // nullopt marks a variable that was not set at all, which TearDown must unset rather than set to
  // an empty string.
  std::map<std::string, std::optional<std::string>> saved_;
};

bool LocaleInstalled(const char* name) {
  // newlocale returns a null handle when the system lacks the locale, and does not touch the
  // process's current locale.
  const locale_t locale = ::newlocale(LC_NUMERIC_MASK, name, locale_t{});
  if (locale) ::freelocale(locale);
  return locale != locale_t{};
}

TEST_F(RegionalSettingsTest, CLocaleGivesPointAndDefaultComma) {
  SetLocale("C", nullptr, nullptr);
  const TRegionalSettings settings = ReadUserRegionalSettings();
  EXPECT_EQ(settings.decimalSeparator, '.');
  EXPECT_EQ(settings.thousandsSeparator, ',');
}

TEST_F(RegionalSettingsTest, UnknownLocaleGivesTheDefaults) {
  SetLocale(nullptr, "xx_XX.NOWHERE", "C");
  const TRegionalSettings settings = ReadUserRegionalSettings();
  EXPECT_EQ(settings.decimalSeparator, '.');
  EXPECT_EQ(settings.thousandsSeparator, ',');
}

TEST_F(RegionalSettingsTest, NumericVariableWinsOverLangAndNoBreakSpaceBecomesSpace) {
  if (!LocaleInstalled("ru_RU.UTF-8")) GTEST_SKIP() << "ru_RU.UTF-8 is not installed";
  // The empty LC_ALL counts as unset, so LC_NUMERIC decides; had LANG's "C" won, the separators
  // would be '.' and ','.
  SetLocale("", "ru_RU.UTF-8", "C");
  // Copied into a string because a later setlocale call may overwrite the text returned here.
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  const TRegionalSettings settings = ReadUserRegionalSettings();
  EXPECT_EQ(settings.decimalSeparator, ',');
  EXPECT_EQ(settings.thousandsSeparator, ' ');
  EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), before);
}

}  // namespace
}  // namespace trevalo
