#include "ui/qt/file_view.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimerEvent>
#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "ui/qt/line_delegate.h"
#include "ui/qt/qt_text.h"
#include "workflow/guarded_call.h"

namespace trevalo {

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
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  QPalette colours = palette();
  for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
    colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
  }
  setPalette(colours);
  // The scroll area places its bars at the view's bottom edge; they are moved up from there.
  for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
    bar->parentWidget()->installEventFilter(this);
  }
}

void TFileView::SetLines(std::shared_ptr<const TLoadedLines> lines) {
  model_.SetLines(std::move(lines));
  column_ = 0;
  if (model_.MeasuringWidest()) {
    measuring_.start(0, this);
  } else {
    measuring_.stop();
  }
  updateGeometries();
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
}

void TFileView::timerEvent(QTimerEvent* event) {
  if (event->timerId() != measuring_.timerId()) {
    QListView::timerEvent(event);
    return;
  }
  if (model_.MeasureWidest()) updateGeometries();
  if (!model_.MeasuringWidest()) measuring_.stop();
}

void TFileView::SetCoveredBottom(int pixels) {
  pixels = std::clamp(pixels, 0, std::max(height() - 2 * frameWidth(), 0));
  if (pixels == coveredBottom_) return;
  coveredBottom_ = pixels;
  // The viewport ends above the covered part (and the bar); the bars follow in PlaceScrollBars.
  setViewportMargins(0, 0, 0, pixels);
  PlaceScrollBars();
}

bool TFileView::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show) {
    if (watched == horizontalScrollBar()->parentWidget() ||
        watched == verticalScrollBar()->parentWidget())
      PlaceScrollBars();
  }
  return QListView::eventFilter(watched, event);
}

void TFileView::PlaceScrollBars() {
  if (coveredBottom_ == 0) return;
  // The last pixel row of the view that is not covered.
  const int bottom = rect().bottom() - frameWidth() - coveredBottom_;
  QWidget& sideways = *horizontalScrollBar()->parentWidget();
  int uprightBottom = bottom;
  if (!sideways.isHidden()) {
    const int top = bottom - sideways.height() + 1;
    if (sideways.y() != top) sideways.move(sideways.x(), top);
    uprightBottom = top - 1;
  }
  QWidget& upright = *verticalScrollBar()->parentWidget();
  const QRect place = upright.geometry();
  if (place.bottom() != uprightBottom && uprightBottom > place.top()) {
    upright.setGeometry(QRect(place.topLeft(), QPoint(place.right(), uprightBottom)));
  }
}

QSize TFileView::RowSize() const {
  return {viewport()->width(), fontMetrics().height() + 2};
}

int TFileView::FirstColumn() const {
  return horizontalScrollBar()->value();
}

int TFileView::ColumnsInSight() const {
  return std::max(1, static_cast<int>((viewport()->width() - TextMargin) / ColumnWidth()));
}

qreal TFileView::ColumnX(int column) const {
  return TextMargin + (static_cast<qreal>(column) - FirstColumn()) * ColumnWidth();
}

QString TFileView::TextInSight(int row) const {
  if (row < 0 || row >= model_.rowCount()) return {};
  const int first = FirstColumn();
  // One more for the column cut by the right edge.
  const int last = first + std::min(ColumnsInSight(), INT_MAX - first - 1) + 1;
  return ToQString(model_.ColumnsText(row, first, last));
}

int TFileView::TopRow() const {
  return verticalScrollBar()->value();
}

int TFileView::WholeRowsInSight() const {
  return std::max(1, viewport()->height() / RowSize().height());
}

int TFileView::RowAtY(int y) const {
  const int height = RowSize().height();
  // Rounds down for heights above the viewport as well.
  const int offset = y >= 0 ? y / height : -((-y + height - 1) / height);
  return TopRow() + offset;
}

QRect TFileView::visualRect(const QModelIndex& index) const {
  if (!index.isValid() || index.model() != &model_ || index.row() >= model_.rowCount()) return {};
  const QSize row = RowSize();
  const long long top = static_cast<long long>(index.row() - TopRow()) * row.height();
  // Rows far out of sight are placed just beyond the viewport's edge, where they stay in int.
  const int y = static_cast<int>(
      std::clamp<long long>(top, -2LL * row.height(), viewport()->height() + row.height()));
  // A row spans the viewport whatever the sideways scroll: its columns in sight are drawn there.
  return {0, y, row.width(), row.height()};
}

