// Finding the dialog box a Win32 window opened, for the window tests and the driver.
#pragma once

#include <windows.h>

#include <string>

namespace trevalo::testing_support {

enum class TDialogSearch { ThisThread, AllWindows };

// A visible dialog box (window class #32770) owned by `owner`, or null.
inline HWND OwnedDialog(HWND owner, TDialogSearch where) {
  struct TSearch {
    HWND owner;
    HWND found;
  } search{owner, nullptr};
  const WNDENUMPROC visit = [](HWND window, LPARAM parameter) -> BOOL {
    auto* s = reinterpret_cast<TSearch*>(parameter);
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    if (IsWindowVisible(window) && GetWindow(window, GW_OWNER) == s->owner &&
        std::wstring(className) == L"#32770") {
      s->found = window;
      return FALSE;
    }
    return TRUE;
  };
  if (where == TDialogSearch::ThisThread) {
    EnumThreadWindows(GetCurrentThreadId(), visit, reinterpret_cast<LPARAM>(&search));
  } else {
    EnumWindows(visit, reinterpret_cast<LPARAM>(&search));
  }
  return search.found;
}

}  // namespace trevalo::testing_support
