/*
 * Runs a parse from loaded lines to finished lists. LocateTable finds the table or a failure,
 * which ends the run early with empty lists; otherwise ConvertRowsInParts converts the rows,
 * CountedList puts the count in front, and the report and messages are built from the same result.
 * The order matters: MergedIds reads the TXT list after the count line is in place.
 */
#include "engine/parse_table.h"

#include <iterator>
#include <utility>

#include "engine/locate_table.h"
#include "engine/merged_ids.h"
#include "engine/parse_in_parts.h"
#include "engine/parse_report.h"
#include "engine/point_rows.h"
#include "engine/text.h"

namespace trevalo {

namespace {

// The count line, then the data lines.
std::vector<std::string> CountedList(std::vector<std::string>&& dataLines) {
  std::vector<std::string> list;
  list.reserve(dataLines.size() + 1);
  list.emplace_back();
  AppendDecimal(list[0], dataLines.size());
  std::move(dataLines.begin(), dataLines.end(), std::back_inserter(list));
  return list;
}

// How many data lines' point IDs the cut made equal (MergedIdLines), from the TXT lines.
std::size_t MergedIds(const std::vector<std::string>& txtLines, const std::vector<TIdOfLine>& ids) {
  std::vector<TListedPointId> listed;
  listed.reserve(ids.size());
  // Entry i of `ids` belongs to data line i, which sits at i + 1 behind the count line. The stored
  // length cuts the ID out, since an ID may itself hold spaces: length 3 takes "A 1" from "A 1
  // 5.000 6.000 7.000".
  for (std::size_t i = 0; i < ids.size(); ++i)
    listed.push_back({std::string_view(txtLines[i + 1]).substr(0, ids[i].length), ids[i].cut});
  return MergedIdLines(listed);
}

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
  TRowsResult rows = ConvertRowsInParts(lines, table, classes, regional, parts);

  result.txtLines = CountedList(std::move(rows.txtLines));
  result.csvLines = CountedList(std::move(rows.csvLines));
  std::optional<std::string_view> firstExaminedRow;
  // A view into `lines`, which must stay alive and unchanged until the report is composed.
  if (rows.firstExamined) firstExaminedRow = lines[*rows.firstExamined];
  result.report = ComposeParseReport({.classes = classes,
                                      .databaseRow = table.databaseRow,
                                      .nameRow = table.nameRow,
                                      .fieldIndex = table.fieldIndex,
                                      .counts = rows.counts,
                                      .firstExaminedRow = firstExaminedRow});
  result.rowCapReached = rows.capReached;
  if (rows.capReached) result.messages.push_back(RowCapMessage());
  if (const std::size_t merged = MergedIds(result.txtLines, rows.ids); merged > 0)
    result.messages.push_back(MergedIdsMessage(merged));
  return result;
}

TParseResult ParseTable(TLineList lines, TClassSelection classes, TRegionalSettings regional) {
  // `lines` is not moved here: the order of argument evaluation is unspecified, so PartsFor could
  // read a moved-from list.
  return ParseTableInParts(lines, classes, regional, PartsFor(lines));
}

}  // namespace trevalo
