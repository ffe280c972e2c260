// The Qt file view's model: the loaded lines as both file views show them (ui/file_view_lines.h),
// one row a line, counted in int as Qt counts.
#pragma once

#include <QAbstractListModel>
#include <memory>
#include <string>
#include <string_view>

#include "engine/line_columns.h"
#include "engine/loaded_lines.h"
#include "ui/file_view_lines.h"

namespace trevalo {

// A read-only list model over shared loaded lines. Rows passed in must be below rowCount();
// columns beyond what an int holds are counted as INT_MAX.
class TLinesModel final : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  // Shows these lines (none for a null pointer); the model keeps them alive while it shows them.
  // Measures the first step of them (TFileViewLines::SetLines).
  void SetLines(std::shared_ptr<const TLoadedLines> lines);

  // The whole line of a row, as copying takes it.
  std::string_view Line(int row) const { return lines_.Line(Index(row)); }
  // The shown part of a row's line (ShownPart).
  std::string_view ShownLine(int row) const { return lines_.Shown(Index(row)); }
  // The number of columns of ShownLine(row).
  int Columns(int row) const;
  // The place in ShownLine(row) before the character that covers `column` (its end past it).
  TLinePlace PlaceOfColumn(int row, int column) const;
  // What to draw for the columns [first, last) of ShownLine(row), one character a column.
  std::string ColumnsText(int row, int first, int last) const;

  // The most columns of the shown lines measured so far, and of every row passed to
  // IncludeRow; 0 without lines.
  int WidestColumns() const;
  // True while some line is not measured yet.
  bool MeasuringWidest() const { return lines_.MeasuringWidest(); }
  // Measures the next lines, a step of them (at least one); true when the widest line grew.
  bool MeasureWidest() { return lines_.MeasureWidest(); }
  // Counts this row in WidestColumns now, measured or not; true when the widest line grew.
  bool IncludeRow(int row) { return lines_.IncludeRow(Index(row)); }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  // DisplayRole: ShownLine(row).
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  static std::size_t Index(int row) { return static_cast<std::size_t>(row); }

  TFileViewLines lines_;
};

}  // namespace trevalo
