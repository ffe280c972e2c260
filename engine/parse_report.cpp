/*
 * Composes the texts a user reads after a parse, from plain values handed in by the caller. The
 * three failure functions fill a detailed report and a shorter message for a table that could not
 * be located, while ComposeParseReport turns a TPassSummary into the report of a finished pass.
 * Quoted row text is bounded, by Head in raw bytes or by DescribeFields at a character boundary,
 * so a huge input row cannot make a huge report. Nothing is kept between calls.
 */
#include "engine/parse_report.h"

#include <initializer_list>

#include "engine/field_text.h"
#include "engine/text.h"
#include "engine/utf8.h"

namespace trevalo {

namespace {

// The first `limit` bytes of `text`, all of it when shorter.
std::string_view Head(std::string_view text, std::size_t limit) {
  return text.substr(0, limit);
}

constexpr std::size_t FirstDataLineBytes = 300;
constexpr std::size_t FirstRowParseBytes = 1000;

// Every entry of the description takes at least 9 bytes ("[0]=''" and " | "), so no more than
// 112 entries are made before it passes FirstRowParseBytes: the row's first fields are enough.
constexpr std::size_t DescribedFields = 128;

// "[0]='A1' | [1]='100.5' | [2]=''" for the fields of the row, in its first FirstRowParseBytes
// and "…" when longer.
std::string DescribeFields(std::string_view row) {
  TFieldList fields;
  SplitCsvLine(row, fields, DescribedFields);
  std::string text;
  // The size is tested before an entry is added, so the last entry may carry the text past the
  // limit; that overshoot is what tells the code below that a cut and a "…" are due.
  for (std::size_t i = 0; i < fields.kept() && text.size() <= FirstRowParseBytes; ++i) {
    if (i > 0) text += " | ";
    text += '[';
    AppendDecimal(text, i);
    text += "]='";
    // One long field must not be copied whole. Clipped to 1001 bytes it still pushes the text over
    // 1000, as 5 + 1001 + 1 = 1007 for a 5000-byte first field, so the shortening shows as "…",
    // and a character split by the clip lies beyond the final cut.
    text += fields[i].substr(0, FirstRowParseBytes + 1);
    text += '\'';
  }
  if (text.size() > FirstRowParseBytes) {
    text.resize(Utf8CutPoint(text, FirstRowParseBytes));
    text += "…";
  }
  return text;
}

// A text and the number that follows it in a report.
struct TNumbered {
  // A view, so the text must outlive the AppendNumbered call; the callers here pass literals.
  std::string_view text;
  std::size_t number;
};

// Appends each piece's text and then its number in decimal.
void AppendNumbered(std::string& out, std::initializer_list<TNumbered> pieces) {
  for (const TNumbered& piece : pieces) {
    out += piece.text;
    AppendDecimal(out, piece.number);
  }
}

// "MEAS и FIX" when both classes are selected, else "только MEAS" when MEAS is, else
// "только FIX".
std::string_view ClassLabel(TClassSelection classes) {
  if (classes.meas && classes.fix) return "MEAS и FIX";
  if (classes.meas) return "только MEAS";
  return "только FIX";
}

}  // namespace

TLocateFailure NoDatabaseFailure(std::size_t lineCount) {
  TLocateFailure failure;
  failure.report = "Всего строк в файле: ";
  AppendDecimal(failure.report, lineCount);
  failure.report += ". Строка \"DATABASE\" не найдена.";
  failure.message = "В файле не найдена строка \"DATABASE\" — обработка невозможна.";
  return failure;
}

TLocateFailure NoNameRowFailure(std::size_t databaseRow) {
  TLocateFailure failure;
  failure.report = "DATABASE найдена в строке ";
  AppendDecimal(failure.report, databaseRow);
  failure.report +=
      " (нумерация с 0). После неё строка с PointID не найдена. Проверьте написание имени "
      "столбца (PointID / Point ID / POINT_ID).";
  failure.message = "Не найдена строка с именами столбцов.";
  return failure;
}

TLocateFailure MissingNameFailure(std::size_t nameRowIndex, std::string_view nameRow,
                                  std::string_view missingName) {
  TLocateFailure failure;
  failure.report = "Строка имён (строка ";
  AppendDecimal(failure.report, nameRowIndex);
  failure.report += "): \"";
  failure.report += Head(nameRow, 120);
  failure.report += "\". Не найдено имя: ";
  failure.report += missingName;
  failure.report += ".";
  failure.message = "В строке имён столбцов не найдено: ";
  failure.message += missingName;
  failure.message += ".";
  return failure;
}

std::string ComposeParseReport(const TPassSummary& s) {
  const TRowCounts& c = s.counts;
  const TFieldIndex& f = s.fieldIndex;
  std::string report = "Режим разбора: CSV (по запятым).\r\n";

  report += "Экспортируются классы: ";
  report += ClassLabel(s.classes);
  report += ".\r\n";

  AppendNumbered(report,
                 {{"DATABASE — строка ", s.databaseRow}, {", строка имён — строка ", s.nameRow}});
  report += " (нумерация с 0).\r\n";

  AppendNumbered(report, {{"Индексы полей: PointID=", f[ColPointId]},
                          {", East=", f[ColEast]},
                          {", North=", f[ColNorth]},
                          {", Elevation=", f[ColElevation]},
                          {", CLASS=", f[ColClass]}});
  report += ".\r\n";

  AppendNumbered(report, {{"Просмотрено строк данных: ", c.viewed}});
  report += ".\r\n";

  // ConvertRows adds a rejected row to one of these six counters, so viewed rows minus their sum
  // are the accepted ones, plus one row when the cap ended the pass: 10 viewed with 2 lacking an
  // ID and 1 non-numeric leave 7.
  AppendNumbered(report, {{"Отбраковано: без PointID — ", c.noPointId},
                          {", пропущено FIX (не выбран) — ", c.skippedFix},
                          {", пропущено MEAS (не выбран) — ", c.skippedMeas},
                          {", пустые поля — ", c.emptyField},
                          {", короткие строки — ", c.shortRow},
                          {", нечисловые значения — ", c.nonNumeric}});
  report += ".\r\n";

  const std::string_view firstRow = s.firstExaminedRow.value_or(std::string_view());
  report += "Первая строка данных: \"";
  report += Head(firstRow, FirstDataLineBytes);
  report += "\".\r\n";

  report += "Разбор первой строки: ";
  // Tests the optional, not the text: with no examined row the list stays empty, whatever a split
  // of an empty row would yield. No CR LF follows, as this is the last line.
  if (s.firstExaminedRow) report += DescribeFields(firstRow);
  return report;
}

std::string RowCapMessage() {
  std::string message = "Данных больше ";
  // Taken from the constant, so the text follows the limit: with 10000 it begins "Данных больше
  // 10000 строк".
  AppendDecimal(message, MaxDataRows);
  message +=
      " строк. Обработка остановлена. Разбейте задачу на части, удовлетворяющие этому "
      "условию.";
  return message;
}

std::string MergedIdsMessage(std::size_t lines) {
  std::string message = "Внимание: после обрезки номеров точек до ";
  AppendDecimal(message, PointIdCharacters);
  message += " знаков совпали номера у ";
  AppendDecimal(message, lines);
  message += " строк данных.";
  return message;
}

}  // namespace trevalo
