// The status line of the main window: a label whose text stays exactly as set, drawn with the
// middle of the file's path elided when the whole text does not fit.
#pragma once

#include <QLabel>
#include <QString>

#include "workflow/status_text.h"

namespace trevalo {

class TStatusLine final : public QLabel {
 public:
  using QLabel::QLabel;

  // Makes status.Whole() the label's text(), and keeps its parts for ShownText.
  void SetStatus(const TStatusText& status);

  // What the label draws for its text() at its present width. A text set by SetStatus that is
  // too wide keeps its head and its note whole and loses the middle of the path to "…"; a path
  // too long even for one character is left out entirely (head, "…", note). A text without a
  // path, one set otherwise, and a text that fits are drawn as they are.
  QString ShownText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  // The whole text as tooltip, only while it is shown elided.
  bool event(QEvent* event) override;

 private:
  QString head_;
  QString path_;
  QString note_;
};

}  // namespace trevalo
