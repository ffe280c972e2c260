#include "engine/parse_in_parts.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/in_parallel.h"

namespace trevalo {

namespace {

// Below this many lines a stretch is not worth a thread of its own.
constexpr std::size_t LinesPerPart = 16384;

void AddCounts(TRowCounts& total, const TRowCounts& part) {
  total.viewed += part.viewed;
  total.noPointId += part.noPointId;
  total.skippedFix += part.skippedFix;
  total.skippedMeas += part.skippedMeas;
  total.emptyField += part.emptyField;
  total.shortRow += part.shortRow;
  total.nonNumeric += part.nonNumeric;
}

// Appends a later stretch's result to the one before it.
void Append(TRowsResult& total, TRowsResult&& part) {
  AddCounts(total.counts, part.counts);
  if (!total.firstExamined) total.firstExamined = part.firstExamined;
  std::move(part.txtLines.begin(), part.txtLines.end(), std::back_inserter(total.txtLines));
  std::move(part.csvLines.begin(), part.csvLines.end(), std::back_inserter(total.csvLines));
  total.ids.insert(total.ids.end(), part.ids.begin(), part.ids.end());
  total.endedAtThemInfo = part.endedAtThemInfo;
  total.capReached = part.capReached;
}

// Joins the results of the stretches, each converted with the whole room, in file order into
// exactly what one pass over the rows gives. `convertAgain(k, room)` converts stretch k again,
// alone, with less room.
//
// Why this is one pass: the row loop carries only one thing from a stretch to the next, the
// number of rows accepted before it, which the cap reads. Its counters add up, the first examined
// row is the earliest one, and a THEMINFO line ends the table wherever it stands. Two invariants
// follow:
// 1. A stretch's result is that of one pass over its lines unless the table ended before it. A
//    stretch may give up early (its result unusable) only once the stop line lies before its end;
//    the stop line is a THEMINFO line or a row accepted beyond the room, found by a stretch at or
//    before it, and one pass ends the table there at the latest (such a row has the whole room
//    accepted before it within that stretch alone). So the join, which ends where the table ends,
//    never reads a stretch that gave up.
// 2. Where the rows before a stretch leave it less room than it took — it met its own cap with
//    rows before it, or its rows would pass the cap — one pass meets the cap inside this stretch:
//    converting it again with the room left gives exactly that, and the table ends there.
template <typename ConvertAgain>
TRowsResult JoinInFileOrder(std::vector<TRowsResult>& results, std::size_t room,
                            const ConvertAgain& convertAgain) {
  TRowsResult total;
  for (std::size_t k = 0; k < results.size(); ++k) {
    TRowsResult& part = results[k];
    const std::size_t accepted = total.txtLines.size();
    if ((part.capReached && accepted > 0) || accepted + part.txtLines.size() > room) {
      Append(total, convertAgain(k, room - accepted));
      break;
    }
    Append(total, std::move(part));
    if (total.endedAtThemInfo || total.capReached) break;
  }
  return total;
}

}  // namespace

std::size_t PartsFor(const TLineList& lines) {
  return std::min<std::size_t>(Cores(), lines.size() / LinesPerPart + 1);
}

TRowsResult ConvertRowsInParts(const TLineList& lines, const TTableStart& table,
                               TClassSelection classes, TRegionalSettings regional,
                               std::size_t parts) {
  const std::size_t first = table.nameRow + 1;
  const std::size_t last = std::max(first, lines.size());
  const std::size_t room = static_cast<std::size_t>(MaxDataRows);
  parts = std::clamp<std::size_t>(parts, 1, std::max<std::size_t>(last - first, 1));
  if (parts == 1) return ConvertRows(lines, first, last, table, classes, regional, room);

  std::vector<std::size_t> bounds;
  for (std::size_t k = 0; k <= parts; ++k)
    bounds.push_back(first + (last - first) * k / parts);
  std::vector<TRowsResult> results(parts);
  TStopLine stop(last);
  RunInParallel(parts, [&](std::size_t k) {
    results[k] =
        ConvertRows(lines, bounds[k], bounds[k + 1], table, classes, regional, room, &stop);
  });

  return JoinInFileOrder(results, room, [&](std::size_t k, std::size_t roomLeft) {
    return ConvertRows(lines, bounds[k], bounds[k + 1], table, classes, regional, roomLeft);
  });
}

}  // namespace trevalo
