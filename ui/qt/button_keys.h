// Keys of the main window's push buttons.
#pragma once

#include <QWidget>

namespace trevalo {

// Lets Enter and the keypad's Enter press the focused push button among `window`'s children, as
// Space does, the way buttons behave on Windows. Qt gives buttons outside a dialog only Space.
void LetEnterPressButtons(QWidget& window);

}  // namespace trevalo
