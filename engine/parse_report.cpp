#include "engine/parse_report.h"

#include "engine/text.h"

namespace trevalo {

namespace {

// The first `limit` bytes of `text`, all of it when shorter.
std::string_view Head(std::string_view text, std::size_t limit) {
  return text.substr(0, limit);
}

}  // namespace

std::string_view ClassLabel(TClassSelection classes) {
  if (classes.meas && classes.fix) return "MEAS и FIX";
  if (classes.meas) return "только MEAS";
  return "только FIX";
}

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

  report += "DATABASE — строка ";
  AppendDecimal(report, s.databaseRow);
  report += ", строка имён — строка ";
  AppendDecimal(report, s.nameRow);
  report += " (нумерация с 0).\r\n";

  report += "Индексы полей: PointID=";
  AppendDecimal(report, f[ColPointId]);
  report += ", East=";
  AppendDecimal(report, f[ColEast]);
  report += ", North=";
  AppendDecimal(report, f[ColNorth]);
  report += ", Elevation=";
  AppendDecimal(report, f[ColElevation]);
  report += ", CLASS=";
  AppendDecimal(report, f[ColClass]);
  report += ".\r\n";

  report += "Просмотрено строк данных: ";
  AppendDecimal(report, c.viewed);
  report += ".\r\n";

  report += "Отбраковано: без PointID — ";
  AppendDecimal(report, c.noPointId);
  report += ", пропущено FIX (не выбран) — ";
  AppendDecimal(report, c.skippedFix);
  report += ", пропущено MEAS (не выбран) — ";
  AppendDecimal(report, c.skippedMeas);
  report += ", пустые поля — ";
  AppendDecimal(report, c.emptyField);
  report += ", короткие строки — ";
  AppendDecimal(report, c.shortRow);
  report += ", нечисловые значения — ";
  AppendDecimal(report, c.nonNumeric);
  report += ".\r\n";

  report += "Первая строка данных: \"";
  report += s.firstDataLine;
  report += "\".\r\n";

  report += "Разбор первой строки: ";
  report += s.firstRowParse;
  return report;
}

std::string RowCapMessage() {
  std::string message = "Данных больше ";
  AppendDecimal(message, MaxDataRows);
  message +=
      " строк. Обработка остановлена. Разбейте задачу на части, удовлетворяющие этому "
      "условию.";
  return message;
}

}  // namespace trevalo
