// The whole conversion of any file under both code pages: decode, split into lines, ParseTable,
// then the TXT and CSV file bytes. Nothing crashes, the two lists agree line for line, the count
// line counts the data lines, the report's counters add up, every data line ends with three
// coordinate texts, and every line of both files ends with CR LF. (That the Unicode files an
// editor writes of a text read as that very text, and so convert as it, is the code page
// target's to check.)
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/loaded_lines.h"
#include "engine/parse_table.h"
#include "engine/utf8.h"
#include "export/output_files.h"
#include "fuzz/fuzz_check.h"
#include "platform/codepage.h"
#include "platform/input_text.h"

namespace {

using trevalo::fuzz::Require;

constexpr std::string_view CapMessage =
    "Данных больше 10000 строк. Обработка остановлена. Разбейте задачу на части, "
    "удовлетворяющие этому условию.";
constexpr std::string_view MergedMessageStart =
    "Внимание: после обрезки номеров точек до 8 знаков совпали номера у ";

std::vector<std::string_view> SplitAt(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(separator, start)) != std::string_view::npos;
       start = end + separator.size()) {
    pieces.push_back(text.substr(start, end - start));
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

// The numbers written in a report line, in order.
std::vector<long long> NumbersIn(std::string_view line) {
  std::vector<long long> numbers;
  bool inNumber = false;
  for (const char c : line) {
    if (c >= '0' && c <= '9') {
      if (!inNumber) numbers.push_back(0);
      numbers.back() = numbers.back() * 10 + (c - '0');
      inNumber = true;
    } else {
      inNumber = false;
    }
  }
  return numbers;
}

bool IsCoordinate(std::string_view text, char separator) {
  if (text == "Inf" || text == "-Inf" || text == "Nan") return true;
  if (text.starts_with('-')) text.remove_prefix(1);
  const std::size_t dot = text.find(separator);
  if (dot == std::string_view::npos || text.size() - dot != 4 || dot == 0) return false;
  const std::string_view whole = text.substr(0, dot);
  const std::string_view digits = "0123456789";
  return whole.find_first_not_of(digits) == std::string_view::npos &&
         (whole == "0" || whole.front() != '0') &&
         text.substr(dot + 1).find_first_not_of(digits) == std::string_view::npos;
}

// Splits a data line into its point ID and its three coordinates, taken from the right since a
// point ID may hold the separator itself.
std::pair<std::string_view, std::vector<std::string_view>> DataLine(std::string_view line,
                                                                    char separator) {
  std::vector<std::string_view> coords(3);
  for (int i = 2; i >= 0; --i) {
    const std::size_t at = line.rfind(separator);
    Require(at != std::string_view::npos, "a data line has a point ID and three coordinates");
    coords[i] = line.substr(at + 1);
    line = line.substr(0, at);
  }
  return {line, coords};
}

void CheckDataLines(const trevalo::TParseResult& result, char decimalSeparator) {
  for (std::size_t i = 1; i < result.txtLines.size(); ++i) {
    const auto [txtId, txtCoords] = DataLine(result.txtLines[i], ' ');
    const auto [csvId, csvCoords] = DataLine(result.csvLines[i], ';');
    Require(!txtId.empty() && trevalo::Utf8CharacterCount(txtId) <= 8,
            "a point ID has 1 to 8 characters");
    Require(txtId == csvId, "the TXT and CSV lines carry the same point ID");
    for (int k = 0; k < 3; ++k) {
      Require(IsCoordinate(txtCoords[k], '.'), "a TXT coordinate has three decimals after '.'");
      Require(IsCoordinate(csvCoords[k], decimalSeparator),
              "a CSV coordinate has three decimals after the regional separator");
      std::string regional(txtCoords[k]);
      if (const std::size_t dot = regional.find('.'); dot != std::string::npos) {
        regional[dot] = decimalSeparator;
      }
      Require(regional == csvCoords[k], "the CSV coordinate is the TXT one with its separator");
    }
  }
}

void CheckReport(const trevalo::TParseResult& result) {
  const std::vector<std::string_view> lines = SplitAt(result.report, "\r\n");
  Require(lines.size() == 8, "the report has 8 lines");
  const std::vector<long long> viewed = NumbersIn(lines[4]);
  const std::vector<long long> rejected = NumbersIn(lines[5]);
  Require(viewed.size() == 1 && rejected.size() == 6, "the report gives all its counters");
  std::vector<std::string_view> messages(result.messages.begin(), result.messages.end());
  const bool capped = !messages.empty() && messages[0] == CapMessage;
  if (capped) messages.erase(messages.begin());
  if (!messages.empty()) {
    Require(messages[0].starts_with(MergedMessageStart),
            "a completed pass shows the cap message, then the merged-ID message");
    const std::vector<long long> merged = NumbersIn(messages[0].substr(MergedMessageStart.size()));
    Require(merged.size() == 1 && merged[0] >= 2 &&
                merged[0] <= static_cast<long long>(result.txtLines.size()) - 1,
            "the merged-ID message counts 2 or more of the data lines");
    messages.erase(messages.begin());
  }
  Require(messages.empty(), "a completed pass shows no other message");
  Require(result.rowCapReached == capped, "the cap message comes exactly when the cap is reached");
  const long long dataLines = static_cast<long long>(result.txtLines.size()) - 1;
  Require(viewed[0] ==
              dataLines + std::accumulate(rejected.begin(), rejected.end(), 0LL) + (capped ? 1 : 0),
          "the viewed rows are the data lines plus the rejected rows");
  Require(lines[6].size() <= 300 + 64, "the report quotes at most 300 bytes of the first row");
}

// Every line of a file ends with CR LF and no other CR or LF occurs.
void CheckFileLines(std::string_view file, std::size_t lineCount) {
  Require(file.empty() == (lineCount == 0), "a file is empty exactly when its list is");
  if (file.empty()) return;
  Require(file.ends_with("\r\n"), "a file ends with CR LF");
  const std::vector<std::string_view> lines = SplitAt(file.substr(0, file.size() - 2), "\r\n");
  Require(lines.size() == lineCount, "a file has one line for each line of its list");
  for (const std::string_view line : lines) {
    Require(line.find_first_of("\r\n") == std::string_view::npos, "no lone CR or LF in a file");
  }
}

// The TXT file's ID column: the first word of every data line ends at its 8th character, which
// under Windows-1251 is its 8th byte, whatever the letters of the ID.
void CheckIdColumn(std::string_view file, trevalo::TCodePage codePage) {
  if (file.empty()) return;
  const std::vector<std::string_view> lines = SplitAt(file.substr(0, file.size() - 2), "\r\n");
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    const std::size_t end = codePage == trevalo::CodePage1251
                                ? trevalo::PointIdCharacters
                                : trevalo::Utf8CharactersLength(line, trevalo::PointIdCharacters);
    Require(end < line.size() && line[end] == ' ' && line[end - 1] != ' ',
            "a TXT data line's point ID ends in the ID column");
  }
}

