#include "engine/parse_table.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <variant>

#include "engine/column_map.h"
#include "engine/coord_format.h"
#include "engine/field_text.h"
#include "engine/parse_report.h"
#include "engine/text.h"
#include "engine/utf8.h"

namespace trevalo {

namespace {

constexpr std::size_t FirstDataLineBytes = 300;
constexpr std::size_t FirstRowParseBytes = 1000;
constexpr std::size_t PointIdBytes = 8;

// The first `limit` bytes of `text`, less a multi-byte character that the cut would split, so
// a shortened text ends on a whole character.
std::string_view HeadOfWholeCharacters(std::string_view text, std::size_t limit) {
  return text.substr(0, Utf8CutPoint(text, limit));
}

// "[0]='A1' | [1]='100.5' | [2]=''" for the fields of one row. A row so long or so wide that
// this passes 1000 bytes is shown in its first 1000 bytes and "…", since the report is read in
// a message box.
std::string DescribeFields(const TFieldList& fields) {
  std::string text;
  for (std::size_t i = 0; i < fields.size() && text.size() <= FirstRowParseBytes; ++i) {
    if (i > 0) text += " | ";
    text += '[';
    AppendDecimal(text, i);
    text += "]='";
    text += fields[i].substr(0, FirstRowParseBytes + 1);
    text += '\'';
  }
  if (text.size() > FirstRowParseBytes) {
    text.resize(HeadOfWholeCharacters(text, FirstRowParseBytes).size());
    text += "…";
  }
  return text;
}

// Where the table begins and which name-row field holds each column.
struct TTableStart {
  std::size_t databaseRow = 0;
  std::size_t nameRow = 0;
  TFieldIndex fieldIndex{};
};

// Finds the DATABASE row, the name row after it and the field of each column, or says why the
// table cannot be located.
std::variant<TTableStart, TLocateFailure> LocateTable(std::span<const std::string_view> lines) {
  const std::size_t lineCount = lines.size();
  std::optional<std::size_t> databaseRow;
  for (std::size_t i = 0; i < lineCount && !databaseRow; ++i) {
    if (ContainsKeyword(lines[i], "DATABASE")) databaseRow = i;
  }
  if (!databaseRow) return NoDatabaseFailure(lineCount);

  std::optional<std::size_t> nameRow;
  for (std::size_t i = *databaseRow + 1; i < lineCount && !nameRow; ++i) {
    // A second DATABASE line means the first one did not start a point table.
    if (ContainsKeyword(lines[i], "DATABASE")) break;
    if (ContainsKeyword(lines[i], "POINTID")) nameRow = i;
  }
  if (!nameRow) return NoNameRowFailure(*databaseRow);

  const std::string_view nameRowText = lines[*nameRow];
  const std::optional<TFieldIndex> fieldIndex = MapColumns(nameRowText);
  if (!fieldIndex) {
    return MissingNameFailure(*nameRow, nameRowText, MissingColumnName(nameRowText));
  }
  return TTableStart{*databaseRow, *nameRow, *fieldIndex};
}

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

TParseResult ParseTable(std::span<const std::string_view> lines, TClassSelection classes,
                        TRegionalSettings regional) {
  TParseResult result;
  const auto located = LocateTable(lines);
  if (const auto* failure = std::get_if<TLocateFailure>(&located)) {
    result.report = failure->report;
    result.messages.push_back(failure->message);
    return result;
  }
  const TTableStart& table = std::get<TTableStart>(located);

  // Line 0 is the count line, filled in once the rows are done.
  result.txtLines.emplace_back();
  result.csvLines.emplace_back();
  TRowCounts counts;
  std::string_view firstDataLine;
  std::string firstRowParse;
  bool capReached = false;
  TFieldList fields;  // one buffer for every row, so rejected rows allocate nothing

  for (std::size_t i = table.nameRow + 1; i < lines.size(); ++i) {
    const std::string_view raw = lines[i];
    if (ContainsKeyword(raw, "THEMINFO")) break;
    if (TrimBlanks(raw).empty()) continue;
    ++counts.viewed;
    SplitCsvLine(raw, fields);
    if (counts.viewed == 1) {
      firstDataLine = raw.substr(0, FirstDataLineBytes);
      firstRowParse = DescribeFields(fields);
    }
    const std::optional<TPoint> point =
        ReadPoint(fields, table.fieldIndex, classes, regional.thousandsSeparator, counts);
    if (!point) continue;
    if (result.txtLines.size() - 1 == static_cast<std::size_t>(MaxDataRows)) {
      capReached = true;
      break;
    }
    const std::string_view id = point->id.substr(0, PointIdBytes);
    result.txtLines.push_back(DataLine(id, ' ', '.', *point));
    result.csvLines.push_back(DataLine(id, ';', regional.decimalSeparator, *point));
  }

  AppendDecimal(result.txtLines[0], result.txtLines.size() - 1);
  result.csvLines[0] = result.txtLines[0];
  result.report = ComposeParseReport({.classes = classes,
                                      .databaseRow = table.databaseRow,
                                      .nameRow = table.nameRow,
                                      .fieldIndex = table.fieldIndex,
                                      .counts = counts,
                                      .firstDataLine = firstDataLine,
                                      .firstRowParse = firstRowParse});
  if (capReached) result.messages.push_back(RowCapMessage());
  return result;
}

}  // namespace trevalo
