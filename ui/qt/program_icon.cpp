#include "ui/qt/program_icon.h"

// The icon is a resource of a static library, whose registration nothing else would link in.
static void RegisterProgramIcon() {
  Q_INIT_RESOURCE(program_icon);
}

namespace trevalo {

QIcon ProgramIcon() {
  RegisterProgramIcon();
  return QIcon(QStringLiteral(":/trevalo.ico"));
}

}  // namespace trevalo
