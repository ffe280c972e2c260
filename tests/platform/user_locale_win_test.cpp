#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/codepage.h"
#include "platform/regional_settings.h"

namespace trevalo {
namespace {

// What a Windows user of these locales has: the ANSI code page and the two separators, reduced
// to one byte (Russian groups digits with a no-break space).
struct TLocaleFacts {
  const wchar_t* name;
  TCodePage ansiCodePage;
  char decimalSeparator;
  char thousandsSeparator;
};

constexpr TLocaleFacts KnownLocales[] = {
    {L"en-US", 1252, '.', ','},
    {L"ru-RU", 1251, ',', ' '},
    {L"de-DE", 1252, ',', '.'},
};

const TLocaleFacts* UserLocaleFacts() {
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH);
  for (const TLocaleFacts& facts : KnownLocales) {
    if (std::wstring_view(facts.name) == name) return &facts;
  }
  return nullptr;
}

TEST(UserLocaleTest, AnsiCodePageIsTheSystems) {
  const TLocaleFacts* facts = UserLocaleFacts();
  if (facts == nullptr) GTEST_SKIP() << "no facts known for this user locale";
  EXPECT_EQ(SystemAnsiCodePage(), facts->ansiCodePage);
  EXPECT_NO_THROW(AnsiToUtf8("x", SystemAnsiCodePage()));
}

TEST(UserLocaleTest, SeparatorsComeFromTheUsersLocale) {
  const TLocaleFacts* facts = UserLocaleFacts();
  if (facts == nullptr) GTEST_SKIP() << "no facts known for this user locale";
  const TRegionalSettings settings = ReadUserRegionalSettings();
  EXPECT_EQ(settings.decimalSeparator, facts->decimalSeparator);
  EXPECT_EQ(settings.thousandsSeparator, facts->thousandsSeparator);
}

}  // namespace
}  // namespace trevalo
