#include "engine/parse_table.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <iterator>
#include <optional>
#include <system_error>
#include <thread>
#include <variant>

#include "engine/column_map.h"
#include "engine/coord_format.h"
#include "engine/field_text.h"
#include "engine/merged_ids.h"
#include "engine/number_reader.h"
#include "engine/parse_report.h"
#include "engine/text.h"
#include "engine/utf8.h"

namespace trevalo {

namespace {

constexpr std::size_t FirstDataLineBytes = 300;
constexpr std::size_t FirstRowParseBytes = 1000;

// The first `limit` bytes of `text`, less a multi-byte character that the cut would split, so
// a shortened text ends on a whole character.
std::string_view HeadOfWholeCharacters(std::string_view text, std::size_t limit) {
  return text.substr(0, Utf8CutPoint(text, limit));
}

// Every entry of the description takes at least 9 bytes ("[0]=''" and " | "), so no more than
// 112 entries are made before it passes FirstRowParseBytes: rows keep this many fields at least.
constexpr std::size_t DescribedFields = 128;

// "[0]='A1' | [1]='100.5' | [2]=''" for the fields of one row. A row so long or so wide that
// this passes 1000 bytes is shown in its first 1000 bytes and "…", since the report is read in
// a message box.
std::string DescribeFields(const TFieldList& fields) {
  std::string text;
  for (std::size_t i = 0; i < fields.kept() && text.size() <= FirstRowParseBytes; ++i) {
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
std::variant<TTableStart, TLocateFailure> LocateTable(const TLineList& lines) {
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

// The point ID of a data line: its first `length` bytes, and whether the cut shortened it.
struct TIdOfLine {
  std::size_t length = 0;
  bool cut = false;
};

// What the conversion of one stretch of rows gave.
struct TRowsResult {
  TRowCounts counts;
  std::vector<std::string> txtLines;  // data lines only
  std::vector<std::string> csvLines;
  std::vector<TIdOfLine> ids;                // of the data lines, in their order
  std::optional<std::size_t> firstExamined;  // line index of the first examined row
  bool endedAtThemInfo = false;
  bool capReached = false;  // a row was acceptable beyond `room`
};

// The line before which every part may stop: the first THEMINFO line or the row that met the
// cap, as far as any part has found one yet. Rows at or after it can no longer count.
class TStopLine {
 public:
  explicit TStopLine(std::size_t end) : line_(end) {}
  std::size_t get() const { return line_.load(std::memory_order_relaxed); }
  void LowerTo(std::size_t line) {
    std::size_t now = get();
    while (line < now && !line_.compare_exchange_weak(now, line, std::memory_order_relaxed)) {
    }
  }

 private:
  std::atomic<std::size_t> line_;
};

// The row loop over lines [first, last): accepts at most `room` rows and stops at a THEMINFO
// line or at an acceptable row beyond `room`, exactly as one pass over the whole table would
// from `first` on. Gives up early, with a result that must not be used, once `stop` falls
// inside the stretch.
TRowsResult ConvertRows(const TLineList& lines, std::size_t first, std::size_t last,
                        const TTableStart& table, TClassSelection classes,
                        TRegionalSettings regional, std::size_t room, TStopLine* stop) {
  TRowsResult result;
  TFieldList fields;  // one buffer for every row, so rejected rows allocate nothing
  const std::size_t keep = std::max(
      *std::max_element(table.fieldIndex.begin(), table.fieldIndex.end()) + 1, DescribedFields);
  for (std::size_t i = first; i < last; ++i) {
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
    if (result.txtLines.size() == room) {
      result.capReached = true;
      if (stop) stop->LowerTo(i);
      break;
    }
    const std::string_view id =
        point->id.substr(0, Utf8CharactersLength(point->id, PointIdCharacters));
    result.ids.push_back({id.size(), id.size() < point->id.size()});
    result.txtLines.push_back(DataLine(id, ' ', '.', *point));
    result.csvLines.push_back(DataLine(id, ';', regional.decimalSeparator, *point));
  }
  return result;
}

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

// The rows after the name row, in `parts` stretches of about equal numbers of lines converted
// at once, joined in file order into what one pass gives (JoinInFileOrder).
TRowsResult ConvertTable(const TLineList& lines, const TTableStart& table, TClassSelection classes,
                         TRegionalSettings regional, std::size_t parts) {
  const std::size_t first = table.nameRow + 1;
  const std::size_t last = std::max(first, lines.size());
  const std::size_t room = static_cast<std::size_t>(MaxDataRows);
  parts = std::clamp<std::size_t>(parts, 1, std::max<std::size_t>(last - first, 1));
  if (parts == 1) return ConvertRows(lines, first, last, table, classes, regional, room, nullptr);

  std::vector<std::size_t> bounds;
  for (std::size_t k = 0; k <= parts; ++k)
    bounds.push_back(first + (last - first) * k / parts);
  std::vector<TRowsResult> results(parts);
  std::vector<std::exception_ptr> errors(parts);
  TStopLine stop(last);
  const auto convertPart = [&](std::size_t k) {
    try {
      results[k] =
          ConvertRows(lines, bounds[k], bounds[k + 1], table, classes, regional, room, &stop);
    } catch (...) {
      errors[k] = std::current_exception();
    }
  };
  {
    std::vector<std::jthread> threads;
    for (std::size_t k = 1; k < parts; ++k) {
      try {
        threads.emplace_back(convertPart, k);
      } catch (const std::system_error&) {
        convertPart(k);  // no thread to be had: this one does the part
      }
    }
    convertPart(0);
  }
  for (const std::exception_ptr& error : errors) {
    if (error) std::rethrow_exception(error);
  }

  return JoinInFileOrder(results, room, [&](std::size_t k, std::size_t roomLeft) {
    return ConvertRows(lines, bounds[k], bounds[k + 1], table, classes, regional, roomLeft,
                       nullptr);
  });
}

// Below this many lines a stretch is not worth a thread of its own.
constexpr std::size_t LinesPerPart = 16384;

}  // namespace

TParseResult ParseTableInParts(TLineList lines, TClassSelection classes, TRegionalSettings regional,
                               std::size_t parts) {
  TParseResult result;
  const auto located = LocateTable(lines);
  if (const auto* failure = std::get_if<TLocateFailure>(&located)) {
    result.report = failure->report;
    result.messages.push_back(failure->message);
    return result;
  }
  const TTableStart& table = std::get<TTableStart>(located);
  TRowsResult rows = ConvertTable(lines, table, classes, regional, parts);

  std::string_view firstDataLine;
  std::string firstRowParse;
  if (rows.firstExamined) {
    const std::string_view raw = lines[*rows.firstExamined];
    firstDataLine = raw.substr(0, FirstDataLineBytes);
    TFieldList fields;
    SplitCsvLine(raw, fields, DescribedFields);
    firstRowParse = DescribeFields(fields);
  }

  // Line 0 is the count line.
  result.txtLines.reserve(rows.txtLines.size() + 1);
  result.csvLines.reserve(rows.csvLines.size() + 1);
  result.txtLines.emplace_back();
  AppendDecimal(result.txtLines[0], rows.txtLines.size());
  result.csvLines.push_back(result.txtLines[0]);
  std::move(rows.txtLines.begin(), rows.txtLines.end(), std::back_inserter(result.txtLines));
  std::move(rows.csvLines.begin(), rows.csvLines.end(), std::back_inserter(result.csvLines));
  result.report = ComposeParseReport({.classes = classes,
                                      .databaseRow = table.databaseRow,
                                      .nameRow = table.nameRow,
                                      .fieldIndex = table.fieldIndex,
                                      .counts = rows.counts,
                                      .firstDataLine = firstDataLine,
                                      .firstRowParse = firstRowParse});
  result.rowCapReached = rows.capReached;
  if (rows.capReached) result.messages.push_back(RowCapMessage());
  std::vector<TListedPointId> ids;
  ids.reserve(rows.ids.size());
  for (std::size_t i = 0; i < rows.ids.size(); ++i)
    ids.push_back(
        {std::string_view(result.txtLines[i + 1]).substr(0, rows.ids[i].length), rows.ids[i].cut});
  if (const std::size_t merged = MergedIdLines(ids); merged > 0)
    result.messages.push_back(MergedIdsMessage(merged));
  return result;
}

TParseResult ParseTable(TLineList lines, TClassSelection classes, TRegionalSettings regional) {
  const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
  const std::size_t parts = std::min<std::size_t>(cores, lines.size() / LinesPerPart + 1);
  return ParseTableInParts(lines, classes, regional, parts);
}

}  // namespace trevalo
