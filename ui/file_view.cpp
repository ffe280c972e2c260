/*
 * Shows a loaded file as a list of equally sized rows with a text cursor, drawing just the rows
 * and columns in sight. TLinesModel shares the lines and measures the widest once; RowSize turns
 * that into one size for all rows, so that places, hits and scroll ranges are plain arithmetic
 * instead of the list view's layout. The vertical bar counts rows, the horizontal one pixels, and
 * conversions between the two units happen here. paintEvent walks the exposed rows and has
 * TLineDelegate draw them. column_ holds the wanted cursor column, which keys and mouse set
 * through MoveCursorTo.
 */
#include "ui/file_view.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "engine/utf8.h"
#include "ui/qt_text.h"
#include "workflow/guarded_call.h"

namespace trevalo {

namespace {

// The line cut to at most `limit` bytes, never inside a character of several bytes.
std::string_view ShownPart(std::string_view line, std::size_t limit) {
  return line.substr(0, Utf8CutPoint(line, limit));
}

// One column per character: the bytes that continue a UTF-8 character are left out. The three
// bytes D0 94 61, a Cyrillic letter and an "a", make 2 columns.
int CountColumns(std::string_view text) {
  return static_cast<int>(
      std::count_if(text.begin(), text.end(), [](char c) { return !IsUtf8Continuation(c); }));
}

// The bytes of the columns [first, last) of a line.
std::string_view Columns(std::string_view line, int first, int last) {
  // Stays at the line's end when the line has no column `first`, so the result is then empty.
  std::size_t begin = line.size();
  int column = -1;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (IsUtf8Continuation(line[i])) continue;
    ++column;
    if (column == first) begin = i;
    // Cutting where column `last` starts keeps all bytes of the character before it. In 61 D0 94
    // 62 the columns [1, 2) begin at byte 1 and end at byte 3, which gives D0 94.
    if (column == last) return line.substr(begin, i - begin);
  }
  return line.substr(std::min(begin, line.size()));
}

// Draws a row's background and selection as the style does, and of its text only the columns
// that fall inside the viewport.
class TLineDelegate final : public QStyledItemDelegate {
 public:
  // The view is also the QObject parent, so it deletes the delegate.
  explicit TLineDelegate(TFileView& view) : QStyledItemDelegate(&view), view_(view) {}

  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    return view_.RowSize();
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem background = option;
    // Without its features the item has no text to display, so the style draws background and
    // selection and leaves the text to the code below.
    background.features = QStyleOptionViewItem::None;
    QStyle* const style = view_.style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, &view_);

    const qreal columnWidth = view_.ColumnWidth();
    const qreal textLeft = option.rect.left() + TFileView::TextMargin;
    // textLeft is negative once the view is scrolled sideways. With textLeft -100, columns 8 wide
    // and a viewport of 400, first is 12 (from 12.5) and last is 63 + 1 = 64; the text then starts
    // at -100 + 96 = -4, so a column cut by the edge is still drawn.
    const int first = std::max(0, static_cast<int>(std::floor(-textLeft / columnWidth)));
    const int last =
        static_cast<int>(std::ceil((view_.viewport()->width() - textLeft) / columnWidth)) + 1;
    if (last <= first) return;
    const std::string_view shown = Columns(view_.Lines().ShownLine(index.row()), first, last);
    const bool selected = option.state & QStyle::State_Selected;
    painter->save();
    painter->setFont(option.font);
    painter->setPen(option.palette.color(
        option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive,
        selected ? QPalette::HighlightedText : QPalette::Text));
    const QFontMetricsF metrics(option.font);
    // drawText at a point takes the baseline, not the top: the text is centred in the row and then
    // lowered by the ascent.
    const qreal baseline =
        option.rect.top() + (option.rect.height() - metrics.height()) / 2 + metrics.ascent();
    painter->drawText(QPointF(textLeft + first * columnWidth, baseline), ToQString(shown));
    painter->restore();
  }

 private:
  TFileView& view_;
};

}  // namespace

