#include "engine/field_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "engine/text.h"
#include "tests/support/field_rules.h"

namespace {
std::size_t allocations = 0;  // counted for the reuse test below
}  // namespace

// Out of line, so that the compiler sees new paired with delete rather than with free.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
  std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace trevalo {
namespace {

using testing_support::CleanFieldByItsSteps;
using testing_support::SplitByTheRules;

struct CleanCase {
  std::string text;
  std::string expected;
};

TEST(FieldTextTest, CleanFieldTrimsAndDropsWholeQuotationMarks) {
  const CleanCase cases[] = {
      {"  \"P 1\"  ", "P 1"},
      {"\" P1 \"", "P1"},
      {"P‘1’", "P1"},
      {"“A”", "A"},
      {"«A12»", "A12"},
      {"P\"1", "P1"},
      {"\t\"\"\t", ""},
      {"Столб 1", "Столб 1"},      // л is D0 BB, the last byte of »
      {"‚A„", "‚A„"},              // low quotation marks are not removed
      {"\xC2 \xAB", "\xC2 \xAB"},  // the bytes of « apart are not the mark
      {"\xE2\x80", "\xE2\x80"},    // a mark cut off at the end
      {" « \t", ""},
      {"a \" b", "a  b"},  // inner blanks stay
      // Bytes that meet only once a mark between them is gone were no mark of the field.
      {"\xE2\"\x80\x98", "\xE2\x80\x98"},
      {"P\xE2\x80\"\"\x98", "P\xE2\x80\x98"},
      {"\xE2\x80\xE2\x80\x98\x99", "\xE2\x80\x99"},
  };
  for (const CleanCase& c : cases) {
    EXPECT_EQ(CleanField(c.text), c.expected) << c.text;
  }
}

TEST(FieldTextTest, CleanFieldFollowsItsStepsOnRandomTexts) {
  using namespace std::string_view_literals;
  const std::string_view pieces[] = {
      " ", "\t", "\0"sv, "a",    "1",    "\"",   "‘",   "”",
      "«", "»",  "л",    "\xC2", "\xE2", "\x80", "\xAB"};  // lone bytes of marks
  std::mt19937 random(11);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
  std::uniform_int_distribution<int> length(0, 12);
  for (int round = 0; round < 50000; ++round) {
    std::string text;
    for (int n = length(random); n > 0; --n) {
      text += pieces[pick(random)];
    }
    ASSERT_EQ(CleanField(text), CleanFieldByItsSteps(text)) << text;
    // The same cleaning for a field that is not the first, whose text the list may show in place.
    const std::string line = "x," + text;
    TFieldList fields;
    SplitCsvLine(line, fields);
    if (text.find_first_of("\",") == std::string::npos) {
      ASSERT_EQ(fields[1], CleanFieldByItsSteps(text)) << text;
    }
  }
}

struct SplitCase {
  std::string line;
  std::vector<std::string> fields;
};

class SplitCsvLineTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitCsvLineTest, SplitsAtCommasOutsideQuotes) {
  const SplitCase& c = GetParam();
  EXPECT_EQ(SplitCsvLine(c.line), c.fields);
  TFieldList reused;
  SplitCsvLine("left, over,\"from\", an earlier, line", reused);
  SplitCsvLine(c.line, reused);
  ASSERT_EQ(reused.size(), c.fields.size());
  for (std::size_t i = 0; i < reused.size(); ++i)
    EXPECT_EQ(reused[i], c.fields[i]);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SplitCsvLineTest,
    testing::Values(SplitCase{"", {""}}, SplitCase{"a,b", {"a", "b"}}, SplitCase{"a,", {"a", ""}},
                    SplitCase{",a", {"", "a"}}, SplitCase{" a , b ", {"a", "b"}},
                    SplitCase{"\"a,b\",c", {"a,b", "c"}}, SplitCase{"\"a\"\"b\",c", {"ab", "c"}},
                    SplitCase{"ab\"c,d\"e,f", {"abc,de", "f"}},
                    SplitCase{"\"abc,d", {"abc,d"}},  // quote never closed
                    SplitCase{"\"\"", {""}}, SplitCase{"\"", {""}},
                    SplitCase{"«a,b»", {"a", "b"}},  // typographic marks do not protect
                    SplitCase{",,", {"", "", ""}},
                    SplitCase{"\"a\"\"", {"a"}},  // doubled quote, then the line ends inside
                    SplitCase{"1, \"P1\" ,6543210.123,\t4321098.765 ,\"MEAS\"",
                              {"1", "P1", "6543210.123", "4321098.765", "MEAS"}},
                    SplitCase{"\"\"\"a\"\"\",\" b \"", {"a", "b"}}));

// Random lines of the bytes that matter to the splitter, against the rules read as written.
// Runs of plain bytes of every length put quotes, commas and marks on every place of the eight
// bytes the splitter looks at at once, and near a line's end; every limit of kept fields is
// tried.
TEST(FieldTextTest, SplitCsvLineFollowsTheRulesOnRandomLines) {
  using namespace std::string_view_literals;
  const std::string_view pieces[] = {" ",    "\t",
                                     "\0"sv, "\x1F",
                                     "\x20", "\r",
                                     "\n",   "a",
                                     "1",    "123456789",
                                     ",",    ",",
                                     "\"",   "\"\"",
                                     "‘",    "’",
                                     "“",    "”",
                                     "«",    "»",
                                     "л",    "€",
                                     "—",    "\xC2",
                                     "\xE2", "\x80",
                                     "\xAB", "\xBB",
                                     "\x98", "\xE2\x80",
                                     "\xC3", "ß",
                                     "\xFF", "abcdefghijklmnop"};
  std::mt19937 random(17);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
  std::uniform_int_distribution<int> length(0, 24);
  TFieldList fields;
  for (int round = 0; round < 100000; ++round) {
    std::string line;
    for (int n = length(random); n > 0; --n) {
      line += pieces[pick(random)];
    }
    const std::vector<std::string> expected = SplitByTheRules(line);
    SplitCsvLine(line, fields);
    ASSERT_EQ(fields.size(), expected.size()) << testing::PrintToString(line);
    ASSERT_EQ(fields.kept(), expected.size()) << testing::PrintToString(line);
    for (std::size_t i = 0; i < expected.size(); ++i)
      ASSERT_EQ(fields[i], expected[i]) << testing::PrintToString(line);
    const std::size_t keep = random() % (expected.size() + 1);
    SplitCsvLine(line, fields, keep);
    ASSERT_EQ(fields.size(), expected.size()) << testing::PrintToString(line);
    ASSERT_EQ(fields.kept(), keep) << testing::PrintToString(line);
    for (std::size_t i = 0; i < keep; ++i)
      ASSERT_EQ(fields[i], expected[i]) << testing::PrintToString(line);
  }
}

// Each byte sequence that stops the scan, or looks as if it might, at every place of the eight
// bytes looked at at once: inside a plain field, inside quotes, and cut off by the line's end.
TEST(FieldTextTest, SplitCsvLineFollowsTheRulesAtEveryPlaceOfAWord) {
  const std::string_view tricky[] = {",",
                                     "\"",
                                     "\"\"",
                                     "«",
                                     "»",
                                     "‘",
                                     "”",
                                     "\xC2",
                                     "\xC2\xAC",
                                     "\xE2\x80",
                                     "\xE2\x81\x9C",
                                     "\xE3",
                                     "\xE2\x80\x9D\"",
                                     " \t",
                                     "\x80\xAB"};
  const std::string_view frames[][2] = {{"", ""}, {"\"", "\""}, {"1,\"", ""}, {" ", ",z"}};
  TFieldList fields;
  for (const std::string_view piece : tricky) {
    for (const auto& frame : frames) {
      for (std::size_t before = 0; before <= 17; ++before) {
        for (std::size_t after = 0; after <= 9; ++after) {
          std::string line(frame[0]);
          line.append(before, 'a').append(piece).append(after, 'b').append(frame[1]);
          const std::vector<std::string> expected = SplitByTheRules(line);
          SplitCsvLine(line, fields);
          ASSERT_EQ(fields.size(), expected.size()) << testing::PrintToString(line);
          for (std::size_t i = 0; i < expected.size(); ++i)
            ASSERT_EQ(fields[i], expected[i]) << testing::PrintToString(line);
        }
      }
    }
  }
}

TEST(FieldTextTest, ReusedFieldListAllocatesNothingOnceWarm) {
  const std::string lines[] = {
      "12, \"P12\", 6543210.123, 4321098.765, 123.456, \"MEAS\"",
      "3,\"a\"\"b\",\"x,y\",,, «FIX»",
      "",
  };
  TFieldList fields;
  SplitCsvLine(lines[0], fields);
  SplitCsvLine(lines[1], fields);
  const std::size_t before = allocations;
  std::size_t total = 0;
  for (int round = 0; round < 1000; ++round) {
    for (const std::string& line : lines) {
      SplitCsvLine(line, fields);
      total += fields.size();
    }
  }
  EXPECT_EQ(allocations, before);
  EXPECT_EQ(total, 1000u * (6 + 6 + 1));
}

}  // namespace
}  // namespace trevalo
