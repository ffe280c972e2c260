// How the file views lay a loaded line out in the columns of a fixed-pitch font, so that both
// windows measure, scroll, draw and place a cursor alike. A character (engine/utf8.h: one valid
// UTF-8 sequence, or one byte that belongs to none) takes one column; a tab takes the columns up
// to the next multiple of TabColumns, counted from the line's start, so a field keeps its column
// however far the view is scrolled sideways.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace trevalo {

inline constexpr std::size_t TabColumns = 8;

// A place between two characters of a line (or at one of its ends): the byte it stands before
// and the column it stands at.
struct TLinePlace {
  std::size_t byte = 0;
  std::size_t column = 0;
  friend bool operator==(const TLinePlace&, const TLinePlace&) = default;
};

// The number of columns of the whole line.
std::size_t LineColumns(std::string_view line);

// The place before the character that covers `column`: its column is `column`, or less when a
// tab covers it. The line's end when `column` is at or past it. The walk starts at `from`, which
// must be a place of the same line at or before the answer (the line's start by default), so a
// view that remembers a place need not walk a long line from its start again.
TLinePlace PlaceOfColumn(std::string_view line, std::size_t column, TLinePlace from = {});

// The place after the character that begins at `place`; `place` itself at the line's end.
TLinePlace NextPlace(std::string_view line, TLinePlace place);

// What to draw for the columns [first, last) of the line, one character for each column: a tab
// becomes the spaces it covers (in part, when it straddles `first` or `last`), a NUL becomes a
// space and a byte that belongs to no character becomes U+FFFD, so the result is valid UTF-8 in
// which every character takes one column. Empty when the line has no column at or after `first`.
// `from` is as for PlaceOfColumn, a place at or before `first`.
std::string ShownColumns(std::string_view line, std::size_t first, std::size_t last,
                         TLinePlace from = {});

}  // namespace trevalo