// Null is allowed and gives an empty model. The reset tells the view to drop its current row and
// selection, which belong to the old lines. The widest line is measured here once, so that RowSize
// need not go through the file.
void TLinesModel::SetLines(std::shared_ptr<const TLoadedLines> lines) {
  beginResetModel();
  lines_ = std::move(lines);
  widest_ = 0;
  if (lines_) {
    for (std::size_t i = 0; i < lines_->size(); ++i) {
      const std::string_view line = (*lines_)[i];
      // A line of no more bytes than the widest so far has no more columns either.
      if (std::min(line.size(), MaxShownBytes) <= static_cast<std::size_t>(widest_)) continue;
      widest_ = std::max(widest_, CountColumns(ShownPart(line, MaxShownBytes)));
    }
  }
  endResetModel();
}

std::string_view TLinesModel::ShownLine(int row) const {
  return ShownPart(Line(row), MaxShownBytes);
}

int TLinesModel::ShownColumns(int row) const {
  return CountColumns(ShownLine(row));
}

int TLinesModel::rowCount(const QModelIndex& parent) const {
  // A flat list: rows have no children, and only the invalid root index has rows.
  if (parent.isValid() || !lines_) return 0;
  // Qt counts rows in int; lines beyond that could not be shown by any Qt view.
  return static_cast<int>(std::min<std::size_t>(lines_->size(), INT_MAX));
}

// Gives the shortened line to users of the model's own interface; TLineDelegate reads ShownLine
// directly and does not build a QString of the whole row.
QVariant TLinesModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
  return ToQString(ShownLine(index.row()));
}

TFileView::TFileView(QWidget* parent) : QListView(parent) {
  setModel(&model_);
  setItemDelegate(new TLineDelegate(*this));
  setUniformItemSizes(true);
  setWordWrap(false);
  setTextElideMode(Qt::ElideNone);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Shown only while some line is wider than the view: a mouse user sees that there is more,
  // and a file of short lines looks as designed.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  // A selection keeps its active colours when another window has the focus, so it stays as easy to
  // see.
  QPalette colours = palette();
  for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
    colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
  }
  setPalette(colours);
}

// The bars' ranges are brought up to the new row count and widest line before both return to the
// start. The wanted cursor column of the last file is dropped as well.
void TFileView::SetLines(std::shared_ptr<const TLoadedLines> lines) {
  model_.SetLines(std::move(lines));
  column_ = 0;
  updateGeometries();
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
}

QSize TFileView::RowSize() const {
  const qreal text = model_.WidestColumns() * ColumnWidth();
  // Room for the cursor after the last column; a line of MaxShownBytes stays within int.
  const qreal width = std::min<qreal>(2 * TextMargin + std::ceil(text) + 1, INT_MAX / 4);
  // At least as wide as the viewport, so that highlight and clicks reach the right edge beside
  // short lines.
  return {std::max(static_cast<int>(width), viewport()->width()), fontMetrics().height() + 2};
}

int TFileView::TopRow() const {
  // updateGeometries gives this bar a range in rows, so its value is the number of the first row
  // shown.
  return verticalScrollBar()->value();
}

int TFileView::WholeRowsInSight() const {
  // A viewport 105 high with rows of 20 holds 5. The minimum of 1 keeps paging moving in a view
  // lower than one row.
  return std::max(1, viewport()->height() / RowSize().height());
}

int TFileView::RowAtY(int y) const {
  const int height = RowSize().height();
  // Rounds down for heights above the viewport as well.
  const int offset = y >= 0 ? y / height : -((-y + height - 1) / height);
  return TopRow() + offset;
}

// The place is exact for rows near the viewport only; those further off are clamped, so distances
// between such rows must not be worked out from it.
QRect TFileView::visualRect(const QModelIndex& index) const {
  if (!index.isValid() || index.model() != &model_ || index.row() >= model_.rowCount()) return {};
  const QSize row = RowSize();
  const long long top = static_cast<long long>(index.row() - TopRow()) * row.height();
  // Rows far out of sight are placed just beyond the viewport's edge, where they stay in int.
  const int y = static_cast<int>(
      std::clamp<long long>(top, -2LL * row.height(), viewport()->height() + row.height()));
  return {-horizontalOffset(), y, row.width(), row.height()};
}