QModelIndex TFileView::indexAt(const QPoint& point) const {
  const int row = RowAtY(point.y());
  if (row < 0 || row >= model_.rowCount() || point.x() < 0 || point.x() >= viewport()->width())
    return {};
  return model_.index(row);
}

void TFileView::doItemsLayout() {
  // Nothing to lay out: the list view's own pass over every line is what this view avoids.
  QAbstractItemView::doItemsLayout();
}

void TFileView::updateGeometries() {
  const int rows = model_.rowCount();
  const int inSight = WholeRowsInSight();
  QScrollBar& vertical = *verticalScrollBar();
  vertical.setSingleStep(1);
  vertical.setPageStep(inSight);
  vertical.setRange(0, std::max(0, rows - inSight));
  // Sideways the bar counts columns; the last one leaves room for the cursor after the widest
  // line's last character.
  QScrollBar& sideways = *horizontalScrollBar();
  const int columns = ColumnsInSight();
  sideways.setSingleStep(1);
  sideways.setPageStep(columns);
  sideways.setRange(0, std::max(0, model_.WidestColumns() - columns + 1));
  QAbstractItemView::updateGeometries();
}

void TFileView::scrollContentsBy(int dx, int dy) {
  // Sideways every row is drawn again from its columns now in sight, which costs no more than
  // moving the pixels.
  if (dx != 0) viewport()->update();
  // The vertical bar counts lines; the viewport moves by pixels. A jump of more than a
  // viewport redraws it all.
  if (std::abs(dy) > WholeRowsInSight() + 1) {
    viewport()->update();
    dy = 0;
  }
  QAbstractItemView::scrollContentsBy(0, dy * RowSize().height());
}

int TFileView::horizontalOffset() const {
  // Rows do not move sideways (visualRect): only the columns drawn in them change.
  return 0;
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
  if (!current.isValid()) return model_.index(std::min(TopRow(), rows - 1));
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
    default:
      break;
  }
  return model_.index(static_cast<int>(std::clamp<long long>(row, 0, rows - 1)));
}

void TFileView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
  const QRect area = rect.normalized();
  const int first = std::max(RowAtY(area.top()), 0);
  const int last = std::min(RowAtY(area.bottom()), model_.rowCount() - 1);
  QItemSelection rows;
  if (first <= last) rows.select(model_.index(first), model_.index(last));
  selectionModel()->select(rows, command);
}

QRegion TFileView::visualRegionForSelection(const QItemSelection& selection) const {
  const int first = TopRow();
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

qreal TFileView::ColumnWidth() const {
  return std::max<qreal>(1, QFontMetricsF(font()).horizontalAdvance(u'0'));
}

int TFileView::CursorColumn() const {
  const QModelIndex current = currentIndex();
  if (!current.isValid()) return 0;
  return static_cast<int>(model_.PlaceOfColumn(current.row(), column_).column);
}

QRect TFileView::CursorRect() const {
  const QModelIndex current = currentIndex();
  if (!current.isValid()) return {};
  const QRect row = visualRect(current);
  // Far out of sight the cursor is placed just beyond the viewport's edge.
  const qreal x = std::clamp<qreal>(ColumnX(CursorColumn()), -2, viewport()->width() + 2);
  return {static_cast<int>(std::lround(x)), row.top() + 1, 1, row.height() - 2};
}

void TFileView::MoveCursorTo(int column) {
  column_ = column;
  ScrollToCursor();
  viewport()->update();
}

void TFileView::ScrollToCursor() {
  const QModelIndex current = currentIndex();
  if (!current.isValid()) return;
  // The current line may not be measured yet: the bar must reach its end now.
  if (model_.IncludeRow(current.row())) updateGeometries();
  const int cursor = CursorColumn();
  const int first = FirstColumn();
  const int inSight = ColumnsInSight();
  // Some columns stay in sight on the far side of the cursor, as in a text view.
  const int context = std::min(4, inSight / 4);
  QScrollBar& bar = *horizontalScrollBar();
  if (cursor < first) {
    bar.setValue(cursor - context);
  } else if (cursor >= first + inSight) {
    bar.setValue(cursor - inSight + 1 + context);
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
      if (row < top) {
        top = row;
      } else if (row >= top + inSight) {
        top = row - inSight + 1;
      }
      break;
  }
  verticalScrollBar()->setValue(top);
  if (index == currentIndex()) ScrollToCursor();
}

QString TFileView::SelectedText() const {
  std::vector<int> rows;
  for (const QItemSelectionRange& range : selectionModel()->selection()) {
    for (int row = range.top(); row <= range.bottom(); ++row)
      rows.push_back(row);
  }
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  std::string text;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) text += '\n';
    text += model_.Line(rows[i]);
  }
  return ToQString(text);
}

