// The file view: the loaded lines shown whole, without copying them into a text document, so a
// file of a million lines opens at once.
#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <memory>
#include <string_view>

#include "engine/loaded_lines.h"
#include "workflow/dialogs.h"

namespace trevalo {

// A read-only list model over shared loaded lines: one row per line. A column is one character:
// a byte that does not continue a UTF-8 sequence.
class TLinesModel final : public QAbstractListModel {
 public:
  // The most bytes of a line that the view shows and scrolls through; the rest only reaches the
  // clipboard. High enough for any real table row, low enough that a file without line breaks
  // stays quick to draw.
  static constexpr std::size_t MaxShownBytes = std::size_t{16} << 20;

  using QAbstractListModel::QAbstractListModel;

  // Shows these lines (none for a null pointer); the model keeps them alive while it shows them.
  void SetLines(std::shared_ptr<const TLoadedLines> lines);

  // The whole line of a row, 0 <= row < rowCount().
  std::string_view Line(int row) const { return (*lines_)[static_cast<std::size_t>(row)]; }
  // The shown part of a row's line: its first MaxShownBytes bytes, cut before a character that
  // would not fit.
  std::string_view ShownLine(int row) const;
  // The number of columns of ShownLine(row).
  int ShownColumns(int row) const;
  // The most columns of any shown line; 0 without lines.
  int WidestColumns() const { return widest_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  // DisplayRole: ShownLine(row).
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  std::shared_ptr<const TLoadedLines> lines_;
  int widest_ = 0;
};

// A read-only list of the lines in a fixed-pitch font, scrolled sideways as a text view is:
// - no wrap; the vertical scroll bar is always shown, the horizontal one while some line is
//   wider than the view; the vertical bar counts lines;
// - a cursor stands in a column of the current line (drawn while the view has the focus):
//   Left and Right move it by one character, Home and End to the start and end of the line
//   (Ctrl+Home and Ctrl+End go to the first and last line), a click puts it under the mouse;
//   Up and Down keep its column where the line is long enough; the view scrolls sideways to
//   keep it in sight;
// - Shift with the wheel, and a horizontal wheel, scroll sideways;
// - several lines can be selected, the selection stays visible without focus, and Ctrl+C
//   copies the selected lines whole, in file order, joined by line breaks.
// Every line has the same height, so where a line stands is computed, never laid out: a new
// file of millions of lines is shown without a pass over them (the list view's own layout
// would keep a position per line). Only the visible columns of a line are drawn, so a line of
// MaxShownBytes draws as quickly as a short one.
class TFileView final : public QListView {
 public:
  explicit TFileView(QWidget* parent = nullptr);

  // Where an error while copying is shown: the window's general error handling.
  void SetDialogs(TDialogs& dialogs) { dialogs_ = &dialogs; }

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

  // The width of one column in pixels, and the space left of column 0.
  qreal ColumnWidth() const;
  static constexpr int TextMargin = 3;
  // The size of every row: as wide as the widest line (at least the viewport), one text line high.
  QSize RowSize() const;

  QRect visualRect(const QModelIndex& index) const override;
  QModelIndex indexAt(const QPoint& point) const override;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
  void doItemsLayout() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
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
  // The first line in sight (the vertical bar's value) and how many whole lines fit (at least 1).
  int TopRow() const;
  int WholeRowsInSight() const;
  // The row at a height in viewport coordinates, unclamped (may be < 0 or >= rowCount()).
  int RowAtY(int y) const;

  TLinesModel model_;
  TDialogs* dialogs_ = nullptr;
  // The column the cursor was put in; shown at the end of a shorter line.
  int column_ = 0;
};

}  // namespace trevalo
