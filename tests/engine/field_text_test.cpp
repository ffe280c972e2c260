#include "engine/field_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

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
      {"P\xE2\x80\x98"
       "1\xE2\x80\x99",
       "P1"},  // ‘ ’
      {"\xE2\x80\x9C"
       "A\xE2\x80\x9D",
       "A"},  // “ ”
      {"\xC2\xAB"
       "A12\xC2\xBB",
       "A12"},  // « »
      {"P\"1", "P1"},
      {"\t\"\"\t", ""},
      {"\xD0\xA1\xD1\x82\xD0\xBE\xD0\xBB\xD0\xB1 1",  // Столб 1: л is D0 BB
       "\xD0\xA1\xD1\x82\xD0\xBE\xD0\xBB\xD0\xB1 1"},
      {"\xE2\x80\x9A"
       "A\xE2\x80\x9E",
       "\xE2\x80\x9A"
       "A\xE2\x80\x9E"},           // ‚ „ are no marks
      {"\xC2 \xAB", "\xC2 \xAB"},  // bytes of a mark, not the mark
      {"\xE2\x80", "\xE2\x80"},    // a mark cut off at the end
      {" \xC2\xAB \t", ""},
      {"a \" b", "a  b"},  // inner blanks stay
  };
  for (const CleanCase& c : cases)
    EXPECT_EQ(CleanField(c.text), c.expected) << c.text;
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
                    SplitCase{"\xC2\xAB"
                              "a,b\xC2\xBB",
                              {"a", "b"}},
                    SplitCase{",,", {"", "", ""}},
                    SplitCase{"\"a\"\"", {"a"}},  // doubled quote, then the line ends inside
                    SplitCase{"1, \"P1\" ,6543210.123,\t4321098.765 ,\"MEAS\"",
                              {"1", "P1", "6543210.123", "4321098.765", "MEAS"}},
                    SplitCase{"\"\"\"a\"\"\",\" b \"", {"a", "b"}}));

TEST(FieldTextTest, ReusedFieldListAllocatesNothingOnceWarm) {
  const std::string lines[] = {
      "12, \"P12\", 6543210.123, 4321098.765, 123.456, \"MEAS\"",
      "3,\"a\"\"b\",\"x,y\",,, \xC2\xAB"
      "FIX\xC2\xBB",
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
