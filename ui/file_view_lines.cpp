/*
 * Answers column questions by a line's length: a long line goes through its kept places, a shorter
 * one is walked from its start.
 */
#include "ui/file_view_lines.h"

namespace trevalo {

void TFileViewLines::SetLines(std::shared_ptr<const TLoadedLines> lines) {
  lines_ = std::move(lines);
  // Kept places view the previous lines' bytes, so they are dropped before a row is asked for
  // again.
  kept_.assign(KeptLines, TKept{});
  widest_.Reset(lines_.get());
}

TLinePlaces* TFileViewLines::LongLinePlaces(std::size_t row) const {
  const std::string_view shown = Shown(row);
  if (shown.size() < LongLineBytes) return nullptr;
  TKept& kept = kept_[row % KeptLines];
  // Rows 5 and 261 share slot 5 (261 % 256), so the slot's row must match too.
  if (!kept.places || kept.row != row) {
    kept.row = row;
    kept.places.emplace(shown);
  }
  return &*kept.places;
}

std::size_t TFileViewLines::Columns(std::size_t row) const {
  if (TLinePlaces* const places = LongLinePlaces(row)) return places->Columns();
  return LineColumns(Shown(row));
}

TLinePlace TFileViewLines::PlaceOfColumn(std::size_t row, std::size_t column) const {
  if (TLinePlaces* const places = LongLinePlaces(row)) return places->PlaceOfColumn(column);
  return trevalo::PlaceOfColumn(Shown(row), column);
}

std::string TFileViewLines::ColumnsText(std::size_t row, std::size_t first,
                                        std::size_t last) const {
  // An empty or reversed range needs no walk.
  if (last <= first) return {};
  return ShownColumns(Shown(row), first, last, PlaceOfColumn(row, first));
}

}  // namespace trevalo
