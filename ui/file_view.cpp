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

int CountColumns(std::string_view text) {
  return static_cast<int>(
      std::count_if(text.begin(), text.end(), [](char c) { return !IsUtf8Continuation(c); }));
}

// The bytes of the columns [first, last) of a line.
std::string_view Columns(std::string_view line, int first, int last) {
  std::size_t begin = line.size();
  int column = -1;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (IsUtf8Continuation(line[i])) continue;
    ++column;
    if (column == first) begin = i;
    if (column == last) return line.substr(begin, i - begin);
  }
  return line.substr(std::min(begin, line.size()));
}

// Draws a row's background and selection as the style does, and of its text only the columns
// that fall inside the viewport.
class TLineDelegate final : public QStyledItemDelegate {
 public:
  explicit TLineDelegate(TFileView& view) : QStyledItemDelegate(&view), view_(view) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    const qreal width = view_.Lines().WidestColumns() * view_.ColumnWidth();
    // Room for the cursor after the last column.
    return {2 * TFileView::TextMargin + static_cast<int>(std::ceil(width)) + 1,
            QFontMetrics(option.font).height() + 2};
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem background = option;
    background.features = QStyleOptionViewItem::None;
    QStyle* const style = view_.style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, &view_);

    const qreal columnWidth = view_.ColumnWidth();
    const qreal textLeft = option.rect.left() + TFileView::TextMargin;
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
    const qreal baseline =
        option.rect.top() + (option.rect.height() - metrics.height()) / 2 + metrics.ascent();
    painter->drawText(QPointF(textLeft + first * columnWidth, baseline), ToQString(shown));
    painter->restore();
  }

 private:
  TFileView& view_;
};

}  // namespace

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
  if (parent.isValid() || !lines_) return 0;
  // Qt counts rows in int; lines beyond that could not be shown by any Qt view.
  return static_cast<int>(std::min<std::size_t>(lines_->size(), INT_MAX));
}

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
  QPalette colours = palette();
  for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
    colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
  }
  setPalette(colours);
}

void TFileView::SetLines(std::shared_ptr<const TLoadedLines> lines) {
  model_.SetLines(std::move(lines));
  column_ = 0;
  horizontalScrollBar()->setValue(0);
}

qreal TFileView::ColumnWidth() const {
  return std::max<qreal>(1, QFontMetricsF(font()).horizontalAdvance(u'0'));
}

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
    bar.setValue(bar.value() + cursor.right() - width + 1 + std::min(context, width / 4));
  }
}

void TFileView::scrollTo(const QModelIndex& index, ScrollHint hint) {
  // The list would align a row wider than the view with its left edge; sideways the view
  // follows the cursor instead.
  const int sideways = horizontalScrollBar()->value();
  QListView::scrollTo(index, hint);
  horizontalScrollBar()->setValue(sideways);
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
  const int column = CursorColumn();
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
  QListView::mousePressEvent(event);
  const QModelIndex index = indexAt(event->position().toPoint());
  if (!index.isValid() || index != currentIndex()) return;
  const qreal x = event->position().x() - visualRect(index).left() - TextMargin;
  const int column = static_cast<int>(std::lround(x / ColumnWidth()));
  MoveCursorTo(std::clamp(column, 0, model_.ShownColumns(index.row())));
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
  bar.setValue(bar.value() - static_cast<int>(std::lround(columns * ColumnWidth())));
}

void TFileView::paintEvent(QPaintEvent* event) {
  QListView::paintEvent(event);
  if (!hasFocus()) return;
  const QRect cursor = CursorRect();
  if (cursor.isEmpty()) return;
  QPainter painter(viewport());
  painter.fillRect(cursor, palette().color(QPalette::Text));
}

}  // namespace trevalo
