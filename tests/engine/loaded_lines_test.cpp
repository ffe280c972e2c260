#include "engine/loaded_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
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
  const TLoadedLines loaded(c.text);
  std::vector<std::string> got;
  for (std::size_t i = 0; i < loaded.size(); ++i)
    got.emplace_back(loaded[i]);
  EXPECT_EQ(got, c.lines);
  // The same through the list that the parse takes, and over a text that others own.
  const TLineIndex index(c.text);
  ASSERT_EQ(loaded.lines().size(), c.lines.size());
  ASSERT_EQ(index.size(), c.lines.size());
  for (std::size_t i = 0; i < c.lines.size(); ++i) {
    EXPECT_EQ(loaded.lines()[i], c.lines[i]);
    EXPECT_EQ(index[i], c.lines[i]);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Breaks, SplitLinesTest,
    testing::Values(SplitCase{"", {}}, SplitCase{"a", {"a"}}, SplitCase{"a\r\nb\r\n", {"a", "b"}},
                    SplitCase{"a\nb", {"a", "b"}}, SplitCase{"a\rb\r", {"a", "b"}},
                    SplitCase{"a\n\rb", {"a", "", "b"}}, SplitCase{"\r\n", {""}},
                    SplitCase{"\r\n\r\n", {"", ""}}, SplitCase{"a\r\r\nb", {"a", "", "b"}},
                    SplitCase{"\n\n\r\r", {"", "", "", ""}}, SplitCase{"\r\r\n", {"", ""}},
                    SplitCase{"ab\r\ncd\n\r\nef\r", {"ab", "cd", "", "ef"}},
                    SplitCase{std::string("a\0\tb\nc", 6), {std::string("a\0\tb", 4), "c"}}));

// The lines of random texts of few kinds of bytes, against the splitting rules read as written,
// the text indexed whole and cut into stretches.
TEST(LoadedLinesTest, RandomTextsSplitByTheRules) {
  std::mt19937 random(9);
  const char bytes[] = {'\r', '\n', 'a', '\0'};
  std::uniform_int_distribution<std::size_t> pick(0, 3);
  std::uniform_int_distribution<int> length(0, 40);
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    for (int n = length(random); n > 0; --n)
      text += bytes[pick(random)];
    std::vector<std::string> expected;
    for (std::size_t pos = 0; pos < text.size();) {
      const std::size_t end = std::min(text.find_first_of("\r\n", pos), text.size());
      expected.push_back(text.substr(pos, end - pos));
      pos = end;
      if (pos < text.size() && text[pos] == '\r') ++pos;
      if (pos < text.size() && text[pos] == '\n') ++pos;
    }
    // Cut texts start threads: the first few hundred texts are enough for the cuts.
    for (const std::size_t parts : {1, 2, 3, 9}) {
      if (parts > 1 && round >= 500) break;
      const TLineIndex index(text, parts);
      ASSERT_EQ(index.size(), expected.size()) << testing::PrintToString(text) << parts;
      for (std::size_t i = 0; i < expected.size(); ++i)
        ASSERT_EQ(index[i], expected[i]) << testing::PrintToString(text) << parts;
    }
  }
}

// A text of several MiB is indexed in stretches on threads of their own, into what one pass
// gives, whichever break ends the lines next to the cuts.
TEST(LoadedLinesTest, LargeTextIndexedInStretchesAsInOnePass) {
  std::mt19937 random(4);
  const char* const breaks[] = {"\r\n", "\n", "\r", "\n\r", ""};
  std::uniform_int_distribution<std::size_t> pickBreak(0, 4);
  std::uniform_int_distribution<std::size_t> length(0, 120);
  std::string text;
  while (text.size() < (std::size_t{6} << 20)) {
    text.append(length(random), 'x');
    text += breaks[pickBreak(random)];
  }
  const TLineIndex whole(text, 1);
  for (const std::size_t parts : {std::size_t{2}, std::size_t{3}, std::size_t{7}}) {
    const TLineIndex cut(text, parts);
    ASSERT_EQ(cut.size(), whole.size()) << parts;
    for (std::size_t i = 0; i < whole.size(); ++i)
      ASSERT_EQ(cut[i].data(), whole[i].data()) << parts << " " << i;
    EXPECT_EQ(cut[cut.size() - 1], whole[whole.size() - 1]);
  }
}

TEST(LoadedLinesTest, LinesStayValidWhenTheOwnerIsHeldByPointer) {
  auto loaded = std::make_unique<const TLoadedLines>("x\r\ny");
  const auto moved = std::move(loaded);
  ASSERT_EQ(moved->size(), 2u);
  EXPECT_EQ((*moved)[1], "y");
}

}  // namespace
}  // namespace trevalo
