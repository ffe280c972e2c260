// The report of a completed pass: the classes, and the first examined row quoted and split.
#include "engine/parse_report.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tests/support/report_line.h"
#include "tests/support/table_lines.h"

namespace trevalo {
namespace {

using testing_support::Both;
using testing_support::FixOnly;
using testing_support::Lines;
using testing_support::NameRow;
using testing_support::Parse;
using testing_support::ReportLine;
using testing_support::SixLines;

TEST(ParseReportTest, ReportNamesTheSelectedClasses) {
  EXPECT_EQ(ReportLine(Parse(SixLines, Both).report, 2), "Экспортируются классы: MEAS и FIX.");
  EXPECT_EQ(ReportLine(Parse(SixLines, FixOnly).report, 2), "Экспортируются классы: только FIX.");
}

TEST(ParseReportTest, FirstRowIsShownEvenWhenRejected) {
  const TParseResult result = Parse({"DATABASE", NameRow, "\tA1,1,2", "A2,4,5,6,MEAS"});
  EXPECT_EQ(ReportLine(result.report, 7), "Первая строка данных: \"\tA1,1,2\".");
  EXPECT_EQ(ReportLine(result.report, 8), "Разбор первой строки: [0]='A1' | [1]='1' | [2]='2'");
}

TEST(ParseReportTest, ReportShowsTheFieldsTheRowsAreMadeOf) {
  // Under UTF-8 a quote between the bytes E2 80 and 98 is removed, and the three bytes stay.
  const TParseResult result = Parse({"DATABASE", NameRow, "\"P\xE2\x80\"\"\x98\",1,2,3,MEAS"});
  // North is written before East, so the second coordinate field, 2, comes first.
  EXPECT_EQ(result.txtLines, (Lines{"1", "P\xE2\x80\x98 2.000 1.000 3.000"}));
  EXPECT_EQ(ReportLine(result.report, 8),
            "Разбор первой строки: [0]='P\xE2\x80\x98' | [1]='1' | [2]='2' | [3]='3' | [4]='MEAS'");
}

TEST(ParseReportTest, FirstDataLineKeepsAtMost300Bytes) {
  const std::string longRow = "A1,1,2,3,MEAS," + std::string(400, 'z');
  const TParseResult result = Parse({"DATABASE", NameRow, longRow});
  EXPECT_EQ(ReportLine(result.report, 7),
            "Первая строка данных: \"" + longRow.substr(0, 300) + "\".");
}

TEST(ParseReportTest, FirstRowParseOfAHugeRowKeeps1000BytesOfWholeCharacters) {
  const std::string prefix = "Разбор первой строки: ";
  // The added commas make 100005 fields, nearly all of them empty, so the split text would grow
  // far beyond its limit.
  const TParseResult wide =
      Parse({"DATABASE", NameRow, "P1,1,2,3,MEAS" + std::string(100000, ',')});
  const std::string wideParse = ReportLine(wide.report, 8).substr(prefix.size());
  // The text is ASCII at the cut, so exactly 1000 bytes stay, and the ellipsis comes on top of
  // them.
  EXPECT_EQ(wideParse.size(), 1000 + std::string_view("…").size());
  EXPECT_TRUE(
      wideParse.starts_with("[0]='P1' | [1]='1' | [2]='2' | [3]='3' | [4]='MEAS' | [5]=''"));
  EXPECT_TRUE(wideParse.ends_with("…"));

  std::string longId;
  for (int i = 0; i < 600; ++i)
    longId += "Ж";
  const TParseResult cyrillic = Parse({"DATABASE", NameRow, longId + ",1,2,3,MEAS"});
  std::string expected = prefix + "[0]='";
  // The opening "[0]='" takes 5 bytes and 497 letters take 994, which makes 999. One more two-byte
  // letter would end at 1001, so the cut falls back to the whole character.
  for (int i = 0; i < 497; ++i)
    expected += "Ж";
  EXPECT_EQ(ReportLine(cyrillic.report, 8), expected + "…");
}

// A table without data rows is a completed pass, not a failure: both lists hold their count line
// and no message is given.
TEST(ParseReportTest, NameRowAsLastLineGivesAnEmptyPass) {
  const TParseResult result = Parse({"DATABASE", NameRow});
  EXPECT_EQ(result.txtLines, Lines{"0"});
  EXPECT_EQ(result.csvLines, Lines{"0"});
  EXPECT_EQ(ReportLine(result.report, 5), "Просмотрено строк данных: 0.");
  EXPECT_EQ(ReportLine(result.report, 7), "Первая строка данных: \"\".");
  // The last line is only its label, and no line break follows it.
  EXPECT_TRUE(result.report.ends_with("\r\nРазбор первой строки: "));
  EXPECT_TRUE(result.messages.empty());
}

}  // namespace
}  // namespace trevalo
