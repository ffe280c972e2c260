// Points that the cut of their IDs made one: «Точка12345» and «Точка12346» both become
// «Точка123».
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace trevalo {

// The point ID of one data line as the lists carry it, and whether the cut to
// PointIdCharacters characters shortened it.
struct TListedPointId {
  std::string_view id;
  bool cut = false;
};

// The number of data lines whose ID equals another data line's ID, counted over the groups of
// equal IDs that hold at least one cut ID: every line of such a group counts, also one whose ID
// was not cut. Groups of IDs that were equal in the file already (none cut) count nothing, and
// neither does a line whose ID no other line has. 0 or at least 2.
std::size_t MergedIdLines(std::span<const TListedPointId> ids);

}  // namespace trevalo
