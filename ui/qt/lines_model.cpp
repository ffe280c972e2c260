#include "ui/qt/lines_model.h"

#include <algorithm>
#include <climits>

#include "ui/qt/qt_text.h"

namespace trevalo {

namespace {

// Qt counts columns, like rows, in int.
int ToInt(std::size_t count) {
  return static_cast<int>(std::min<std::size_t>(count, INT_MAX));
}

}  // namespace

void TLinesModel::SetLines(std::shared_ptr<const TLoadedLines> lines) {
  beginResetModel();
  lines_.SetLines(std::move(lines));
  endResetModel();
}

int TLinesModel::Columns(int row) const {
  return ToInt(lines_.Columns(Index(row)));
}

TLinePlace TLinesModel::PlaceOfColumn(int row, int column) const {
  return lines_.PlaceOfColumn(Index(row), static_cast<std::size_t>(std::max(column, 0)));
}

std::string TLinesModel::ColumnsText(int row, int first, int last) const {
  return lines_.ColumnsText(Index(row), static_cast<std::size_t>(first),
                            static_cast<std::size_t>(last));
}

int TLinesModel::WidestColumns() const {
  return ToInt(lines_.WidestColumns());
}

int TLinesModel::rowCount(const QModelIndex& parent) const {
  // Qt counts rows in int; lines beyond that could not be shown by any Qt view.
  if (parent.isValid()) return 0;
  return ToInt(lines_.Count());
}

QVariant TLinesModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
  return ToQString(ShownLine(index.row()));
}

}  // namespace trevalo
