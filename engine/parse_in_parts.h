// A large table's rows converted in stretches on threads of their own and joined in file order
// into exactly what one pass of the row loop (engine/point_rows.h) gives.
#pragma once

#include <cstddef>

#include "engine/loaded_lines.h"
#include "engine/locate_table.h"
#include "engine/point_rows.h"

namespace trevalo {

// How many stretches the rows of `lines` are worth: one per core of the machine, and no more
// than one for each 16384 lines, since a shorter stretch is not worth a thread of its own.
std::size_t PartsFor(const TLineList& lines);

// The rows after the name row of `table`, with room for MaxDataRows data lines: cut into `parts`
// stretches of about equal numbers of lines (fewer when there are fewer rows), each converted by
// ConvertRows on a thread of its own, joined in file order. The result is exactly that of one
// ConvertRows over all the rows: a stretch's rows count only when no THEMINFO line or capped row
// comes before them. An error in any stretch (memory running out) is thrown here, after every
// thread has ended. Where no thread can be had (and in the fuzz targets' build, see
// engine/in_parallel.h) the stretches are converted one after another: the same join.
TRowsResult ConvertRowsInParts(const TLineList& lines, const TTableStart& table,
                               TClassSelection classes, TRegionalSettings regional,
                               std::size_t parts);

}  // namespace trevalo
