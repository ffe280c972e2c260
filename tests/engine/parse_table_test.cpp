// The whole parse: a small and a realistic file, the row cap and the point IDs the cut merged.
#include "engine/parse_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/loaded_lines.h"
#include "tests/support/report_line.h"
#include "tests/support/table_lines.h"

namespace trevalo {
namespace {

using testing_support::Both;
using testing_support::Lines;
using testing_support::MeasOnly;
using testing_support::NameRow;
using testing_support::Parse;
using testing_support::Rejections;
using testing_support::ReportLine;
using testing_support::SixLines;

TEST(ParseTableTest, ConvertsTheSmallCompleteFile) {
  // The decimal comma is asked for here, yet it applies to the CSV lines alone; the text lines
  // keep the point.
  const TParseResult result = Parse(SixLines, MeasOnly, {.decimalSeparator = ','});
  EXPECT_EQ(result.txtLines, (Lines{"1", "A1 2000.250 1000.500 100.125"}));
  EXPECT_EQ(result.csvLines, (Lines{"1", "A1;2000,250;1000,500;100,125"}));
  EXPECT_TRUE(result.messages.empty());
  // The report is compared whole, so its wording, the order of its lines and the CRLF between them
  // are all fixed here. Two rows are examined: one is exported and the other is counted as skipped
  // FIX. The class field "MEAS;" of the first row still counts as MEAS.
  EXPECT_EQ(result.report,
            "Режим разбора: CSV (по запятым).\r\n"
            "Экспортируются классы: только MEAS.\r\n"
            "DATABASE — строка 1, строка имён — строка 2 (нумерация с 0).\r\n"
            "Индексы полей: PointID=1, East=2, North=3, Elevation=4, CLASS=6.\r\n"
            "Просмотрено строк данных: 2.\r\n"
            "Отбраковано: без PointID — 0, пропущено FIX (не выбран) — 1, пропущено MEAS (не "
            "выбран) — 0, пустые поля — 0, короткие строки — 0, нечисловые значения — 0.\r\n"
            "Первая строка данных: \"1, A1, 1000.5, 2000.25, 100.125, X, MEAS;\".\r\n"
            "Разбор первой строки: [0]='1' | [1]='A1' | [2]='1000.5' | [3]='2000.25' | "
            "[4]='100.125' | [5]='X' | [6]='MEAS;'");
}

TEST(ParseTableTest, ConvertsARealisticSurveyFile) {
  // Binary mode keeps the file's line ends as they are, where text mode on Windows would turn CRLF
  // into LF. The build must define TREVALO_FIXTURES as a string literal, since it is joined to the
  // file name at compile time.
  std::ifstream file(TREVALO_FIXTURES "/realistic_survey.idx", std::ios::binary);
  ASSERT_TRUE(file);
  const TLoadedLines loaded{
      std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>())};

  const TParseResult both = ParseTable(loaded.lines(), Both, {.decimalSeparator = ','});
  EXPECT_EQ(both.txtLines,
            (Lines{"5", "S1 6543210.123 512345.678 145.251", "101 6543215.250 512350.100 146.000",
                   "102 6543216.002 512351.000 98.700", "STATION- 6543220.000 512360.000 147.000",
                   "105 6543223.000 512363.500 148.100"}));
  EXPECT_EQ(both.csvLines[4], "STATION-;6543220,000;512360,000;147,000");
  EXPECT_EQ(ReportLine(both.report, 3),
            "DATABASE — строка 6, строка имён — строка 7 (нумерация с 0).");
  EXPECT_EQ(ReportLine(both.report, 4),
            "Индексы полей: PointID=1, East=2, North=3, Elevation=4, CLASS=7.");
  EXPECT_EQ(ReportLine(both.report, 5), "Просмотрено строк данных: 9.");
  EXPECT_EQ(ReportLine(both.report, 6), Rejections(1, 0, 0, 1, 2, 0));

