// Trevalo's window program: builds the application, the Qt main window and the workflow over it,
// runs the event loop until the main window is closed.
#include <QApplication>

#include "ui/Unit1.h"
#include "ui/qt_dialogs.h"
#include "workflow/form1.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // The name titles the message boxes; a display name would be appended to every window title.
  QApplication::setApplicationName(QStringLiteral("Trevalo"));
  trevalo::TQtDialogs dialogs;
  trevalo::TMainWindow window(dialogs);
  trevalo::TForm1 Form1(dialogs, window);
  window.show();
  return QApplication::exec();
}