// The class selection and the regional separators of an input of this size: the whole input is
// the file, so that a fixture makes a seed as it is, and these vary with its length instead.
struct TChoices {
  trevalo::TClassSelection classes;
  trevalo::TRegionalSettings regional;
};

TChoices ChoicesFor(std::size_t size) {
  constexpr trevalo::TClassSelection Classes[] = {{true, false}, {false, true}, {true, true}};
  constexpr char Decimal[] = {'.', ','};
  constexpr char Thousands[] = {',', '.', ' ', '\''};
  return {Classes[size % 3], {Decimal[size / 3 % 2], Thousands[size / 6 % 4]}};
}

// Parses the text in one pass and in parts, which must agree, and checks what the pass gives.
trevalo::TParseResult ParseChecked(std::string text, TChoices choices, std::size_t size) {
  const auto [classes, regional] = choices;
  const trevalo::TLoadedLines loaded(std::move(text));
  trevalo::TParseResult result = trevalo::ParseTableInParts(loaded.lines(), classes, regional, 1);
  // The rows cut into 2 to 9 stretches, the number varying with the input (in this build they
  // are converted one after another: see fuzz/CMakeLists.txt).
  const trevalo::TParseResult inParts =
      trevalo::ParseTableInParts(loaded.lines(), classes, regional, 2 + size % 8);
  Require(inParts.txtLines == result.txtLines && inParts.csvLines == result.csvLines &&
              inParts.report == result.report && inParts.messages == result.messages &&
              inParts.rowCapReached == result.rowCapReached,
          "a conversion in parts gives exactly what one pass gives");

  Require(result.txtLines.size() == result.csvLines.size(), "the two lists have the same length");
  if (result.txtLines.empty()) {
    Require(!result.report.empty() && result.messages.size() == 1,
            "a table that cannot be located leaves a report and one message");
  } else {
    const std::string count = std::to_string(result.txtLines.size() - 1);
    Require(result.txtLines[0] == count && result.csvLines[0] == count,
            "the count line is the number of data lines");
    Require(result.txtLines.size() <= trevalo::MaxDataRows + 1, "at most 10000 data lines");
    CheckDataLines(result, regional.decimalSeparator);
    CheckReport(result);
  }
  return result;
}

// The TXT and CSV files of a parse's lists in the code page.
void CheckFiles(const trevalo::TParseResult& result, trevalo::TCodePage codePage) {
  std::string txtFile;
  try {
    txtFile = trevalo::TxtFileBytes(result.txtLines, codePage);
  } catch (const std::out_of_range&) {
    Require(result.txtLines.empty(), "only an empty TXT list has no file");
  }
  CheckFileLines(txtFile, result.txtLines.size());
  CheckIdColumn(txtFile, codePage);
  CheckFileLines(trevalo::CsvFileBytes(result.csvLines, codePage), result.csvLines.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const TChoices choices = ChoicesFor(size);
  const std::string text = trevalo::DecodeFileText(bytes, trevalo::CodePage1251);
  const trevalo::TParseResult result = ParseChecked(text, choices, size);
  CheckFiles(result, trevalo::CodePage1251);
  // Under 65001 the bytes often read as the same text (all ASCII, valid UTF-8, a mark): its
  // parse is then the one above, and only the files differ.
  if (std::string utf8Text = trevalo::DecodeFileText(bytes, trevalo::CodePageUtf8);
      utf8Text == text) {
    CheckFiles(result, trevalo::CodePageUtf8);
  } else {
    CheckFiles(ParseChecked(std::move(utf8Text), choices, size), trevalo::CodePageUtf8);
  }
  return 0;
}
