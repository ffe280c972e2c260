// The status line of the main window: a label whose text stays exactly as set, drawn with the
// middle of the file's path elided when the whole text does not fit.
#pragma once

#include <QLabel>

namespace trevalo {

class TStatusLabel final : public QLabel {
 public:
  using QLabel::QLabel;

  // What the label draws for its text() at its present width. A text of the form
  // "Файл: " + path + "   (" + note + ")" that is too wide keeps its head and its
  // parenthesised note whole and loses the middle of the path to "…"; a path too long even
  // for one character is left out entirely (head, "…", note). Any other text, and a text that
  // fits, is drawn as it is.
  QString ShownText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  // The whole text as tooltip, only while it is shown elided.
  bool event(QEvent* event) override;
};

}  // namespace trevalo