void TFileView::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    event->accept();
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
  const bool alongLine =
      key == Qt::Key_Left || key == Qt::Key_Right ||
      ((key == Qt::Key_Home || key == Qt::Key_End) && !(event->modifiers() & Qt::ControlModifier));
  if (!alongLine || model_.rowCount() == 0) {
    QListView::keyPressEvent(event);
    return;
  }
  event->accept();
  if (!currentIndex().isValid()) {
    selectionModel()->setCurrentIndex(
        indexAt(QPoint(0, 0)).isValid() ? indexAt(QPoint(0, 0)) : model_.index(0),
        QItemSelectionModel::NoUpdate);
  }
  const int row = currentIndex().row();
  const int column = CursorColumn();
  switch (key) {
    case Qt::Key_Left:
      // The character before the cursor is the one that covers the column before it.
      MoveCursorTo(column == 0 ? 0
                               : static_cast<int>(model_.PlaceOfColumn(row, column - 1).column));
      break;
    case Qt::Key_Right:
      MoveCursorTo(static_cast<int>(
          NextPlace(model_.ShownLine(row), model_.PlaceOfColumn(row, column)).column));
      break;
    case Qt::Key_Home:
      MoveCursorTo(0);
      break;
    default:
      MoveCursorTo(model_.Columns(row));
      break;
  }
}

void TFileView::mousePressEvent(QMouseEvent* event) {
  QListView::mousePressEvent(event);
  const QModelIndex index = indexAt(event->position().toPoint());
  if (!index.isValid() || index != currentIndex()) return;
  // The cursor goes to the edge of a character nearest the mouse: a tab's far edge included.
  const qreal column =
      std::max<qreal>(0, FirstColumn() + (event->position().x() - TextMargin) / ColumnWidth());
  const int covered = static_cast<int>(std::min<qreal>(column, INT_MAX - 1));
  const TLinePlace before = model_.PlaceOfColumn(index.row(), covered);
  const TLinePlace after = NextPlace(model_.ShownLine(index.row()), before);
  const bool nearerAfter = after.column - column < column - before.column;
  MoveCursorTo(static_cast<int>(nearerAfter ? after.column : before.column));
}

void TFileView::wheelEvent(QWheelEvent* event) {
  QPoint delta = event->angleDelta();
  if ((event->modifiers() & Qt::ShiftModifier) && delta.x() == 0) delta = {delta.y(), 0};
  if (delta.x() == 0 || std::abs(delta.x()) < std::abs(delta.y())) {
    QListView::wheelEvent(event);
    return;
  }
  event->accept();
  // One notch (120) moves as many columns as a notch scrolls lines, twice over.
  const qreal columns = delta.x() / 120.0 * QApplication::wheelScrollLines() * 2;
  QScrollBar& bar = *horizontalScrollBar();
  bar.setValue(bar.value() - static_cast<int>(std::lround(columns)));
}

void TFileView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  QStyleOptionViewItem option;
  initViewItemOption(&option);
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
  if (!hasFocus()) return;
  const QRect cursor = CursorRect();
  if (cursor.isEmpty()) return;
  painter.fillRect(cursor, palette().color(QPalette::Text));
}

}  // namespace trevalo