  const TParseResult measOnly = ParseTable(loaded.lines(), MeasOnly, {});
  EXPECT_EQ(measOnly.txtLines.front(), "3");
  // Without FIX two rows move from the export to the second count, and 3 exported plus 6 rejected
  // are nine again.
  EXPECT_EQ(ReportLine(measOnly.report, 6), Rejections(1, 2, 0, 1, 2, 0));
}

// Data rows P1 .. Pn with a MEAS class, after a minimal table start.
Lines TableWithRows(int rows) {
  Lines lines = {"DATABASE", NameRow};
  for (int i = 1; i <= rows; ++i) {
    // The row number is also the East value, which makes a lost or shifted row visible. The
    // longest ID needed, "P10001", stays below the cut at 8 characters, so these rows never cause
    // the message about merged IDs.
    lines.push_back("P" + std::to_string(i) + "," + std::to_string(i) + ",1,2,MEAS");
  }
  return lines;
}

TEST(RowCapTest, ExactlyTenThousandRowsPassWithoutMessage) {
  const TParseResult result = Parse(TableWithRows(MaxDataRows));
  // The count line comes on top of the 10000 rows. The size is asserted, not just expected,
  // because the first and last elements are read next.
  ASSERT_EQ(result.txtLines.size(), 10001u);
  EXPECT_EQ(result.txtLines.front(), "10000");
  EXPECT_EQ(result.csvLines.size(), 10001u);
  EXPECT_EQ(result.txtLines.back(), "P10000 1.000 10000.000 2.000");
  EXPECT_TRUE(result.messages.empty());
  EXPECT_FALSE(result.rowCapReached);
}

TEST(RowCapTest, CapStopsAtTenThousandAndSaysSoOnce) {
  // The additional row is acceptable in itself; it is this row that triggers the cap.
  Lines lines = TableWithRows(MaxDataRows + 1);
  lines.push_back("A,B");  // after the cap: never examined
  const TParseResult result = Parse(lines);
  const TParseResult exact = Parse(TableWithRows(MaxDataRows));
  EXPECT_EQ(result.txtLines, exact.txtLines);
  EXPECT_EQ(result.csvLines, exact.csvLines);
  // The row that hits the cap counts as examined, although it is neither exported nor rejected.
  EXPECT_EQ(ReportLine(result.report, 5), "Просмотрено строк данных: 10001.");
  // "A,B" would have been counted as a short row had the loop gone on, so the zeros show that it
  // stopped.
  EXPECT_EQ(ReportLine(result.report, 6), Rejections(0, 0, 0, 0, 0, 0));
  EXPECT_EQ(result.messages,
            Lines{"Данных больше 10000 строк. Обработка остановлена. Разбейте задачу на части, "
                  "удовлетворяющие этому условию."});
  EXPECT_TRUE(result.rowCapReached);
}

const std::string CapMessage =
    "Данных больше 10000 строк. Обработка остановлена. Разбейте задачу на части, "
    "удовлетворяющие этому условию.";

// The number is that of the data rows sharing an ID, not of the groups they form.
std::string MergedMessage(int lines) {
  return "Внимание: после обрезки номеров точек до 8 знаков совпали номера у " +
         std::to_string(lines) + " строк данных.";
}

TEST(MergedIdsTest, CutIdsThatBecameEqualAreToldAfterTheRowCap) {
  // 9997 plain rows leave room for three of the four below, so the fourth is row 10001 and meets
  // the cap.
  Lines lines = TableWithRows(MaxDataRows - 3);
  for (const char* id : {"Точка12345", "Точка12346", "Точка123", "Точка999"})
    lines.push_back(std::string(id) + ",1,2,3,MEAS");
  const TParseResult result = Parse(lines);
  ASSERT_EQ(result.txtLines.size(), 10001u);
  EXPECT_EQ(result.txtLines.back(), "Точка123 2.000 1.000 3.000");
  EXPECT_TRUE(result.rowCapReached);
  // The three rows kept before the cap all read «Точка123»; the fourth was never converted.
  EXPECT_EQ(result.messages, (Lines{CapMessage, MergedMessage(3)}));
}

TEST(MergedIdsTest, IdsEqualInTheFileAlreadyAreNotTold) {
  // "Реп.12" is short and "ABCDEFGH" has exactly 8 characters, so neither pair was made equal by a
  // cut. "Точка12345" is cut, but no other row has the resulting ID.
  const TParseResult result =
      Parse({"DATABASE", NameRow, "Реп.12,1,2,3,MEAS", "Реп.12,4,5,6,MEAS", "ABCDEFGH,1,2,3,MEAS",
             "ABCDEFGH,1,2,3,MEAS", "Точка12345,1,2,3,MEAS"});
  EXPECT_EQ(result.txtLines.size(), 6u);
  EXPECT_TRUE(result.messages.empty());
  EXPECT_FALSE(result.rowCapReached);
}

}  // namespace
}  // namespace trevalo
