// The row loop: which rows become data lines, which counter a rejected row ends in, and what a
// data line holds.
#include "engine/point_rows.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/report_line.h"
#include "tests/support/table_lines.h"

namespace trevalo {
namespace {

using testing_support::Both;
using testing_support::FixOnly;
using testing_support::Lines;
using testing_support::MeasOnly;
using testing_support::NameRow;
using testing_support::Parse;
using testing_support::Rejections;
using testing_support::ReportLine;

// Which counter one data row ends in, under the name row PointID,East,North,Elevation,Class.
enum class Verdict { Accepted, NoPointId, SkippedFix, SkippedMeas, EmptyField, Short, NonNumeric };

// One data row under test, the class selection it is parsed with, and the single verdict expected
// of it.
struct RowCase {
  std::string row;
  TClassSelection classes;
  Verdict verdict;
};

class RowFilterTest : public testing::TestWithParam<RowCase> {};

// Each row is parsed as the only line after DATABASE and the name row. The whole rejection line is
// compared, so a row counted in a second counter as well fails too. For Accepted the lambda gives
// 0 for each of the six counters.
TEST_P(RowFilterTest, CountsARowInOneCounterAtMost) {
  const RowCase& c = GetParam();
  const TParseResult result = Parse({"DATABASE", NameRow, c.row}, c.classes);
  const auto is = [&](Verdict v) { return c.verdict == v ? 1 : 0; };
  EXPECT_EQ(ReportLine(result.report, 6),
            Rejections(is(Verdict::NoPointId), is(Verdict::SkippedFix), is(Verdict::SkippedMeas),
                       is(Verdict::EmptyField), is(Verdict::Short), is(Verdict::NonNumeric)));
  // The first text line is the count line, so an accepted row makes two lines and a rejected one
  // leaves the count line alone.
  EXPECT_EQ(result.txtLines.size(), c.verdict == Verdict::Accepted ? 2u : 1u);
}

// Rows with several defects pin the order of the checks. The quoted empty ID comes with a
// non-number, an empty field and an unwanted class, yet counts as NoPointId; "A1,,,,FIX" counts as
// SkippedFix, not EmptyField. FIX is found in any case and inside a longer word, but only in the
// class field, so the ID FIX-7 does no harm. An empty class passes MeasOnly and is skipped under
// FixOnly. A row that lacks just the class field is Short, while extra fields are ignored.
INSTANTIATE_TEST_SUITE_P(Rows, RowFilterTest,
                         testing::Values(RowCase{"A1,1,2,3,MEAS", MeasOnly, Verdict::Accepted},
                                         RowCase{"A1,1,2,3,MEAS,extra,fields", MeasOnly,
                                                 Verdict::Accepted},
                                         RowCase{"A1,1,2,3,", MeasOnly, Verdict::Accepted},
                                         RowCase{"FIX-7,1,2,3,MEAS", MeasOnly, Verdict::Accepted},
                                         RowCase{",1,2,3,MEAS", MeasOnly, Verdict::NoPointId},
                                         RowCase{" \"\" ,x,,y,FIX", MeasOnly, Verdict::NoPointId},
                                         RowCase{"A1,,,,FIX", MeasOnly, Verdict::SkippedFix},
                                         RowCase{"A1,1,2,3,nofix", MeasOnly, Verdict::SkippedFix},
                                         RowCase{"A1,1,2,3,Fixed", MeasOnly, Verdict::SkippedFix},
                                         RowCase{"A1,,,,MEAS", FixOnly, Verdict::SkippedMeas},
                                         RowCase{"A1,1,2,3,", FixOnly, Verdict::SkippedMeas},
                                         RowCase{"A1,1,,3,MEAS", MeasOnly, Verdict::EmptyField},
                                         RowCase{"A1,1,2, ,FIX", Both, Verdict::EmptyField},
                                         RowCase{"A1,x,y,3,MEAS", MeasOnly, Verdict::NonNumeric},
                                         RowCase{"A1,1,2,3e,MEAS", MeasOnly, Verdict::NonNumeric},
                                         RowCase{"A1,1,2,3", MeasOnly, Verdict::Short},
                                         RowCase{"----------", MeasOnly, Verdict::Short},
                                         RowCase{"DATABASE", MeasOnly, Verdict::Short},
                                         RowCase{NameRow, MeasOnly, Verdict::NonNumeric}));

// Three lines here are blank: one of spaces and a tab, one of control bytes, one empty. A3 follows
// the THEMINFO line, so it is neither output nor counted, and the viewed total stays at 2.
TEST(PointRowsTest, OnlyThemInfoEndsTheRowsAndBlankRowsAreNotCounted) {
  const TParseResult result = Parse({"DATABASE", NameRow, "  \t ", "A1,1,2,3,MEAS", "\x01\x1F", "",
                                     "A2,4,5,6,MEAS", "END Theminfoblock", "A3,7,8,9,MEAS"});
  // North is written before East: the input 1,2,3 under East,North,Elevation becomes 2.000 1.000
  // 3.000.
  EXPECT_EQ(result.txtLines, (Lines{"2", "A1 2.000 1.000 3.000", "A2 5.000 4.000 6.000"}));
  EXPECT_EQ(ReportLine(result.report, 5), "Просмотрено строк данных: 2.");
}

// Without commas the name row is one field that holds all the names, so the ID and the three
// coordinates are read from field 0. "12.5" therefore serves as ID and as each coordinate, while
// "A1 1 2 3" is one field that is no number.
TEST(PointRowsTest, SingleFieldNameRowReadsEachRowAsOneNumber) {
  const TParseResult result =
      Parse({"DATABASE", "PointID East North Elevation Class", "12.5", "A1 1 2 3"});
  EXPECT_EQ(result.txtLines, (Lines{"1", "12.5 12.500 12.500 12.500"}));
  EXPECT_EQ(ReportLine(result.report, 6), Rejections(0, 0, 0, 0, 0, 1));
}

// The input is read with a point as decimal mark even when the decimal separator is a comma; that
// setting changes the CSV line and leaves the TXT line as it was.
TEST(PointRowsTest, DecimalSeparatorGoesOnlyToCsvAndThousandsSeparatorToTheReader) {
  const Lines lines = {"DATABASE", NameRow, "P1,700.5,300.125,-12.25,MEAS"};
  const TParseResult comma = Parse(lines, MeasOnly, {.decimalSeparator = ','});
  EXPECT_EQ(comma.txtLines[1], "P1 300.125 700.500 -12.250");
  EXPECT_EQ(comma.csvLines[1], "P1;300,125;700,500;-12,250");
  // A dash as grouping symbol makes the negative height unreadable.
  const TParseResult dash = Parse(lines, MeasOnly, {.thousandsSeparator = '-'});
  // The only row is rejected, so just the count line remains, with 0 in it.
  EXPECT_EQ(dash.txtLines, Lines{"0"});
  EXPECT_EQ(ReportLine(dash.report, 6), Rejections(0, 0, 0, 0, 0, 1));
}

// An ID as it stands in the input row, and the part of it that both the TXT and the CSV line must
// hold.
struct PointIdCase {
  std::string id;
  std::string kept;
};

class PointIdTest : public testing::TestWithParam<PointIdCase> {};

// The cut counts characters, so a Cyrillic ID keeps as much as a Latin one and no character is
// split; a byte that belongs to no character counts as one.
TEST_P(PointIdTest, KeepsItsFirstEightCharacters) {
  // The ID is pasted into a comma-separated row, so a case must not contain a comma, which would
  // shift the coordinates.
  const TParseResult result =
      Parse({"DATABASE", NameRow, GetParam().id + ",1,2,3,MEAS"}, MeasOnly, {});
  // This must be an ASSERT: the lines below index element 1, which does not exist if the row was
  // rejected.
  ASSERT_EQ(result.txtLines.size(), 2u);
  EXPECT_EQ(result.txtLines[1], GetParam().kept + " 2.000 1.000 3.000");
  EXPECT_EQ(result.csvLines[1], GetParam().kept + ";2.000;1.000;3.000");
}

// Точка12345 has 10 characters in 15 bytes and keeps 8 characters in 13 bytes. ABCDEF with a
// three-byte character is 7 characters in 9 bytes and stays whole, so a cut at 8 bytes would fail
// here. Of ten stray \x80 bytes eight remain.
INSTANTIATE_TEST_SUITE_P(
    Ids, PointIdTest,
    testing::Values(PointIdCase{"ABCDEFGH", "ABCDEFGH"}, PointIdCase{"ABCDEFGHIJ", "ABCDEFGH"},
                    PointIdCase{"Реп 5", "Реп 5"}, PointIdCase{"Реп.12", "Реп.12"},
                    PointIdCase{"Точка12345", "Точка123"}, PointIdCase{"AТочка", "AТочка"},
                    PointIdCase{"№12345678", "№1234567"}, PointIdCase{"ПунктАБВГ", "ПунктАБВ"},
                    PointIdCase{"ABCDEF\xE2\x82\xAC", "ABCDEF\xE2\x82\xAC"},
                    PointIdCase{"ABCDEFG\xF0\x9F\x93\x8D", "ABCDEFG\xF0\x9F\x93\x8D"},
                    PointIdCase{"ABCDEFGH\xE2\x82\xAC", "ABCDEFGH"},
                    PointIdCase{std::string(10, '\x80'), std::string(8, '\x80')},
                    PointIdCase{"A; B 1", "A; B 1"}));

}  // namespace
}  // namespace trevalo
