// The window reads the regional settings again when the system announces their change. It changes
// the user's decimal symbol in the Wine prefix for a moment, so it runs alone (RUN_SERIAL).
#include "tests/ui/win32/window_fixture_win.h"

namespace trevalo::win {
namespace {

using SettingsChangeWinTest = WindowWinTest;

TEST_F(SettingsChangeWinTest, RegionalSettingsAreReadAgainWhenTheSystemAnnouncesThem) {
  wchar_t saved[16] = {};
  ASSERT_GT(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved, 16), 0);
  const wchar_t* other = std::wstring(saved) == L"." ? L"," : L".";
  ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, other));
  SendMessageW(view.Window(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
  OpenSurvey();
  SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved);

  ASSERT_GE(form.CsvLines().size(), 2u);
  EXPECT_EQ(form.CsvLines()[1], std::string("P1;300") + Utf8FromWide(other) + "125;700" +
                                    Utf8FromWide(other) + "500;12" + Utf8FromWide(other) + "250");
}

}  // namespace
}  // namespace trevalo::win