// The inverse of visualRect: y is turned into a row and x into a distance from the row's left end.
// Points below the last row or beside the rows give an invalid index.
QModelIndex TFileView::indexAt(const QPoint& point) const {
  const int row = RowAtY(point.y());
  const int x = point.x() + horizontalOffset();
  if (row < 0 || row >= model_.rowCount() || x < 0 || x >= RowSize().width()) return {};
  return model_.index(row);
}

void TFileView::doItemsLayout() {
  // Nothing to lay out: the list view's own pass over every line is what this view avoids.
  QAbstractItemView::doItemsLayout();
}

void TFileView::updateGeometries() {
  const QSize row = RowSize();
  const int rows = model_.rowCount();
  const int inSight = WholeRowsInSight();
  QScrollBar& vertical = *verticalScrollBar();
  vertical.setSingleStep(1);
  vertical.setPageStep(inSight);
  // The last value puts the last row at the bottom: 100 rows with 30 in sight give 0 to 70, and
  // top row 70 shows rows 70 to 99.
  vertical.setRange(0, std::max(0, rows - inSight));
  QScrollBar& sideways = *horizontalScrollBar();
  const int width = viewport()->width();
  sideways.setSingleStep(std::max(1, static_cast<int>(std::lround(ColumnWidth()))));
  sideways.setPageStep(width);
  sideways.setRange(0, std::max(0, row.width() - width));
  // Calls past QListView, whose own version would set the bars from the layout that this view does
  // not make.
  QAbstractItemView::updateGeometries();
}

void TFileView::scrollContentsBy(int dx, int dy) {
  // The vertical bar counts lines; the viewport moves by pixels. A jump of more than a
  // viewport redraws it all.
  if (std::abs(dy) > WholeRowsInSight() + 1) {
    viewport()->update();
    // The whole viewport is redrawn anyway, and a jump of very many rows times the row height
    // could overflow int below.
    dy = 0;
  }
  // dx is in pixels already, dy in rows: 3 rows of 20 become 60 pixels.
  QAbstractItemView::scrollContentsBy(dx, dy * RowSize().height());
}

int TFileView::horizontalOffset() const {
  return horizontalScrollBar()->value();
}

int TFileView::verticalOffset() const {
  // In pixels, as item views count offsets; bounded so that a huge file stays within int.
  return static_cast<int>(
      std::min<long long>(static_cast<long long>(TopRow()) * RowSize().height(), INT_MAX / 2));
}

QModelIndex TFileView::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
  const int rows = model_.rowCount();
  if (rows == 0) return {};
  const QModelIndex current = currentIndex();
  // Without a current row the first key press goes to the top row in sight rather than to the
  // start of the file.
  if (!current.isValid()) return model_.index(std::min(TopRow(), rows - 1));
  // Wider than int, so that adding a page near the largest row number cannot overflow before the
  // clamp.
  long long row = current.row();
  switch (action) {
    case MoveUp:
    case MovePrevious:
      row -= 1;
      break;
    case MoveDown:
    case MoveNext:
      row += 1;
      break;
    case MovePageUp:
      row -= WholeRowsInSight();
      break;
    case MovePageDown:
      row += WholeRowsInSight();
      break;
    case MoveHome:
      row = 0;
      break;
    case MoveEnd:
      row = rows - 1;
      break;
    // Moves to the left and right keep the row; keyPressEvent handles those keys itself.
    default:
      break;
  }
  return model_.index(static_cast<int>(std::clamp<long long>(row, 0, rows - 1)));
}

// Selects whole rows between the rectangle's top and bottom; its sides do not matter.
void TFileView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
  const QRect area = rect.normalized();
  const int first = std::max(RowAtY(area.top()), 0);
  const int last = std::min(RowAtY(area.bottom()), model_.rowCount() - 1);
  QItemSelection rows;
  if (first <= last) rows.select(model_.index(first), model_.index(last));
  // Called with an empty selection too, so that a command that clears still does so when no row is
  // touched.
  selectionModel()->select(rows, command);
}

QRegion TFileView::visualRegionForSelection(const QItemSelection& selection) const {
  const int first = TopRow();
  // One row more than fit whole, for the row cut by the lower edge. Limiting ranges to the rows in
  // sight keeps the region small when the whole file is selected.
  const int last = first + WholeRowsInSight();
  QRegion region;
  for (const QItemSelectionRange& range : selection) {
    const int top = std::max(range.top(), first);
    const int bottom = std::min(range.bottom(), last);
    if (top > bottom) continue;
    region += visualRect(model_.index(top)).united(visualRect(model_.index(bottom)));
  }
  return region;
}

