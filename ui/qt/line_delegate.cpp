/*
 * Paints one row in two passes: the style fills the background and selection, then the text is
 * drawn directly on top. The view supplies the row size and the text already cut to the sideways
 * scroll, so nothing here depends on the line's full length.
 */
#include "ui/qt/line_delegate.h"

#include <QPainter>

#include "ui/qt/file_view.h"

namespace trevalo {

TLineDelegate::TLineDelegate(TFileView& view) : QStyledItemDelegate(&view), view_(view) {}

QSize TLineDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
  return view_.RowSize();
}

void TLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const {
  QStyleOptionViewItem background = option;
  // Without the HasDisplay feature the style draws no text of its own under the text drawn below.
  background.features = QStyleOptionViewItem::None;
  QStyle* const style = view_.style();
  style->drawControl(QStyle::CE_ItemViewItem, &background, painter, &view_);

  const QString text = view_.TextInSight(index.row());
  if (text.isEmpty()) return;
  const bool selected = option.state & QStyle::State_Selected;
  painter->save();
  painter->setFont(option.font);
  painter->setPen(option.palette.color(
      option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive,
      selected ? QPalette::HighlightedText : QPalette::Text));
  const QFontMetricsF metrics(option.font);
  // Centres the text vertically: in a row 20 high, a font of height 16 and ascent 12 gets its
  // baseline at top + 2 + 12.
  const qreal baseline =
      option.rect.top() + (option.rect.height() - metrics.height()) / 2 + metrics.ascent();
  painter->drawText(QPointF(option.rect.left() + TFileView::TextMargin, baseline), text);
  painter->restore();
}

}  // namespace trevalo
