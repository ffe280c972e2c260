// Hostile inputs through the whole engine, from the file's text to the two lists and the report:
// files that are empty, binary, in the wrong encoding, or absurdly long, wide or tall. Each ends
// in its report, and memory stays within a small multiple of the file's size.
#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/loaded_lines.h"
#include "engine/parse_table.h"
#include "tests/support/hostile_text.h"
#include "tests/support/report_line.h"

namespace trevalo {
namespace {

using testing_support::EveryByteValue;
using testing_support::Repeat;
using testing_support::ReportLine;
using testing_support::Utf16;

constexpr std::size_t Megabyte = 1024 * 1024;
constexpr std::string_view Header = "DATABASE\r\nPointID,East,North,Elevation,Class\r\n";
constexpr std::string_view NoDatabaseMessage =
    "В файле не найдена строка \"DATABASE\" — обработка невозможна.";

TParseResult ParseText(std::string text) {
  const TLoadedLines loaded(std::move(text));
  return ParseTable(loaded.lines(), TClassSelection{true, false}, TRegionalSettings{});
}

// /proc/self/status in kilobytes, or none where the kernel does not tell.
[[maybe_unused]] std::optional<std::size_t> StatusKilobytes(std::string_view key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(key)) return std::stoul(line.substr(key.size()));
  }
  return std::nullopt;
}

// How far resident memory rises above its level before `work` while it runs, in bytes; none
// where it cannot be measured. AddressSanitizer's shadow memory and quarantine make the figure
// meaningless, so sanitizer builds run the work without measuring it.
std::optional<std::size_t> PeakGrowth(const std::function<void()>& work) {
#if defined(__SANITIZE_ADDRESS__)
  work();
  return std::nullopt;
#else
  // Writing 5 resets the kernel's high-water mark to the current resident size.
  const bool reset = static_cast<bool>(std::ofstream("/proc/self/clear_refs") << "5");
  const std::optional<std::size_t> before = StatusKilobytes("VmRSS:");
  work();
  const std::optional<std::size_t> peak = StatusKilobytes("VmHWM:");
  if (!reset || !before || !peak) return std::nullopt;
  return (*peak - std::min(*peak, *before)) * 1024;
#endif
}

// Parses the text, which is in memory before the parse starts; while it runs, memory may grow
// by `extra` times the file's size and a fixed allowance for the lists and the report. A file of
// nothing but line breaks may take 4 more bytes for each (its line positions): 5 times the file
// in all. Any other file stays well within 2 times.
TParseResult ParseInBoundedMemory(std::string text, std::size_t extra = 1) {
  const std::size_t fileSize = text.size();
  std::optional<TParseResult> result;
  const std::optional<std::size_t> growth =
      PeakGrowth([&] { result = ParseText(std::move(text)); });
  if (growth) {
    EXPECT_LE(*growth, extra * fileSize + 64 * Megabyte) << "file of " << fileSize << " bytes";
  }
  return std::move(*result);
}

struct NoTableCase {
  const char* name;
  std::string text;
  std::string reportStart;
};

void PrintTo(const NoTableCase& c, std::ostream* os) {
  *os << c.name;
}

class NoTableTest : public testing::TestWithParam<NoTableCase> {};

TEST_P(NoTableTest, EndsInItsFailureReportWithEmptyLists) {
  const NoTableCase& c = GetParam();
  const TParseResult result = ParseText(c.text);
  EXPECT_TRUE(result.txtLines.empty());
  EXPECT_TRUE(result.csvLines.empty());
  EXPECT_EQ(result.messages, std::vector<std::string>{std::string(NoDatabaseMessage)});
  EXPECT_TRUE(result.report.starts_with(c.reportStart)) << result.report;
}

const std::string Table = std::string(Header) + "P1,1,2,3,MEAS\r\n";

INSTANTIATE_TEST_SUITE_P(
    HostileFiles, NoTableTest,
    testing::Values(
        NoTableCase{"Empty", "", "Всего строк в файле: 0. Строка \"DATABASE\" не найдена."},
        NoTableCase{"OnlyLineBreaks", Repeat("\r\n", 1000) + "\n\r",
                    "Всего строк в файле: 1002. Строка \"DATABASE\" не найдена."},
        NoTableCase{"EveryByteValue", EveryByteValue(), "Всего строк в файле: "},
        NoTableCase{"Utf16LittleEndianWithMark", "\xFF\xFE" + Utf16(Table, true),
                    "Всего строк в файле: "},
        NoTableCase{"Utf16LittleEndianWithoutMark", Utf16(Table, true), "Всего строк в файле: "},
        NoTableCase{"Utf16BigEndianWithMark", "\xFE\xFF" + Utf16(Table, false),
                    "Всего строк в файле: "}),
    [](const testing::TestParamInfo<NoTableCase>& info) { return info.param.name; });

TEST(HostileInputTest, FiftyMegabyteLineWithoutBreakHasNoTable) {
  const TParseResult result =
      ParseInBoundedMemory(Repeat("pointid,databas,12.5;", 50 * Megabyte / 21));
  EXPECT_TRUE(result.txtLines.empty());
  EXPECT_EQ(result.report, "Всего строк в файле: 1. Строка \"DATABASE\" не найдена.");
}