// The advance of one digit stands for all characters, so cursor and text agree in a fixed-pitch
// font. The minimum of 1 keeps the divisions by it from dividing by zero.
qreal TFileView::ColumnWidth() const {
  return std::max<qreal>(1, QFontMetricsF(font()).horizontalAdvance(u'0'));
}

// Limits the column for the current row without changing column_. From column 40 the cursor goes
// to 10 on a line of 10 columns and back to 40 on a longer one after it.
int TFileView::CursorColumn() const {
  const QModelIndex current = currentIndex();
  if (!current.isValid()) return 0;
  return std::min(column_, model_.ShownColumns(current.row()));
}

QRect TFileView::CursorRect() const {
  const QModelIndex current = currentIndex();
  if (!current.isValid()) return {};
  const QRect row = visualRect(current);
  const int x =
      row.left() + TextMargin + static_cast<int>(std::lround(CursorColumn() * ColumnWidth()));
  return {x, row.top() + 1, 1, row.height() - 2};
}

// The caller keeps `column` within the line. The whole viewport is redrawn so that the cursor
// disappears from its old place.
void TFileView::MoveCursorTo(int column) {
  column_ = column;
  ScrollToCursor();
  viewport()->update();
}

void TFileView::ScrollToCursor() {
  const QRect cursor = CursorRect();
  if (cursor.isEmpty()) return;
  QScrollBar& bar = *horizontalScrollBar();
  const int width = viewport()->width();
  // Some columns stay in sight on the far side of the cursor, as in a text view.
  const int context = static_cast<int>(std::lround(4 * ColumnWidth()));
  if (cursor.left() < TextMargin) {
    bar.setValue(bar.value() + cursor.left() - TextMargin - context);
  } else if (cursor.right() >= width) {
    // With a viewport of 400, columns of 8 and the cursor at 410, the bar moves by 410 - 400 + 1 +
    // 32 = 43: the cursor lands at 367 with 32 pixels after it. A quarter of the width limits this
    // in a narrow view.
    bar.setValue(bar.value() + cursor.right() - width + 1 + std::min(context, width / 4));
  }
}

void TFileView::scrollTo(const QModelIndex& index, ScrollHint hint) {
  // The list would align a row wider than the view with its left edge; sideways the view
  // follows the cursor instead.
  if (!index.isValid() || index.model() != &model_) return;
  const int row = index.row();
  const int inSight = WholeRowsInSight();
  int top = TopRow();
  switch (hint) {
    case PositionAtTop:
      top = row;
      break;
    case PositionAtBottom:
      top = row - inSight + 1;
      break;
    case PositionAtCenter:
      top = row - inSight / 2;
      break;
    default:
      // Scrolls as little as possible: with top row 10 and 5 rows in sight, row 12 moves nothing,
      // and row 17 makes 13 the top, so it becomes the last row shown.
      if (row < top) {
        top = row;
      } else if (row >= top + inSight) {
        top = row - inSight + 1;
      }
      break;
  }
  // The bar limits the value to its range, so a top row below 0 or past the end needs no check
  // here.
  verticalScrollBar()->setValue(top);
  if (index == currentIndex()) ScrollToCursor();
}

QString TFileView::SelectedText() const {
  std::vector<int> rows;
  for (const QItemSelectionRange& range : selectionModel()->selection()) {
    for (int row = range.top(); row <= range.bottom(); ++row)
      rows.push_back(row);
  }
  // Selection ranges come in no fixed order. Sorting and dropping duplicates gives the lines in
  // the file's order, each once.
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  std::string text;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) text += '\n';
    // Line and not ShownLine: a copy holds the full line, even where the view cuts it at
    // MaxShownBytes.
    text += model_.Line(rows[i]);
  }
  return ToQString(text);
}

