/*
 * Builds the font by listing two faces in order, with style hint and fixed-pitch flag for
 * fallback.
 */
#include "ui/qt/fixed_font.h"

#include <QStringList>

namespace trevalo {

QFont FixedPitchFont() {
  QFont font(QStringLiteral("Consolas"), 10);
  font.setFamilies({QStringLiteral("Consolas"), QStringLiteral("DejaVu Sans Mono")});
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  return font;
}

}  // namespace trevalo
