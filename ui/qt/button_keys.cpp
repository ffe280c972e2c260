#include "ui/qt/button_keys.h"

#include <QPushButton>

namespace trevalo {

void LetEnterPressButtons(QWidget& window) {
  // An auto-default button clicks itself on Return and Enter; outside a dialog nothing else
  // comes of it, as there is no default button to hand the key on to.
  for (QPushButton* button : window.findChildren<QPushButton*>())
    button->setAutoDefault(true);
}

}  // namespace trevalo
