#include "engine/parse_table.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>

#include "engine/column_map.h"
#include "engine/coord_format.h"
#include "engine/field_text.h"
#include "engine/parse_report.h"
#include "engine/text.h"

namespace trevalo {

namespace {

constexpr std::size_t FirstDataLineBytes = 300;
constexpr std::size_t PointIdBytes = 8;

TParseResult LocateFailed(TLocateFailure failure) {
  TParseResult result;
  result.report = std::move(failure.report);
  result.messages.push_back(std::move(failure.message));
  return result;
}

bool IsContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The length of the UTF-8 sequence that `lead` starts; 1 for a byte that starts none.
std::size_t SequenceLength(char lead) {
  const auto b = static_cast<unsigned char>(lead);
  if (b >= 0xF0) return 4;
  if (b >= 0xE0) return 3;
  if (b >= 0xC0) return 2;
  return 1;
}

// The point ID cut to at most 8 bytes. A multi-byte character that the 8th byte would split is
// dropped whole, so the cut never leaves a broken character in the output.
std::string_view CutPointId(std::string_view id) {
  if (id.size() <= PointIdBytes) return id;
  std::size_t start = PointIdBytes;
  while (start > PointIdBytes - 3 && IsContinuationByte(id[start]))
    --start;
  const bool splitsCharacter =
      start < PointIdBytes && start + SequenceLength(id[start]) > PointIdBytes;
  return id.substr(0, splitsCharacter ? start : PointIdBytes);
}

// "[0]='A1' | [1]='100.5' | [2]=''" for the fields of one row.
std::string DescribeFields(const TFieldList& fields) {
  std::string text;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) text += " | ";
    text += '[';
    AppendDecimal(text, i);
    text += "]='";
    text += fields[i];
    text += '\'';
  }
  return text;
}

std::string DataLine(std::string_view id, char separator, char decimalSeparator, double north,
                     double east, double elevation) {
  std::string line(id);
  line += separator;
  line += FormatCoord3(north, decimalSeparator);
  line += separator;
  line += FormatCoord3(east, decimalSeparator);
  line += separator;
  line += FormatCoord3(elevation, decimalSeparator);
  return line;
}

}  // namespace

TParseResult ParseTable(std::span<const std::string_view> lines, TClassSelection classes,
                        TRegionalSettings regional) {
  const std::size_t lineCount = lines.size();

  std::optional<std::size_t> databaseRow;
  for (std::size_t i = 0; i < lineCount && !databaseRow; ++i) {
    if (ContainsKeyword(lines[i], "DATABASE")) databaseRow = i;
  }
  if (!databaseRow) return LocateFailed(NoDatabaseFailure(lineCount));

  std::optional<std::size_t> nameRow;
  for (std::size_t i = *databaseRow + 1; i < lineCount && !nameRow; ++i) {
    // A second DATABASE line means the first one did not start our table.
    if (ContainsKeyword(lines[i], "DATABASE")) break;
    if (ContainsKeyword(lines[i], "POINTID")) nameRow = i;
  }
  if (!nameRow) return LocateFailed(NoNameRowFailure(*databaseRow));

  const std::string_view nameRowText = lines[*nameRow];
  const std::optional<TFieldIndex> fieldIndex = MapColumns(nameRowText);
  if (!fieldIndex) {
    return LocateFailed(MissingNameFailure(*nameRow, nameRowText, MissingColumnName(nameRowText)));
  }
  const TFieldIndex& at = *fieldIndex;
  std::size_t largestIndex = 0;
  for (const std::size_t index : at)
    largestIndex = std::max(largestIndex, index);

  TParseResult result;
  // Line 0 is the count line, filled in once the rows are done.
  result.txtLines.emplace_back();
  result.csvLines.emplace_back();
  TRowCounts counts;
  std::string_view firstDataLine;
  std::string firstRowParse;
  bool capReached = false;
  TFieldList fields;

  for (std::size_t i = *nameRow + 1; i < lineCount; ++i) {
    const std::string_view raw = lines[i];
    if (ContainsKeyword(raw, "THEMINFO")) break;
    if (TrimBlanks(raw).empty()) continue;
    ++counts.viewed;
    if (counts.viewed == 1) firstDataLine = raw.substr(0, FirstDataLineBytes);

    SplitCsvLine(raw, fields);
    if (counts.viewed == 1) firstRowParse = DescribeFields(fields);
    if (fields.size() <= largestIndex) {
      ++counts.shortRow;
      continue;
    }
    const std::string_view id = fields[at[ColPointId]];
    const std::string_view eastText = fields[at[ColEast]];
    const std::string_view northText = fields[at[ColNorth]];
    const std::string_view elevationText = fields[at[ColElevation]];

    if (id.empty()) {
      ++counts.noPointId;
      continue;
    }
    const bool isFix = ContainsKeyword(fields[at[ColClass]], "FIX");
    if (isFix && !classes.fix) {
      ++counts.skippedFix;
      continue;
    }
    if (!isFix && !classes.meas) {
      ++counts.skippedMeas;
      continue;
    }
    if (eastText.empty() || northText.empty() || elevationText.empty()) {
      ++counts.emptyField;
      continue;
    }
    double east = 0;
    double north = 0;
    double elevation = 0;
    const char thousands = regional.thousandsSeparator;
    if (!TryParseCoordinate(eastText, thousands, east) ||
        !TryParseCoordinate(northText, thousands, north) ||
        !TryParseCoordinate(elevationText, thousands, elevation)) {
      ++counts.nonNumeric;
      continue;
    }
    if (result.txtLines.size() - 1 == static_cast<std::size_t>(MaxDataRows)) {
      capReached = true;
      break;
    }
    const std::string_view cutId = CutPointId(id);
    result.txtLines.push_back(DataLine(cutId, ' ', '.', north, east, elevation));
    result.csvLines.push_back(
        DataLine(cutId, ';', regional.decimalSeparator, north, east, elevation));
  }

  AppendDecimal(result.txtLines[0], result.txtLines.size() - 1);
  result.csvLines[0] = result.txtLines[0];
  result.report = ComposeParseReport({.classes = classes,
                                      .databaseRow = *databaseRow,
                                      .nameRow = *nameRow,
                                      .fieldIndex = at,
                                      .counts = counts,
                                      .firstDataLine = firstDataLine,
                                      .firstRowParse = firstRowParse});
  if (capReached) result.messages.push_back(RowCapMessage());
  return result;
}

}  // namespace trevalo
