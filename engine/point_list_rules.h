// What goes into the point lists, for the parse that fills them and the writer that lays them
// out: which point classes, how many data lines, how wide a point ID.
#pragma once

#include <cstddef>

namespace trevalo {

// Which point classes go into the lists (the two check boxes of the window).
struct TClassSelection {
  bool meas = true;
  bool fix = false;
};

// The largest number of data lines one parse produces.
inline constexpr int MaxDataRows = 10000;

// A point ID keeps at most this many characters in the lists, and the TXT file pads a shorter
// one with spaces in front to this width. Characters, not bytes: written in Windows-1251 each is
// one byte, so the TXT file's ID column is this many bytes wide, and a Cyrillic ID keeps as many
// letters as a Latin one. A character is one valid UTF-8 sequence or one byte that belongs to
// none (engine/utf8.h).
inline constexpr std::size_t PointIdCharacters = 8;

}  // namespace trevalo
