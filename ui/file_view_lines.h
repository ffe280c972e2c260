// The loaded lines as both file views show them: each line's shown part (ui/shown_line.h), its
// columns (engine/line_columns.h) and the widest of them, with the places along the long lines
// in sight kept, so that scrolling along a line of megabytes never walks it from its start again.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/line_columns.h"
#include "engine/loaded_lines.h"
#include "ui/line_places.h"
#include "ui/shown_line.h"

namespace trevalo {

// Rows are the lines' numbers from 0; every row passed in must be below Count().
class TFileViewLines {
 public:
  // Shows these lines (none for a null pointer), keeping them alive while it shows them, and
  // measures the first TWidestLine::StepBytes of them.
  void SetLines(std::shared_ptr<const TLoadedLines> lines);

  std::size_t Count() const { return lines_ ? lines_->size() : 0; }
  // The row's whole line, as copying takes it.
  std::string_view Line(std::size_t row) const { return (*lines_)[row]; }
  // ShownPart(Line(row)).
  std::string_view Shown(std::size_t row) const { return ShownPart(Line(row)); }
  // LineColumns(Shown(row)).
  std::size_t Columns(std::size_t row) const;
  // PlaceOfColumn(Shown(row), column): the place before the character that covers `column`, the
  // line's end past it.
  TLinePlace PlaceOfColumn(std::size_t row, std::size_t column) const;
  // ShownColumns(Shown(row), first, last): what to draw for those columns, one character each.
  std::string ColumnsText(std::size_t row, std::size_t first, std::size_t last) const;

  // The widest of the shown lines, measured a step at a time (TWidestLine).
  std::size_t WidestColumns() const { return widest_.Columns(); }
  bool MeasuringWidest() const { return widest_.Measuring(); }
  bool MeasureWidest() { return widest_.Step(); }
  // Counts the row in WidestColumns now, measured or not; true when the widest grew.
  bool IncludeRow(std::size_t row) { return widest_.Include(Columns(row)); }

 private:
  // Lines of at least this many bytes keep their places; shorter ones are walked from their
  // start each time, which costs no more.
  static constexpr std::size_t LongLineBytes = TLinePlaces::MarkColumns;
  // How many long lines keep their places at most: a few screens of them. Row r is kept in slot
  // r % KeptLines, so the rows in sight never push each other out.
  static constexpr std::size_t KeptLines = 256;
  struct TKept {
    std::size_t row = 0;
    std::optional<TLinePlaces> places;
  };

  // The kept places of a long row, made on first use; null for a short row.
  TLinePlaces* LongLinePlaces(std::size_t row) const;

  std::shared_ptr<const TLoadedLines> lines_;
  TWidestLine widest_;
  mutable std::vector<TKept> kept_ = std::vector<TKept>(KeptLines);
};

}  // namespace trevalo
