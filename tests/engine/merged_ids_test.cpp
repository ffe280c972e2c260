#include "engine/merged_ids.h"

#include <gtest/gtest.h>

#include <vector>

namespace trevalo {
namespace {

TEST(MergedIdLinesTest, CountsEveryLineOfAGroupThatACutMadeEqual) {
  const TListedPointId cut{"Точка123", true};
  const TListedPointId whole{"Точка123", false};
  const TListedPointId other{"P1", false};
  const struct {
    std::vector<TListedPointId> ids;
    std::size_t merged;
  } cases[] = {
      {{}, 0},
      {{cut}, 0},                // cut, but alone
      {{cut, other, cut}, 2},    // «Точка12345» and «Точка12346»
      {{cut, whole}, 2},         // «Точка12345» and «Точка123»
      {{whole, whole}, 0},       // equal in the file already
      {{whole, whole, cut}, 3},  // the cut joins a group: all of it counts
      {{other, other, cut, cut, {"Реп.1234", true}}, 2},  // only the group with a cut ID
      {{cut, cut, {"ABCDEFGH", true}, {"ABCDEFGH", false}, other}, 4},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MergedIdLines(c.ids), c.merged) << c.ids.size();
}

}  // namespace
}  // namespace trevalo
