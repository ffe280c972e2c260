// Trevalo's window program: builds the application, the Qt main window and the workflow over it,
// opens the file given as the first argument if any, and runs the event loop until the main
// window is closed.
#include <QApplication>
#include <QFileInfo>
#include <QTimer>

#include "platform/file_io.h"
#include "ui/qt/Unit1.h"
#include "ui/qt/program_icon.h"
#include "ui/qt/qt_dialogs.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/qt_translations.h"
#include "workflow/form1.h"

int main(int argc, char* argv[]) {
  trevalo::IgnoreWriteFailureSignals();
  QApplication application(argc, argv);
  // The name titles the message boxes and is the windows' class on X11 (the desktop entry's
  // StartupWMClass); a display name would be appended to every window title.
  QApplication::setApplicationName(QStringLiteral(TREVALO_APPLICATION_NAME));
  // The desktop entry's name, which Wayland docks match; the icon for every window and dialog.
  QGuiApplication::setDesktopFileName(QStringLiteral(TREVALO_APP_ID));
  QApplication::setWindowIcon(trevalo::ProgramIcon());
  trevalo::InstallQtTranslations();
  trevalo::TQtDialogs dialogs;
  trevalo::TMainWindow window(dialogs);
  trevalo::TForm1 Form1(dialogs, window);
  window.show();
  // A file given at start ("Open with" in a file manager) opens in the shown window as one chosen
  // in the open dialog would, with its full path; further arguments are ignored.
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() > 1) {
    const std::string path = trevalo::NativePath(QFileInfo(arguments.at(1)).absoluteFilePath());
    QTimer::singleShot(0, &window, [&Form1, path] { Form1.OpenFile(path); });
  }
  return QApplication::exec();
}
