// The window reads the regional settings again when the system announces their change. It changes
// the user's decimal symbol in the Wine prefix for a moment, so it runs alone (RUN_SERIAL).
#include <windows.h>

#include <commctrl.h>

#include <string>

#include "tests/ui/win32/window_fixture_win.h"

namespace trevalo::win {
namespace {

using SettingsChangeWinTest = WindowWinTest;

std::wstring UserDecimalSymbol() {
  wchar_t symbol[16] = {};
  GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, symbol, 16);
  return symbol;
}

std::wstring RegistryDecimalSymbol() {
  wchar_t symbol[16] = {};
  DWORD size = sizeof symbol;
  RegGetValueW(HKEY_CURRENT_USER, L"Control Panel\\International", L"sDecimal", RRF_RT_REG_SZ,
               nullptr, symbol, &size);
  return symbol;
}

// Runs the command line and dispatches this thread's messages until it ends, so that the window
// answers what the program sends it meanwhile. Its exit code.
DWORD RunAnswering(std::wstring commandLine) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return static_cast<DWORD>(-1);
  }
  while (MsgWaitForMultipleObjects(1, &process.hProcess, FALSE, INFINITE, QS_ALLINPUT) ==
         WAIT_OBJECT_0 + 1) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  DWORD code = 0;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return code;
}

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

// Counts the announcements of changed regional settings that reach a window, before the window
// itself handles them.
LRESULT CALLBACK CountAnnouncements(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                    UINT_PTR, DWORD_PTR count) {
  const auto* area = reinterpret_cast<const wchar_t*>(lParam);
  if (message == WM_SETTINGCHANGE && area && lstrcmpiW(area, L"intl") == 0)
    ++*reinterpret_cast<int*>(count);
  return DefSubclassProc(window, message, wParam, lParam);
}

// As a user changes it: Control Panel, another process, sets the decimal symbol and announces it
// to every window. The window takes what the system then reports. Wine reports the old symbol
// to a process that has read it before (kernelbase keeps each process's first reading of the
// user's locale settings, and only that process's own SetLocaleInfo renews it), though the
// registry holds the new one; Windows reports the new one.
TEST_F(SettingsChangeWinTest, ChangeMadeByAnotherProcessIsReadWhenAnnounced) {
  int announcements = 0;
  ASSERT_TRUE(SetWindowSubclass(view.Window(), CountAnnouncements, 1,
                                reinterpret_cast<DWORD_PTR>(&announcements)));
  const std::wstring saved = UserDecimalSymbol();
  const std::wstring other = saved == L"." ? L"," : L".";
  const DWORD code =
      RunAnswering(L"\"" + WideFromUtf8(TREVALO_DRIVER) + L"\" decimal-symbol " + other);
  const std::wstring reported = UserDecimalSymbol();
  const std::wstring inRegistry = RegistryDecimalSymbol();
  OpenSurvey();
  SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved.c_str());
  RemoveWindowSubclass(view.Window(), CountAnnouncements, 1);

  EXPECT_EQ(code, 0u);
  EXPECT_EQ(Utf8FromWide(inRegistry), Utf8FromWide(other)) << "the other process changed it";
  EXPECT_EQ(announcements, 1) << "its announcement reached the window";
  const std::string decimal = Utf8FromWide(reported);
  ASSERT_GE(form.CsvLines().size(), 2u);
  EXPECT_EQ(form.CsvLines()[1],
            "P1;300" + decimal + "125;700" + decimal + "500;12" + decimal + "250");
}

}  // namespace
}  // namespace trevalo::win
