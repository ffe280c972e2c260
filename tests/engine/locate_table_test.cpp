// Finding the point table: the DATABASE row, the name row and its columns, or the failure that
// says which is missing, as the parse reports them.
#include "engine/locate_table.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/report_line.h"
#include "tests/support/table_lines.h"

namespace trevalo {
namespace {

using testing_support::Lines;
using testing_support::NameRow;
using testing_support::Parse;
using testing_support::ReportLine;

// One parse input with its expected outcome. The first member becomes part of the test's name, so
// it must be unique within the table and hold only letters and digits or underscores, as
// GoogleTest requires.
struct LocateCase {
  std::string what;
  Lines lines;
  std::string report;   // when found: its line saying where; otherwise the whole report
  std::string message;  // empty when the table is found
};

// The report line of a table found at these lines.
std::string Found(int databaseRow, int nameRow) {
  // Both numbers are indices from 0 into the case's lines, blank lines included. In
  // NameRowBeforeDatabaseAndBlankLine the name row at 0 is passed over because it stands before
  // DATABASE at 1, and the blank line at 3 still counts, so the expected pair is 1 and 4.
  return "DATABASE — строка " + std::to_string(databaseRow) + ", строка имён — строка " +
         std::to_string(nameRow) + " (нумерация с 0).";
}

const std::string NoDatabase = "В файле не найдена строка \"DATABASE\" — обработка невозможна.";
const std::string NoNameRow = "Не найдена строка с именами столбцов.";
// The row given is that of DATABASE, since no name row exists to be numbered. A later line with
// the same keyword ends the search: in SecondDatabaseFirst the name row at 2 stays unseen behind
// END DATABASE at 1, and the report still gives row 0.
std::string NoNameRowReport(int row) {
  return "DATABASE найдена в строке " + std::to_string(row) +
         " (нумерация с 0). После неё строка с PointID не найдена. Проверьте написание имени "
         "столбца (PointID / Point ID / POINT_ID).";
}

class LocateTest : public testing::TestWithParam<LocateCase> {};

// A table found gives the count line alone; one not found, empty lists and only its failure.
TEST_P(LocateTest, FindsDatabaseAndNameRowsOrSaysWhichIsMissing) {
  const LocateCase& c = GetParam();
  const TParseResult result = Parse(c.lines);
  // The empty message decides which set of expectations applies, so a failure case must always
  // carry its message.
  const bool found = c.message.empty();
  // Report lines are counted from 1, and the third one gives the two rows. A failure's report is
  // compared whole, so an additional line in it fails the test.
  EXPECT_EQ(found ? ReportLine(result.report, 3) : result.report, c.report);
  EXPECT_EQ(result.messages, found ? Lines{} : Lines{c.message});
  // In the found cases the name row is the last line, so no data row follows and the count is "0".
  EXPECT_EQ(result.txtLines, found ? Lines{"0"} : Lines{});
  EXPECT_EQ(result.csvLines, found ? Lines{"0"} : Lines{});
}

// The keywords match in either letter case and inside longer words, so "mydatabase" and "pointids"
// are enough, while "Point ID" and "POINT_ID" are not. A row with PointID but without another
// column counts as the name row and fails on that column. Only the first missing name is told:
// without NORTH and CLASS, the report and the message name NORTH alone.
INSTANTIATE_TEST_SUITE_P(
    Keywords, LocateTest,
    testing::Values(
        LocateCase{"DatabaseAndPointIdInsideWords",
                   {"mydatabase", "pointids,east,north,elevation,class"},
                   Found(0, 1),
                   ""},
        LocateCase{"NameRowBeforeDatabaseAndBlankLine",
                   {NameRow, "Database", "Points table", "", NameRow},
                   Found(1, 4),
                   ""},
        LocateCase{"EndDatabaseLine",
                   {"HEADER", "END DATABASE", "x", "PointId,East,North,Elevation,Class"},
                   Found(1, 3),
                   ""},
        LocateCase{
            "NoLines", {}, "Всего строк в файле: 0. Строка \"DATABASE\" не найдена.", NoDatabase},
        LocateCase{"NoDatabaseRow",
                   {"HEADER", NameRow, "1,2,3,4,5"},
                   "Всего строк в файле: 3. Строка \"DATABASE\" не найдена.",
                   NoDatabase},
        LocateCase{"DatabaseIsLastLine", {"HEADER", "DataBase"}, NoNameRowReport(1), NoNameRow},
        LocateCase{"NameRowOnlyBeforeDatabase",
                   {NameRow, "DATABASE", "1,2,3,4,5"},
                   NoNameRowReport(1),
                   NoNameRow},
        LocateCase{"SecondDatabaseFirst",
                   {"DATABASE", "END DATABASE", NameRow},
                   NoNameRowReport(0),
                   NoNameRow},
        LocateCase{"BothKeywordsInOneLine",
                   {"DATABASE", "DATABASE " + NameRow, NameRow},
                   NoNameRowReport(0),
                   NoNameRow},
        LocateCase{"SpacedPointId",
                   {"DATABASE", "Point ID,East,North,Elevation,Class"},
                   NoNameRowReport(0),
                   NoNameRow},
        LocateCase{"UnderscoredPointId",
                   {"DATABASE", "POINT_ID,East,North,Elevation,Class"},
                   NoNameRowReport(0),
                   NoNameRow},
        LocateCase{"ClassMissing",
                   {"DATABASE", " PointID,East,North,Elevation"},
                   "Строка имён (строка 1): \" PointID,East,North,Elevation\". Не найдено имя: "
                   "CLASS.",
                   "В строке имён столбцов не найдено: CLASS."},
        LocateCase{"NorthAndClassMissing",
                   {"x", "DATABASE", "PointID,East,Elevation"},
                   "Строка имён (строка 2): \"PointID,East,Elevation\". Не найдено имя: NORTH.",
                   "В строке имён столбцов не найдено: NORTH."}),
    [](const testing::TestParamInfo<LocateCase>& info) { return info.param.what; });

TEST(MissingNameReportTest, QuotesAtMost120BytesOfTheNameRowEvenInsideACharacter) {
  const std::string head = "PointID,East,North,Elevation," + std::string(90, 'x');
  // The head is 29 bytes of names plus 90 of filler. It must end one byte short of the 120 quoted,
  // so that the limit falls inside the next character.
  ASSERT_EQ(head.size(), 119u);
  const TParseResult result = Parse({"DATABASE", head + "Жжж"});
  // «Ж» takes two bytes in UTF-8, D0 96. The quote has room for byte 120 only, so it ends in a
  // lone D0, and the expected text is not valid UTF-8.
  EXPECT_EQ(result.report, "Строка имён (строка 1): \"" + head + "\xD0\". Не найдено имя: CLASS.");
}

}  // namespace
}  // namespace trevalo
