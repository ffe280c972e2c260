// The file view: the loaded lines shown whole, without copying them into a text document, so a
// file of a million lines opens at once.
#pragma once

#include <QBasicTimer>
#include <QListView>
#include <memory>

#include "engine/loaded_lines.h"
#include "ui/qt/lines_model.h"
#include "workflow/dialogs.h"

namespace trevalo {

// A read-only list of the lines in a fixed-pitch font, scrolled sideways as a text view is:
// - no wrap; the vertical scroll bar is always shown, the horizontal one while some line is
//   wider than the view; the vertical bar counts lines, the horizontal one columns;
// - a cursor stands in a column of the current line (drawn while the view has the focus):
//   Left and Right move it by one character (a tab is one), Home and End to the start and end
//   of the line (Ctrl+Home and Ctrl+End go to the first and last line), a click puts it at the
//   character edge nearest the mouse; Up and Down keep its column where the line is long enough;
//   the view scrolls sideways to keep it in sight;
// - Shift with the wheel, and a horizontal wheel, scroll sideways;
// - several lines can be selected, the selection stays visible without focus, and Ctrl+C
//   copies the selected lines whole, in file order, joined by line breaks.
// Every line has the same height, so where a line stands is computed, never laid out: a new
// file of millions of lines is shown without a pass over them (the list view's own layout
// would keep a position per line). A row spans the viewport; only the columns in sight are
// drawn, so a line of MaxShownBytes draws as quickly as a short one. The widest line of a large
// file is measured after it is shown, a step at a time while the program is idle; the
// horizontal bar grows to it, and always reaches the end of the current line.
class TFileView final : public QListView {
 public:
  explicit TFileView(QWidget* parent = nullptr);

  // Where an error while copying is shown: the window's general error handling.
  void SetDialogs(TDialogs& dialogs) { dialogs_ = &dialogs; }
  // How many pixels of the view's bottom another widget covers: the scroll bars end above them.
  void SetCoveredBottom(int pixels);

  // Shows the lines from their start, the cursor in column 0.
  void SetLines(std::shared_ptr<const TLoadedLines> lines);
  void Clear() { SetLines(nullptr); }
  const TLinesModel& Lines() const { return model_; }

  // The selected lines as the clipboard gets them.
  QString SelectedText() const;

  // The cursor's column in the current line (0 without a current line).
  int CursorColumn() const;
  // The cursor's rectangle in viewport coordinates; empty without a current line.
  QRect CursorRect() const;

  // The width of one column in pixels, and the space left of the first column in sight.
  qreal ColumnWidth() const;
  static constexpr int TextMargin = 3;
  // The first column in sight (the horizontal bar's value) and how many columns fit (at least 1).
  int FirstColumn() const;
  int ColumnsInSight() const;
  // The size of every row: the viewport's width, one text line high.
  QSize RowSize() const;
  // What the row shows of its line at the current sideways scroll.
  QString TextInSight(int row) const;

  QRect visualRect(const QModelIndex& index) const override;
  QModelIndex indexAt(const QPoint& point) const override;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
  void doItemsLayout() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void updateGeometries() override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  int horizontalOffset() const override;
  int verticalOffset() const override;
  bool isIndexHidden(const QModelIndex&) const override { return false; }
  void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
  QRegion visualRegionForSelection(const QItemSelection& selection) const override;

 private:
  void MoveCursorTo(int column);
  void ScrollToCursor();
  // Keeps the scroll bars out of the covered bottom.
  void PlaceScrollBars();
  // The first line in sight (the vertical bar's value) and how many whole lines fit (at least 1).
  int TopRow() const;
  int WholeRowsInSight() const;
  // The row at a height in viewport coordinates, unclamped (may be < 0 or >= rowCount()).
  int RowAtY(int y) const;
  // The x of a column's left edge in viewport coordinates.
  qreal ColumnX(int column) const;

  TLinesModel model_;
  TDialogs* dialogs_ = nullptr;
  QBasicTimer measuring_;
  int coveredBottom_ = 0;
  // The column the cursor was put in; in a line that ends before it the cursor stands at the
  // end, and inside a tab before the tab.
  int column_ = 0;
};

}  // namespace trevalo
