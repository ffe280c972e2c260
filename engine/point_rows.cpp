/*
 * Converts a stretch of table rows into matching TXT and CSV lines. For each non-blank line
 * ConvertRows splits the fields, lets ReadPoint accept the row or count one reason against it, and
 * formats an accepted point twice through DataLine. Stretches converted at the same time signal
 * each other through the optional TStopLine, which a stretch lowers where it finds the table's end
 * so that later ones can give up.
 */
#include "engine/point_rows.h"

#include <algorithm>
#include <string_view>

#include "engine/coord_format.h"
#include "engine/field_text.h"
#include "engine/number_reader.h"
#include "engine/text.h"
#include "engine/utf8.h"

namespace trevalo {

namespace {

struct TPoint {
  std::string_view id;
  double north = 0;
  double east = 0;
  double elevation = 0;
};

// "ID north east height" with `separator` between the pieces and three decimals each.
std::string DataLine(std::string_view id, char separator, char decimalSeparator,
                     const TPoint& point) {
  std::string line(id);
  line += separator;
  line += FormatCoord3(point.north, decimalSeparator);
  line += separator;
  line += FormatCoord3(point.east, decimalSeparator);
  line += separator;
  line += FormatCoord3(point.elevation, decimalSeparator);
  return line;
}

// Takes the point out of the fields of one row, or adds 1 to the counter of the first reason
// to reject the row.
std::optional<TPoint> ReadPoint(const TFieldList& fields, const TFieldIndex& at,
                                TClassSelection classes, char thousandsSeparator,
                                TRowCounts& counts) {
  const std::size_t largestIndex = *std::max_element(at.begin(), at.end());
  // Must come before the field reads below: with a largest index of 5 a row needs at least 6
  // fields.
  if (fields.size() <= largestIndex) {
    ++counts.shortRow;
    return std::nullopt;
  }
  const std::string_view eastText = fields[at[ColEast]];
  const std::string_view northText = fields[at[ColNorth]];
  const std::string_view elevationText = fields[at[ColElevation]];
  TPoint point{.id = fields[at[ColPointId]]};
  if (point.id.empty()) {
    ++counts.noPointId;
    return std::nullopt;
  }
  const bool isFix = ContainsKeyword(fields[at[ColClass]], "FIX");
  if (isFix && !classes.fix) {
    ++counts.skippedFix;
    return std::nullopt;
  }
  if (!isFix && !classes.meas) {
    ++counts.skippedMeas;
    return std::nullopt;
  }
  // By the grammar in engine/number_reader.h runs of digits may be empty, so an empty text could
  // read as zero; testing here keeps such a row from becoming a point at 0.
  if (eastText.empty() || northText.empty() || elevationText.empty()) {
    ++counts.emptyField;
    return std::nullopt;
  }
  if (!TryParseCoordinate(eastText, thousandsSeparator, point.east) ||
      !TryParseCoordinate(northText, thousandsSeparator, point.north) ||
      !TryParseCoordinate(elevationText, thousandsSeparator, point.elevation)) {
    ++counts.nonNumeric;
    return std::nullopt;
  }
  return point;
}

}  // namespace

TRowsResult ConvertRows(const TLineList& lines, std::size_t first, std::size_t last,
                        const TTableStart& table, TClassSelection classes,
                        TRegionalSettings regional, std::size_t room, TStopLine* stop) {
  TRowsResult result;
  TFieldList fields;  // one buffer for every row, so rejected rows allocate nothing
  // ReadPoint reads no field after the largest index.
  const std::size_t keep = *std::max_element(table.fieldIndex.begin(), table.fieldIndex.end()) + 1;
  for (std::size_t i = first; i < last; ++i) {
    // Some stretch found the table's end at or before this line, so this partial result is left
    // without an end flag; the join stops earlier and does not read it.
    if (stop && i >= stop->get()) break;
    const std::string_view raw = lines[i];
    if (ContainsKeyword(raw, "THEMINFO")) {
      result.endedAtThemInfo = true;
      if (stop) stop->LowerTo(i);
      break;
    }
    if (TrimBlanks(raw).empty()) continue;
    ++result.counts.viewed;
    if (!result.firstExamined) result.firstExamined = i;
    SplitCsvLine(raw, fields, keep);
    const std::optional<TPoint> point =
        ReadPoint(fields, table.fieldIndex, classes, regional.thousandsSeparator, result.counts);
    if (!point) continue;
    // Tested only after the row proved acceptable, so exactly `room` good rows raise no cap; with
    // `room` 0 the first good row does.
    if (result.txtLines.size() == room) {
      result.capReached = true;
      if (stop) stop->LowerTo(i);
      break;
    }
    const std::string_view id =
        point->id.substr(0, Utf8CharactersLength(point->id, PointIdCharacters));
    // Lengths are bytes: nine Cyrillic letters of 2 bytes each are cut from 18 bytes to 16 and
    // stored as {16, true}. The three lists grow together, so one index fits them all.
    result.ids.push_back({id.size(), id.size() < point->id.size()});
    result.txtLines.push_back(DataLine(id, ' ', '.', *point));
    result.csvLines.push_back(DataLine(id, ';', regional.decimalSeparator, *point));
  }
  return result;
}

}  // namespace trevalo
