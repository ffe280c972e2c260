#include "engine/loaded_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trevalo {
namespace {

struct SplitCase {
  std::string text;
  std::vector<std::string> lines;
};

class SplitLinesTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitLinesTest, SplitsAtEveryKindOfBreak) {
  const SplitCase& c = GetParam();
  const std::vector<std::string_view> got = SplitLines(c.text);
  EXPECT_EQ(std::vector<std::string>(got.begin(), got.end()), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Breaks, SplitLinesTest,
    testing::Values(SplitCase{"", {}}, SplitCase{"a", {"a"}}, SplitCase{"a\r\nb\r\n", {"a", "b"}},
                    SplitCase{"a\nb", {"a", "b"}}, SplitCase{"a\rb\r", {"a", "b"}},
                    SplitCase{"a\n\rb", {"a", "", "b"}}, SplitCase{"\r\n", {""}},
                    SplitCase{"\r\n\r\n", {"", ""}}, SplitCase{"a\r\r\nb", {"a", "", "b"}},
                    SplitCase{std::string("a\0\tb\nc", 6), {std::string("a\0\tb", 4), "c"}}));

TEST(LoadedLinesTest, LinesStayValidWhenTheOwnerIsHeldByPointer) {
  auto loaded = std::make_unique<const TLoadedLines>("x\r\ny");
  const auto moved = std::move(loaded);
  ASSERT_EQ(moved->size(), 2u);
  EXPECT_EQ((*moved)[1], "y");
}

}  // namespace
}  // namespace trevalo
