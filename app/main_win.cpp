// The Windows program: the Win32 window over the workflow and its message loop.
#include <windows.h>

#include <commctrl.h>

#include <exception>

#include "platform/wide_text_win.h"
#include "ui/win32/dialogs_win.h"
#include "ui/win32/form_view_win.h"
#include "workflow/form1.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);
  try {
    trevalo::win::TWin32Dialogs dialogs;
    trevalo::win::TWin32FormView view(dialogs, /*endsProgram=*/true);
    dialogs.SetOwner(view.Window());
    trevalo::TForm1 form(dialogs, view);
    view.Show(showCommand);
    return view.RunMessageLoop();
  } catch (const std::exception& error) {
    // Only the making of the window can end here; handlers never let an error out.
    MessageBoxW(nullptr, trevalo::win::WideFromUtf8(error.what()).c_str(),
                trevalo::win::kMessageTitle, MB_OK | MB_ICONERROR);
    return 1;
  }
}
