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

// CleanField as its three steps read: trim, remove the marks standing in the text in one pass
// from its start, trim again. No mark's first byte (", C2, E2) can continue a character, so a
// mark's bytes found at a place the pass reaches are that character.
std::string CleanFieldByItsSteps(std::string_view text) {
  const std::string_view marks[] = {"\"", "‘", "’", "“", "”", "«", "»"};
  const std::string_view kept = TrimBlanks(text);
  std::string rest;
  for (std::size_t i = 0; i < kept.size();) {
    const auto mark = std::find_if(std::begin(marks), std::end(marks), [&](std::string_view m) {
      return kept.substr(i).starts_with(m);
    });
    if (mark == std::end(marks)) rest += kept[i];
    i += mark == std::end(marks) ? 1 : mark->size();
  }
  return std::string(TrimBlanks(rest));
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
    TFieldList fields;
    SplitCsvLine("x," + text, fields);  // the same cleaning, for a field that is not the first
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
  reused.push_back("left over");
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

// The splitting rules read byte by byte, as written, for the random comparison below.
std::vector<std::string> SplitByTheRules(std::string_view line) {
  std::vector<std::string> fields;
  std::string field;
  bool inQuotes = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (!inQuotes && c == '"') {
      inQuotes = true;
    } else if (!inQuotes && c == ',') {
      fields.push_back(CleanFieldByItsSteps(field));
      field.clear();
    } else if (inQuotes && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
      field += '"';
      ++i;
    } else if (inQuotes && c == '"') {
      inQuotes = false;
    } else {
      field += c;
    }
  }
  fields.push_back(CleanFieldByItsSteps(field));
  return fields;
}

TEST(FieldTextTest, SplitCsvLineFollowsTheRulesOnRandomLines) {
  using namespace std::string_view_literals;
  const std::string_view pieces[] = {" ", "\t", "a", "1",    ",",    ",",    "\"",  "\"\"",
                                     "‘", "»",  "л", "\xC2", "\xE2", "\x80", "\0"sv};
  std::mt19937 random(17);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
  std::uniform_int_distribution<int> length(0, 16);
  TFieldList fields;
  for (int round = 0; round < 50000; ++round) {
    std::string line;
    for (int n = length(random); n > 0; --n) {
      line += pieces[pick(random)];
    }
    const std::vector<std::string> expected = SplitByTheRules(line);
    SplitCsvLine(line, fields);
    ASSERT_EQ(fields.size(), expected.size()) << line;
    for (std::size_t i = 0; i < expected.size(); ++i)
      ASSERT_EQ(fields[i], expected[i]) << line;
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
