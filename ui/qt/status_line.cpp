/*
 * Keeps a status text in three parts so that only its path is shortened when the label is too
 * narrow. SetStatus stores the parts and their joined text; ShownText rebuilds the line from them,
 * and painting and the tooltip both follow its result.
 */
#include "ui/qt/status_line.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <algorithm>

#include "ui/qt/qt_text.h"

namespace trevalo {

void TStatusLine::SetStatus(const TStatusText& status) {
  head_ = ToQString(status.head);
  path_ = ToQString(status.path);
  note_ = ToQString(status.note);
  setText(head_ + path_ + note_);
}

QString TStatusLine::ShownText() const {
  const QString whole = text();
  const QFontMetrics metrics = fontMetrics();
  const int room = contentsRect().width() - 2 * margin();
  if (metrics.horizontalAdvance(whole) <= room) return whole;
  // The parts are stale once setText has been called directly; comparing their sum with text()
  // detects that, and the new text is then drawn whole.
  if (path_.isEmpty() || whole != head_ + path_ + note_) return whole;
  const int pathRoom = room - metrics.horizontalAdvance(head_) - metrics.horizontalAdvance(note_);
  QString shownPath = metrics.elidedText(path_, Qt::ElideMiddle, std::max(pathRoom, 0));
  // An empty result still leaves a mark where the path was, even if the line then exceeds the
  // room.
  if (shownPath.isEmpty()) shownPath = QStringLiteral("…");
  return head_ + shownPath + note_;
}

void TStatusLine::paintEvent(QPaintEvent* event) {
  const QString shown = ShownText();
  if (shown == text()) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  drawFrame(&painter);
  const QRect area =
      contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
  style()->drawItemText(&painter, area, static_cast<int>(alignment()), palette(), isEnabled(),
                        shown, foregroundRole());
}

bool TStatusLine::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) setToolTip(ShownText() == text() ? QString() : text());
  return QLabel::event(event);
}

}  // namespace trevalo