TEST(HostileInputTest, FiftyMegabyteDataRowIsQuotedOnlyInPart) {
  const TParseResult result = ParseInBoundedMemory(std::string(Header) + "P1,1,2,3,MEAS," +
                                                   std::string(50 * Megabyte, 'x'));
  ASSERT_EQ(result.txtLines.size(), 2u);
  EXPECT_EQ(result.txtLines[1], "P1 2.000 1.000 3.000");
  EXPECT_EQ(ReportLine(result.report, 7).size(),
            std::string_view("Первая строка данных: \"\".").size() + 300);
}

TEST(HostileInputTest, FiftyMegabyteRowOfEmptyFieldsStaysBounded) {
  const TParseResult result =
      ParseInBoundedMemory(std::string(Header) + "P1,1,2,3,MEAS" + std::string(50 * Megabyte, ','));
  EXPECT_EQ(result.txtLines.size(), 2u);
}

TEST(HostileInputTest, FortyMillionBareLineBreaksStayWithinFiveTimesTheFile) {
  for (const char* breaks : {"\n", "\r", "\n\r"}) {
    const TParseResult result =
        ParseInBoundedMemory(Repeat(breaks, 40'000'000 / std::string_view(breaks).size()), 4);
    EXPECT_TRUE(result.txtLines.empty()) << breaks;
  }
}

TEST(HostileInputTest, ReportOfARowOfManyEmptyFieldsStaysSmall) {
  const std::string row = "P1,1,2,3,MEAS" + std::string(Megabyte, ',');
  const TParseResult result = ParseText(std::string(Header) + row);
  ASSERT_EQ(result.txtLines.size(), 2u);
  EXPECT_LE(result.report.size(), 2 * row.size() + 4096);
}

TEST(HostileInputTest, TwoMillionEmptyLinesAreSkipped) {
  const TParseResult result =
      ParseInBoundedMemory(std::string(Header) + Repeat("\r\n", 2'000'000) + "P1,1,2,3,MEAS\r\n");
  ASSERT_EQ(result.txtLines.size(), 2u);
  EXPECT_EQ(ReportLine(result.report, 5), "Просмотрено строк данных: 1.");
}

// 99 995 filler columns, then the five names; `withClass` false leaves CLASS out.
std::string WideNameRow(bool withClass) {
  std::string row;
  for (int i = 0; i < 99'995; ++i)
    row += "F" + std::to_string(i) + ",";
  row += withClass ? "PointID,East,North,Elevation,Class" : "PointID,East,North,Elevation,Code";
  return row;
}

TEST(HostileInputTest, NameRowOfHundredThousandFieldsMapsItsLastColumns) {
  const std::string dataRow = Repeat("0,", 99'995) + "P1,1,2,3,MEAS";
  const TParseResult result = ParseText("DATABASE\r\n" + WideNameRow(true) + "\r\n" + dataRow);
  ASSERT_EQ(result.txtLines.size(), 2u);
  EXPECT_EQ(result.txtLines[1], "P1 2.000 1.000 3.000");
  EXPECT_EQ(ReportLine(result.report, 4),
            "Индексы полей: PointID=99995, East=99996, North=99997, Elevation=99998, "
            "CLASS=99999.");
}

TEST(HostileInputTest, NameRowOfHundredThousandFieldsWithoutClassIsQuotedIn120Bytes) {
  const std::string row = WideNameRow(false);
  const TParseResult result = ParseText("DATABASE\r\n" + row);
  EXPECT_TRUE(result.txtLines.empty());
  EXPECT_EQ(result.report,
            "Строка имён (строка 1): \"" + row.substr(0, 120) + "\". Не найдено имя: CLASS.");
}

struct LongNumberCase {
  const char* name;
  std::string elevation;
  bool accepted;
};

void PrintTo(const LongNumberCase& c, std::ostream* os) {
  *os << c.name;
}

class LongNumberTest : public testing::TestWithParam<LongNumberCase> {};

TEST_P(LongNumberTest, AcceptsAtMost255Bytes) {
  const LongNumberCase& c = GetParam();
  const TParseResult result = ParseText(std::string(Header) + "P1,1,2," + c.elevation + ",MEAS");
  ASSERT_FALSE(result.txtLines.empty());
  EXPECT_EQ(result.txtLines[0], c.accepted ? "1" : "0");
  if (c.accepted) {
    // A double holds some 16 digits; the rest of the integer part is what it rounds to.
    EXPECT_TRUE(result.txtLines[1].starts_with("P1 2.000 1.000 " + std::string(15, '7')))
        << result.txtLines[1];
    EXPECT_EQ(result.txtLines[1].size(), std::string_view("P1 2.000 1.000 .000").size() + 255);
  } else {
    EXPECT_TRUE(ReportLine(result.report, 6).ends_with("нечисловые значения — 1."));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Digits, LongNumberTest,
    testing::Values(LongNumberCase{"Digits255", std::string(255, '7'), true},
                    LongNumberCase{"Digits256", std::string(256, '7'), false},
                    LongNumberCase{"Digits255AmongBlanks", "\t" + std::string(255, '7') + "\t",
                                   true},
                    LongNumberCase{"Digits255GroupedBySpaces", Repeat("777 ", 85), true},
                    LongNumberCase{"Digits258GroupedBySpaces", Repeat("777 ", 86), false}),
    [](const testing::TestParamInfo<LongNumberCase>& info) { return info.param.name; });

}  // namespace
}  // namespace trevalo
