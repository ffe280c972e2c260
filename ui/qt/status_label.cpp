/*
 * Draws a file status text so that it fits the label, without changing text(). ShownText is
 * computed afresh from the current width and font, and both painting and the tooltip compare its
 * result with text() to tell whether something was cut.
 */
#include "ui/qt/status_label.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <optional>

#include "ui/qt/qt_text.h"
#include "workflow/status_text.h"

namespace trevalo {

QString TStatusLabel::ShownText() const {
  const QString whole = text();
  const QFontMetrics metrics = fontMetrics();
  const int room = contentsRect().width() - 2 * margin();
  if (metrics.horizontalAdvance(whole) <= room) return whole;
  const std::string text = ToUtf8(whole);
  const std::optional<TStatusPieces> pieces = SplitStatusText(text);
  if (!pieces) return whole;
  const QString head = ToQString(pieces->head);
  const QString path = ToQString(pieces->path);
  const QString note = ToQString(pieces->note);
  // The path gets what head and note leave: with room 300, head 40 and note 160 it may take 100
  // pixels.
  const int pathRoom = room - metrics.horizontalAdvance(head) - metrics.horizontalAdvance(note);
  QString shownPath = metrics.elidedText(path, Qt::ElideMiddle, std::max(pathRoom, 0));
  if (shownPath.isEmpty()) shownPath = QStringLiteral("…");
  return head + shownPath + note;
}

void TStatusLabel::paintEvent(QPaintEvent* event) {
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

bool TStatusLabel::event(QEvent* event) {
  // Set before the base class handles the event, since that is where the tooltip is shown from the
  // property.
  if (event->type() == QEvent::ToolTip) setToolTip(ShownText() == text() ? QString() : text());
  return QLabel::event(event);
}

}  // namespace trevalo