void TFileView::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    event->accept();
    // Copying with nothing selected leaves the clipboard as it is.
    if (!selectionModel()->hasSelection()) return;
    // A selection of a huge file may not fit in memory twice over; that must not end the program.
    const auto copy = [this] { QGuiApplication::clipboard()->setText(SelectedText()); };
    if (dialogs_) {
      RunGuarded(*dialogs_, copy);
    } else {
      copy();
    }
    return;
  }
  const int key = event->key();
  // Home and End move within the line; with Ctrl they go to the list, where moveCursor takes them
  // to the first or last row.
  const bool alongLine =
      key == Qt::Key_Left || key == Qt::Key_Right ||
      ((key == Qt::Key_Home || key == Qt::Key_End) && !(event->modifiers() & Qt::ControlModifier));
  if (!alongLine || model_.rowCount() == 0) {
    QListView::keyPressEvent(event);
    return;
  }
  event->accept();
  // A cursor needs a current row: the top one in sight is taken, and NoUpdate leaves the selection
  // alone.
  if (!currentIndex().isValid()) {
    selectionModel()->setCurrentIndex(
        indexAt(QPoint(0, 0)).isValid() ? indexAt(QPoint(0, 0)) : model_.index(0),
        QItemSelectionModel::NoUpdate);
  }
  const int column = CursorColumn();
  // The column after the last character is allowed, so the cursor can stand at the line's end.
  const int end = model_.ShownColumns(currentIndex().row());
  switch (key) {
    case Qt::Key_Left:
      MoveCursorTo(std::max(column - 1, 0));
      break;
    case Qt::Key_Right:
      MoveCursorTo(std::min(column + 1, end));
      break;
    case Qt::Key_Home:
      MoveCursorTo(0);
      break;
    default:
      MoveCursorTo(end);
      break;
  }
}

void TFileView::mousePressEvent(QMouseEvent* event) {
  // The list goes first, since it sets the current row that the cursor column then refers to.
  QListView::mousePressEvent(event);
  const QModelIndex index = indexAt(event->position().toPoint());
  if (!index.isValid() || index != currentIndex()) return;
  const qreal x = event->position().x() - visualRect(index).left() - TextMargin;
  // Rounds to the nearest gap between characters: with columns of 8, x = 19 gives 2 and x = 21
  // gives 3.
  const int column = static_cast<int>(std::lround(x / ColumnWidth()));
  MoveCursorTo(std::clamp(column, 0, model_.ShownColumns(index.row())));
}

void TFileView::wheelEvent(QWheelEvent* event) {
  QPoint delta = event->angleDelta();
  // Shift turns a vertical wheel into a sideways one; mainly vertical movement still goes to the
  // list below.
  if ((event->modifiers() & Qt::ShiftModifier) && delta.x() == 0) delta = {delta.y(), 0};
  if (delta.x() == 0 || std::abs(delta.x()) < std::abs(delta.y())) {
    QListView::wheelEvent(event);
    return;
  }
  event->accept();
  // One notch (120) moves as many columns as a notch scrolls lines, twice over.
  const qreal columns = delta.x() / 120.0 * QApplication::wheelScrollLines() * 2;
  QScrollBar& bar = *horizontalScrollBar();
  // With 3 scroll lines and columns of 8, a delta of 120 makes 6 columns, so the value drops by 48
  // and the view moves left.
  bar.setValue(bar.value() - static_cast<int>(std::lround(columns * ColumnWidth())));
}

void TFileView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  // These states differ from row to row, so they are taken out of the common base and set again
  // for each row in the loop.
  option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver | QStyle::State_Selected);
  const QStyle::State base = option.state;
  const QModelIndex current = currentIndex();
  const int first = std::max(RowAtY(event->rect().top()), 0);
  const int last = std::min(RowAtY(event->rect().bottom()), model_.rowCount() - 1);
  for (int row = first; row <= last; ++row) {
    const QModelIndex index = model_.index(row);
    option.rect = visualRect(index);
    option.state = base;
    if (selectionModel()->isSelected(index)) option.state |= QStyle::State_Selected;
    if (index == current && hasFocus()) option.state |= QStyle::State_HasFocus;
    itemDelegate()->paint(&painter, option, index);
  }
  // The text cursor is drawn after the rows, which would otherwise paint over it, and only while
  // the view has the focus.
  if (!hasFocus()) return;
  const QRect cursor = CursorRect();
  if (cursor.isEmpty()) return;
  painter.fillRect(cursor, palette().color(QPalette::Text));
}

}  // namespace trevalo
