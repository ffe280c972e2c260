// The Windows program: the Win32 window over the workflow, the file given at start, and the
// message loop.
#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <exception>
#include <optional>
#include <string>

#include "app/running_mark_win.h"
#include "engine/error_text.h"
#include "platform/wide_text_win.h"
#include "ui/win32/dialogs_win.h"
#include "ui/win32/form_view_win.h"
#include "workflow/form1.h"

namespace {

// The full path of the file given as the first argument ("Open with" in Explorer), if any.
std::optional<std::wstring> FileGivenAtStart() {
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!arguments) return {};
  std::optional<std::wstring> path;
  if (count > 1) {
    std::wstring full(MAX_PATH, L'\0');
    DWORD length =
        GetFullPathNameW(arguments[1], static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length >= full.size()) {
      full.resize(length);
      length = GetFullPathNameW(arguments[1], length, full.data(), nullptr);
    }
    if (length > 0 && length < full.size()) path = full.substr(0, length);
  }
  LocalFree(arguments);
  return path;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
  const trevalo::win::TRunningMark running;
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);
  try {
    trevalo::win::TWin32Dialogs dialogs;
    trevalo::win::TWin32FormView view(dialogs, /*endsProgram=*/true);
    dialogs.SetOwner(view.Window());
    trevalo::TForm1 form(dialogs, view);
    view.Show(showCommand);
    // A file given at start opens in the shown window as one chosen in the open dialog would;
    // further arguments are ignored.
    if (const std::optional<std::wstring> path = FileGivenAtStart()) {
      form.OpenFile(trevalo::win::Utf8FromWide(*path));
    }
    return view.RunMessageLoop();
  } catch (...) {
    // Only the making of the window can end here; handlers never let an error out.
    const std::string text = trevalo::ErrorTextOf(std::current_exception());
    MessageBoxW(nullptr, trevalo::win::WideFromUtf8(text).c_str(), trevalo::win::MessageTitle,
                MB_OK | MB_ICONERROR);
    return 1;
  }
}
