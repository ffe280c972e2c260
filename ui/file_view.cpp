#include "ui/file_view.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <algorithm>
#include <climits>
#include <vector>

#include "workflow/guarded_call.h"
#include "ui/qt_text.h"

namespace trevalo {

namespace {

bool IsContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The line cut to at most `limit` bytes, never inside a character of several bytes.
std::string_view ShownPart(std::string_view line, std::size_t limit) {
  if (line.size() <= limit) return line;
  std::size_t end = limit;
  while (end > 0 && IsContinuationByte(line[end]))
    --end;
  return line.substr(0, end);
}

}  // namespace

void TLinesModel::SetLines(std::shared_ptr<const TLoadedLines> lines) {
  beginResetModel();
  lines_ = std::move(lines);
  endResetModel();
}

int TLinesModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid() || !lines_) return 0;
  // Qt counts rows in int; lines beyond that could not be shown by any Qt view.
  return static_cast<int>(std::min<std::size_t>(lines_->size(), INT_MAX));
}

QVariant TLinesModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
  return ToQString(ShownPart(Line(index.row()), MaxShownBytes));
}

TFileView::TFileView(QWidget* parent) : QListView(parent) {
  setModel(&model_);
  setUniformItemSizes(true);
  setWordWrap(false);
  setTextElideMode(Qt::ElideNone);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette colours = palette();
  for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
    colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
  }
  setPalette(colours);
}

void TFileView::SetLines(std::shared_ptr<const TLoadedLines> lines) {
  model_.SetLines(std::move(lines));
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
  QListView::keyPressEvent(event);
}

}  // namespace trevalo
