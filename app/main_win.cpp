// The Windows program: its command line (--help and --version answered in a message box), the
// Win32 window over the workflow, the file given on the command line, and the message loop.
#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "app/running_mark_win.h"
#include "engine/error_text.h"
#include "platform/user_language.h"
#include "platform/wide_text_win.h"
#include "texts/texts.h"
#include "ui/win32/dialogs_win.h"
#include "ui/win32/form_view_win.h"
#include "workflow/form1.h"
#include "workflow/program_arguments.h"

namespace {

constexpr int ExitUsage = 2;

// The arguments after the program's name, in UTF-8.
std::vector<std::string> ProgramArguments() {
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> args;
  if (!arguments) return args;
  for (int i = 1; i < count; ++i)
    args.push_back(trevalo::win::Utf8FromWide(arguments[i]));
  LocalFree(arguments);
  return args;
}

// The full path of a file given on the command line, if the system can make one of it.
std::optional<std::wstring> FullPath(const std::string& file) {
  const std::wstring given = trevalo::win::WideFromUtf8(file);
  std::wstring full(MAX_PATH, L'\0');
  DWORD length =
      GetFullPathNameW(given.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  if (length >= full.size()) {
    full.resize(length);
    length = GetFullPathNameW(given.c_str(), length, full.data(), nullptr);
  }
  if (length == 0 || length >= full.size()) return {};
  return full.substr(0, length);
}

int ShowBox(const std::string& text, UINT icon, int exitCode) {
  MessageBoxW(nullptr, trevalo::win::WideFromUtf8(text).c_str(), trevalo::win::MessageTitle,
              MB_OK | icon);
  return exitCode;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
  // The usage and the program's own reasons in the user's language; the window's texts are Russian.
  trevalo::UseTexts(trevalo::TextsFor(trevalo::UserLanguage()));
  const trevalo::TProgramArguments command = trevalo::ReadProgramArguments(ProgramArguments());
  switch (command.command) {
    case trevalo::TProgramCommand::ShowHelp:
      return ShowBox(std::string(trevalo::ProgramHelpText()), MB_ICONINFORMATION, 0);
    case trevalo::TProgramCommand::ShowVersion:
      return ShowBox(trevalo::ProgramVersionText(), MB_ICONINFORMATION, 0);
    case trevalo::TProgramCommand::UsageError:
      return ShowBox(command.message, MB_ICONERROR, ExitUsage);
    case trevalo::TProgramCommand::OpenWindow:
      break;
  }
  const trevalo::win::TRunningMark running;
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);
  try {
    trevalo::win::TWin32Dialogs dialogs;
    trevalo::win::TWin32FormView view(dialogs, /*endsProgram=*/true);
    dialogs.SetOwner(view.Window());
    trevalo::TForm1 form(dialogs, view);
    view.Show(showCommand);
    // A file given at start ("Open with" in Explorer) opens in the shown window as one chosen in
    // the open dialog would.
    if (command.file) {
      if (const std::optional<std::wstring> path = FullPath(*command.file)) {
        form.OpenFile(trevalo::win::Utf8FromWide(*path));
      }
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
