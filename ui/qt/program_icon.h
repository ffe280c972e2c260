// The program's icon for its windows: the drawing of packaging/trevalo.svg in the sizes of
// app/trevalo.ico (scripts/make-icon), built into the program.
#pragma once

#include <QIcon>

namespace trevalo {

QIcon ProgramIcon();

}  // namespace trevalo
