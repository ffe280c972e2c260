// How the Qt file view (ui/qt/file_view.h) draws a row.
#pragma once

#include <QStyledItemDelegate>

namespace trevalo {

class TFileView;

// Draws a row's background and selection as the style does, and of its text only the columns
// in sight (TFileView::TextInSight); every row is TFileView::RowSize.
class TLineDelegate final : public QStyledItemDelegate {
 public:
  // Draws for `view`, which owns it.
  explicit TLineDelegate(TFileView& view);

  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  TFileView& view_;
};

}  // namespace trevalo
