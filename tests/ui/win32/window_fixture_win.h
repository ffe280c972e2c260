// The real Win32 window with scripted dialogs, shown on the Wine desktop, and survey files in a
// fresh folder with a Cyrillic name.
#pragma once

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/wide_text_win.h"
#include "tests/support/file_bytes.h"
#include "tests/workflow/scripted_dialogs.h"
#include "ui/win32/form_view_win.h"
#include "workflow/form1.h"

namespace trevalo::win {

// Three MEAS points, a FIX point, and a tab inside a line.
constexpr char Survey[] =
    "DATABASE\r\n"
    "POINTS(PointID, East, North, Elevation, CLASS)\r\n"
    "\"P1\",\t700.5,\t300.125,\t12.25,\tMEAS;\r\n"
    "\"P2\", 701.5, 301.125, 13.25, MEAS;\r\n"
    "\"F1\", 702.5, 302.125, 14.25, FIX;\r\n"
    "\"P3\", 703.5, 303.125, 15.25, MEAS;\r\n"
    "END DATABASE\r\n";
constexpr int SurveyLines = 7;

inline std::string Text(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return Utf8FromWide(text);
}

// The place of a child window in its parent's client area.
inline RECT PlaceInParent(HWND window) {
  RECT place;
  GetWindowRect(window, &place);
  MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&place), 2);
  return place;
}

inline std::string ItemText(HWND list, int item) {
  wchar_t buffer[512] = {};
  ListView_GetItemText(list, item, 0, buffer, 512);
  return Utf8FromWide(buffer);
}

class WindowWinTest : public testing::Test {
 protected:
  WindowWinTest() { view.Show(SW_SHOWNOACTIVATE); }

  HWND Part(TControlId id) const { return view.Control(id); }
  void Click(TControlId id) { SendMessageW(Part(id), BM_CLICK, 0, 0); }

  std::string WriteSurvey(const std::string& name) {
    const std::string path = temp / name;
    testing_support::WriteBytes(path, Survey);
    return path;
  }
  std::string OpenSurvey(const std::string& name = "съёмка.idx") {
    const std::string path = WriteSurvey(name);
    dialogs.openAnswers.push_back(path);
    Click(idBtnOpen);
    return path;
  }

  testing_support::TTempFolder temp;
  TScriptedDialogs dialogs;
  TWin32FormView view{dialogs, false};
  TForm1 form{dialogs, view};
};

}  // namespace trevalo::win
