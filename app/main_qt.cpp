// Trevalo's window program: reads its command line (--help and --version print and end it before
// any window is made, so they need no display), builds the application, the Qt main window and the
// workflow over it, opens the file given on the command line if any, and runs the event loop until
// the main window is closed.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "platform/user_language.h"
#include "texts/texts.h"
#include "ui/qt/dialogs.h"
#include "ui/qt/form_view.h"
#include "ui/qt/program_icon.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/qt_translations.h"
#include "workflow/form1.h"
#include "workflow/program_arguments.h"

namespace {

constexpr int ExitUsage = 2;

// Exit status of --help and --version: the text must have reached standard output.
int Print(std::string_view text) {
  std::cout << text << std::flush;
  return std::cout ? 0 : ExitUsage;
}

}  // namespace

int main(int argc, char* argv[]) {
  // The usage and the program's own reasons in the user's language; the window's texts are Russian.
  trevalo::UseTexts(trevalo::TextsFor(trevalo::UserLanguage()));
  trevalo::IgnoreWriteFailureSignals();
  const std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
  const trevalo::TProgramArguments command = trevalo::ReadProgramArguments(args);
  switch (command.command) {
    case trevalo::TProgramCommand::ShowHelp:
      return Print(trevalo::ProgramHelpText());
    case trevalo::TProgramCommand::ShowVersion:
      return Print(trevalo::ProgramVersionText() + '\n');
    case trevalo::TProgramCommand::UsageError:
      std::cerr << command.message << '\n';
      return ExitUsage;
    case trevalo::TProgramCommand::OpenWindow:
      break;
  }

  // Qt sees the program's name only: a file's name such as "-reverse" after "--" is not one of
  // its own options.
  int qtArgc = std::min(argc, 1);
  QApplication application(qtArgc, argv);
  // The name titles the message boxes and is the windows' class on X11 (the desktop entry's
  // StartupWMClass); a display name would be appended to every window title.
  QApplication::setApplicationName(QStringLiteral(TREVALO_APPLICATION_NAME));
  // The desktop entry's name, which Wayland docks match; the icon for every window and dialog.
  QGuiApplication::setDesktopFileName(QStringLiteral(TREVALO_APP_ID));
  QApplication::setWindowIcon(trevalo::ProgramIcon());
  trevalo::InstallQtTranslations();
  trevalo::TQtDialogs dialogs;
  trevalo::TQtFormView window(dialogs);
  trevalo::TForm1 Form1(dialogs, window);
  window.show();
  // A file given at start ("Open with" in a file manager) opens in the shown window as one chosen
  // in the open dialog would, with its full path.
  if (command.file) {
    const std::string path = trevalo::NativePath(
        QFileInfo(QFile::decodeName(QByteArray::fromStdString(*command.file))).absoluteFilePath());
    QTimer::singleShot(0, &window, [&Form1, path] { Form1.OpenFile(path); });
  }
  return QApplication::exec();
}
