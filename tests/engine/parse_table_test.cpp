#include "engine/parse_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/column_map.h"
#include "engine/loaded_lines.h"
#include "tests/support/report_line.h"

namespace trevalo {
namespace {

using Lines = std::vector<std::string>;
using testing_support::ReportLine;

constexpr TClassSelection MeasOnly{.meas = true, .fix = false};
constexpr TClassSelection FixOnly{.meas = false, .fix = true};
constexpr TClassSelection Both{.meas = true, .fix = true};

TParseResult Parse(const Lines& lines, TClassSelection classes = MeasOnly,
                   TRegionalSettings regional = {}) {
  const std::vector<std::string_view> views(lines.begin(), lines.end());
  return ParseTable(views, classes, regional);
}

std::string Rejections(int noId, int fix, int meas, int empty, int shortRows, int nonNumeric) {
  std::ostringstream text;
  text << "Отбраковано: без PointID — " << noId << ", пропущено FIX (не выбран) — " << fix
       << ", пропущено MEAS (не выбран) — " << meas << ", пустые поля — " << empty
       << ", короткие строки — " << shortRows << ", нечисловые значения — " << nonNumeric << ".";
  return text.str();
}

const std::string NameRow = "PointID,East,North,Elevation,Class";

// --- Column mapping ---------------------------------------------------------------------------

struct MappingCase {
  std::string nameRow;
  std::optional<TFieldIndex> index;
};

class MapColumnsTest : public testing::TestWithParam<MappingCase> {};

TEST_P(MapColumnsTest, MapsEachColumnToItsField) {
  EXPECT_EQ(MapColumns(GetParam().nameRow), GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(
    NameRows, MapColumnsTest,
    testing::Values(
        MappingCase{"PointID,East,North,Elevation,Class", TFieldIndex{0, 1, 2, 3, 4}},
        MappingCase{"Nr,Class,Elevation,North,East,PointID,Code", TFieldIndex{5, 4, 3, 2, 1}},
        MappingCase{"PointID, East [m], North [m], Elevation [m], CLASS",
                    TFieldIndex{0, 1, 2, 3, 4}},
        MappingCase{"Eastern,East,North,Elevation,Class,PointID", TFieldIndex{5, 1, 2, 3, 4}},
        MappingCase{"PointID,Eastern,East (m),North,Elevation,Class", TFieldIndex{0, 1, 3, 4, 5}},
        MappingCase{"PointID,East North,Elevation,Class", TFieldIndex{0, 1, 1, 2, 3}},
        MappingCase{"PointID,East,North,Elevation", std::nullopt},
        MappingCase{"pointid,east,north,elevation,cla\xC3\x9F", TFieldIndex{0, 1, 2, 3, 4}},
        MappingCase{"\"PointID\",\" East \",\"North\",\"Elevation\",\"Class\"",
                    TFieldIndex{0, 1, 2, 3, 4}},
        MappingCase{"PointID,\"North,East\",Elevation,Class", TFieldIndex{0, 1, 1, 2, 3}},
        MappingCase{"PointID East North Elevation Class", TFieldIndex{0, 0, 0, 0, 0}}));

// --- Locating the table -----------------------------------------------------------------------

struct LocateCase {
  std::string what;
  Lines lines;
  std::string report;   // when found: its line saying where; otherwise the whole report
  std::string message;  // empty when the table is found
};

// The report line of a table found at these lines.
std::string Found(int databaseRow, int nameRow) {
  return "DATABASE — строка " + std::to_string(databaseRow) + ", строка имён — строка " +
         std::to_string(nameRow) + " (нумерация с 0).";
}

const std::string NoDatabase = "В файле не найдена строка \"DATABASE\" — обработка невозможна.";
const std::string NoNameRow = "Не найдена строка с именами столбцов.";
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
  const bool found = c.message.empty();
  EXPECT_EQ(found ? ReportLine(result.report, 3) : result.report, c.report);
  EXPECT_EQ(result.messages, found ? Lines{} : Lines{c.message});
  EXPECT_EQ(result.txtLines, found ? Lines{"0"} : Lines{});
  EXPECT_EQ(result.csvLines, found ? Lines{"0"} : Lines{});
}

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
  ASSERT_EQ(head.size(), 119u);
  const TParseResult result = Parse({"DATABASE", head + "Жжж"});
  EXPECT_EQ(result.report, "Строка имён (строка 1): \"" + head + "\xD0\". Не найдено имя: CLASS.");
}

// --- Converting the rows ----------------------------------------------------------------------

const Lines SixLines = {"HEADER",
                        "DATABASE",
                        "POINTS(PointNo, PointID, East, North, Elevation, Code, CLASS)",
                        "1, A1, 1000.5, 2000.25, 100.125, X, MEAS;",
                        "2, F1, 1500, 2500, 150, X, FIX;",
                        "THEMINFO"};

TEST(ParseTableTest, ConvertsTheSmallCompleteFile) {
  const TParseResult result = Parse(SixLines, MeasOnly, {.decimalSeparator = ','});
  EXPECT_EQ(result.txtLines, (Lines{"1", "A1 2000.250 1000.500 100.125"}));
  EXPECT_EQ(result.csvLines, (Lines{"1", "A1;2000,250;1000,500;100,125"}));
  EXPECT_TRUE(result.messages.empty());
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

TEST(ParseTableTest, ReportNamesTheSelectedClasses) {
  EXPECT_EQ(ReportLine(Parse(SixLines, Both).report, 2), "Экспортируются классы: MEAS и FIX.");
  EXPECT_EQ(ReportLine(Parse(SixLines, FixOnly).report, 2), "Экспортируются классы: только FIX.");
}

TEST(ParseTableTest, ConvertsARealisticSurveyFile) {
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
  EXPECT_EQ(ReportLine(measOnly.report, 6), Rejections(1, 2, 0, 1, 2, 0));
}

// Which counter one data row ends in, under the name row PointID,East,North,Elevation,Class.
enum class Verdict { Accepted, NoPointId, SkippedFix, SkippedMeas, EmptyField, Short, NonNumeric };

struct RowCase {
  std::string row;
  TClassSelection classes;
  Verdict verdict;
};

class RowFilterTest : public testing::TestWithParam<RowCase> {};

TEST_P(RowFilterTest, CountsARowInOneCounterAtMost) {
  const RowCase& c = GetParam();
  const TParseResult result = Parse({"DATABASE", NameRow, c.row}, c.classes);
  const auto is = [&](Verdict v) { return c.verdict == v ? 1 : 0; };
  EXPECT_EQ(ReportLine(result.report, 6),
            Rejections(is(Verdict::NoPointId), is(Verdict::SkippedFix), is(Verdict::SkippedMeas),
                       is(Verdict::EmptyField), is(Verdict::Short), is(Verdict::NonNumeric)));
  EXPECT_EQ(result.txtLines.size(), c.verdict == Verdict::Accepted ? 2u : 1u);
}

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

TEST(ParseTableTest, OnlyThemInfoEndsTheRowsAndBlankRowsAreNotCounted) {
  const TParseResult result = Parse({"DATABASE", NameRow, "  \t ", "A1,1,2,3,MEAS", "\x01\x1F", "",
                                     "A2,4,5,6,MEAS", "END Theminfoblock", "A3,7,8,9,MEAS"});
  EXPECT_EQ(result.txtLines, (Lines{"2", "A1 2.000 1.000 3.000", "A2 5.000 4.000 6.000"}));
  EXPECT_EQ(ReportLine(result.report, 5), "Просмотрено строк данных: 2.");
}

TEST(ParseTableTest, FirstRowIsShownEvenWhenRejected) {
  const TParseResult result = Parse({"DATABASE", NameRow, "\tA1,1,2", "A2,4,5,6,MEAS"});
  EXPECT_EQ(ReportLine(result.report, 7), "Первая строка данных: \"\tA1,1,2\".");
  EXPECT_EQ(ReportLine(result.report, 8), "Разбор первой строки: [0]='A1' | [1]='1' | [2]='2'");
}

TEST(ParseTableTest, ReportShowsTheFieldsTheRowsAreMadeOf) {
  // Under UTF-8 a quote between the bytes E2 80 and 98 is removed, and the three bytes stay.
  const TParseResult result = Parse({"DATABASE", NameRow, "\"P\xE2\x80\"\"\x98\",1,2,3,MEAS"});
  EXPECT_EQ(result.txtLines, (Lines{"1", "P\xE2\x80\x98 2.000 1.000 3.000"}));
  EXPECT_EQ(ReportLine(result.report, 8),
            "Разбор первой строки: [0]='P\xE2\x80\x98' | [1]='1' | [2]='2' | [3]='3' | [4]='MEAS'");
}

TEST(ParseTableTest, FirstDataLineKeepsAtMost300Bytes) {
  const std::string longRow = "A1,1,2,3,MEAS," + std::string(400, 'z');
  const TParseResult result = Parse({"DATABASE", NameRow, longRow});
  EXPECT_EQ(ReportLine(result.report, 7),
            "Первая строка данных: \"" + longRow.substr(0, 300) + "\".");
}

TEST(ParseTableTest, FirstRowParseOfAHugeRowKeeps1000BytesOfWholeCharacters) {
  const std::string prefix = "Разбор первой строки: ";
  const TParseResult wide =
      Parse({"DATABASE", NameRow, "P1,1,2,3,MEAS" + std::string(100000, ',')});
  const std::string wideParse = ReportLine(wide.report, 8).substr(prefix.size());
  EXPECT_EQ(wideParse.size(), 1000 + std::string_view("…").size());
  EXPECT_TRUE(
      wideParse.starts_with("[0]='P1' | [1]='1' | [2]='2' | [3]='3' | [4]='MEAS' | [5]=''"));
  EXPECT_TRUE(wideParse.ends_with("…"));

  std::string longId;
  for (int i = 0; i < 600; ++i)
    longId += "Ж";
  const TParseResult cyrillic = Parse({"DATABASE", NameRow, longId + ",1,2,3,MEAS"});
  std::string expected = prefix + "[0]='";
  for (int i = 0; i < 497; ++i)
    expected += "Ж";
  EXPECT_EQ(ReportLine(cyrillic.report, 8), expected + "…");
}

TEST(ParseTableTest, NameRowAsLastLineGivesAnEmptyPass) {
  const TParseResult result = Parse({"DATABASE", NameRow});
  EXPECT_EQ(result.txtLines, Lines{"0"});
  EXPECT_EQ(result.csvLines, Lines{"0"});
  EXPECT_EQ(ReportLine(result.report, 5), "Просмотрено строк данных: 0.");
  EXPECT_EQ(ReportLine(result.report, 7), "Первая строка данных: \"\".");
  EXPECT_TRUE(result.report.ends_with("\r\nРазбор первой строки: "));
  EXPECT_TRUE(result.messages.empty());
}

TEST(ParseTableTest, SingleFieldNameRowReadsEachRowAsOneNumber) {
  const TParseResult result =
      Parse({"DATABASE", "PointID East North Elevation Class", "12.5", "A1 1 2 3"});
  EXPECT_EQ(result.txtLines, (Lines{"1", "12.5 12.500 12.500 12.500"}));
  EXPECT_EQ(ReportLine(result.report, 6), Rejections(0, 0, 0, 0, 0, 1));
}

TEST(ParseTableTest, DecimalSeparatorGoesOnlyToCsvAndThousandsSeparatorToTheReader) {
  const Lines lines = {"DATABASE", NameRow, "P1,700.5,300.125,-12.25,MEAS"};
  const TParseResult comma = Parse(lines, MeasOnly, {.decimalSeparator = ','});
  EXPECT_EQ(comma.txtLines[1], "P1 300.125 700.500 -12.250");
  EXPECT_EQ(comma.csvLines[1], "P1;300,125;700,500;-12,250");
  // A dash as grouping symbol makes the negative height unreadable.
  const TParseResult dash = Parse(lines, MeasOnly, {.thousandsSeparator = '-'});
  EXPECT_EQ(dash.txtLines, Lines{"0"});
  EXPECT_EQ(ReportLine(dash.report, 6), Rejections(0, 0, 0, 0, 0, 1));
}

struct PointIdCase {
  std::string id;
  std::string kept;
};

class PointIdTest : public testing::TestWithParam<PointIdCase> {};

// The cut counts characters, so a Cyrillic ID keeps as much as a Latin one and no character is
// split; a byte that belongs to no character counts as one.
TEST_P(PointIdTest, KeepsItsFirstEightCharacters) {
  const TParseResult result =
      Parse({"DATABASE", NameRow, GetParam().id + ",1,2,3,MEAS"}, MeasOnly, {});
  ASSERT_EQ(result.txtLines.size(), 2u);
  EXPECT_EQ(result.txtLines[1], GetParam().kept + " 2.000 1.000 3.000");
  EXPECT_EQ(result.csvLines[1], GetParam().kept + ";2.000;1.000;3.000");
}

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

// Data rows P1 .. Pn with a MEAS class, after a minimal table start.
Lines TableWithRows(int rows) {
  Lines lines = {"DATABASE", NameRow};
  for (int i = 1; i <= rows; ++i) {
    lines.push_back("P" + std::to_string(i) + "," + std::to_string(i) + ",1,2,MEAS");
  }
  return lines;
}

TEST(RowCapTest, ExactlyTenThousandRowsPassWithoutMessage) {
  const TParseResult result = Parse(TableWithRows(MaxDataRows));
  ASSERT_EQ(result.txtLines.size(), 10001u);
  EXPECT_EQ(result.txtLines.front(), "10000");
  EXPECT_EQ(result.csvLines.size(), 10001u);
  EXPECT_EQ(result.txtLines.back(), "P10000 1.000 10000.000 2.000");
  EXPECT_TRUE(result.messages.empty());
  EXPECT_FALSE(result.rowCapReached);
}

TEST(RowCapTest, CapStopsAtTenThousandAndSaysSoOnce) {
  Lines lines = TableWithRows(MaxDataRows + 1);
  lines.push_back("A,B");  // after the cap: never examined
  const TParseResult result = Parse(lines);
  const TParseResult exact = Parse(TableWithRows(MaxDataRows));
  EXPECT_EQ(result.txtLines, exact.txtLines);
  EXPECT_EQ(result.csvLines, exact.csvLines);
  EXPECT_EQ(ReportLine(result.report, 5), "Просмотрено строк данных: 10001.");
  EXPECT_EQ(ReportLine(result.report, 6), Rejections(0, 0, 0, 0, 0, 0));
  EXPECT_EQ(result.messages,
            Lines{"Данных больше 10000 строк. Обработка остановлена. Разбейте задачу на части, "
                  "удовлетворяющие этому условию."});
  EXPECT_TRUE(result.rowCapReached);
}

const std::string CapMessage =
    "Данных больше 10000 строк. Обработка остановлена. Разбейте задачу на части, "
    "удовлетворяющие этому условию.";

std::string MergedMessage(int lines) {
  return "Внимание: после обрезки номеров точек до 8 знаков совпали номера у " +
         std::to_string(lines) + " строк данных.";
}

TEST(MergedIdsTest, CutIdsThatBecameEqualAreToldAfterTheRowCap) {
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
  const TParseResult result =
      Parse({"DATABASE", NameRow, "Реп.12,1,2,3,MEAS", "Реп.12,4,5,6,MEAS", "ABCDEFGH,1,2,3,MEAS",
             "ABCDEFGH,1,2,3,MEAS", "Точка12345,1,2,3,MEAS"});
  EXPECT_EQ(result.txtLines.size(), 6u);
  EXPECT_TRUE(result.messages.empty());
  EXPECT_FALSE(result.rowCapReached);
}

}  // namespace
}  // namespace trevalo
