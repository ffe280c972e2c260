/*
 * Recognises a file status by its fixed beginning and its closing note, and shortens only the path
 * between them when the label is too narrow. The parts are found again from text() on each call,
 * so nothing has to be kept in step with it. Painting and the tooltip both rely on ShownText.
 */
#include "ui/status_label.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

namespace trevalo {

namespace {

const QString Head = QStringLiteral("Файл: ");
// Both notes, "   (подготовлено строк данных: N)" and "   (данных нет)", begin with this.
const QString NoteStart = QStringLiteral("   (");

}  // namespace

QString TStatusLabel::ShownText() const {
  const QString whole = text();
  const QFontMetrics metrics = fontMetrics();
  const int room = contentsRect().width() - 2 * margin();
  if (metrics.horizontalAdvance(whole) <= room) return whole;
  // The last note start: a path may hold "   (" itself, the note never does.
  const qsizetype noteAt = whole.lastIndexOf(NoteStart);
  // A missing note gives -1, which the last test rejects along with a note that starts inside the
  // head. In "Файл: a.idx   (данных нет)" the head is 6 characters and the note starts at 11,
  // leaving 5 for the path.
  if (!whole.startsWith(Head) || !whole.endsWith(u')') || noteAt < Head.size()) return whole;
  const QString path = whole.mid(Head.size(), noteAt - Head.size());
  const QString note = whole.mid(noteAt);
  const int pathRoom = room - metrics.horizontalAdvance(Head) - metrics.horizontalAdvance(note);
  QString shownPath = metrics.elidedText(path, Qt::ElideMiddle, std::max(pathRoom, 0));
  if (shownPath.isEmpty()) shownPath = QStringLiteral("…");
  return Head + shownPath + note;
}

void TStatusLabel::paintEvent(QPaintEvent* event) {
  const QString shown = ShownText();
  if (shown == text()) {
    QLabel::paintEvent(event);
    return;
  }
  // QLabel would draw the uncut text(), so the frame and the shortened text are drawn here
  // instead.
  QPainter painter(this);
  drawFrame(&painter);
  const QRect area =
      contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
  style()->drawItemText(&painter, area, static_cast<int>(alignment()), palette(), isEnabled(),
                        shown, foregroundRole());
}

bool TStatusLabel::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) setToolTip(ShownText() == text() ? QString() : text());
  return QLabel::event(event);
}

}  // namespace trevalo
