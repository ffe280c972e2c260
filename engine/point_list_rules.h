// What goes into the point lists, for the parse that fills them and the writer that lays them
// out: which point classes, how many data lines, how many bytes of a point ID.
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

// A point ID keeps at most this many bytes in the lists, and the TXT file pads a shorter one
// with spaces in front to this width.
inline constexpr std::size_t PointIdBytes = 8;

}  // namespace trevalo
