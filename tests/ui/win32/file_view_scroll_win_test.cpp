// Where the file view's columns stand in pixels, and how far it scrolls to follow the cursor or
// the wheel.
#include "ui/win32/file_view_scroll.h"

#include <gtest/gtest.h>

namespace trevalo::win {
namespace {

constexpr TColumnPixels Pixels{8, 3};

TEST(FileViewScrollTest, ColumnsInSightAreThoseThatMeetTheView) {
  const struct {
    int scroll, width;
    std::size_t first, last;
  } cases[] = {
      {0, 100, 0, 13},  // column 12 is cut at the right edge
      {3, 96, 0, 12},   // exactly columns 0 to 11
      {4, 96, 0, 13},   // column 0 cut at the left edge, 12 at the right
      {11, 8, 1, 2},    // one whole column
      {803, 0, 100, 100},
  };
  for (const auto& c : cases) {
    const TColumnSpan span = ColumnsInSight(c.scroll, c.width, Pixels);
    EXPECT_EQ(span.first, c.first) << c.scroll << " " << c.width;
    EXPECT_EQ(span.last, c.last) << c.scroll << " " << c.width;
  }
}

TEST(FileViewScrollTest, TheListCountsPixelsOfOrdinaryLinesAndColumnsOfHugeOnes) {
  EXPECT_EQ(ContentWidth(0, Pixels), 7);
  EXPECT_EQ(ContentWidth(10, Pixels), 3 + 80 + 1 + 3);
  const TListSideways narrow = ListSideways(10, Pixels, 500, 520);
  EXPECT_EQ(narrow.width, 500) << "as wide as the view at least";
  EXPECT_EQ(narrow.step, 1);
  const TListSideways wide = ListSideways(100'000, Pixels, 500, 520);
  EXPECT_EQ(wide.width, ContentWidth(100'000, Pixels));
  EXPECT_EQ(wide.step, 1);
  // A 16 MiB line of tabs has 128 Mi columns: more pixels than an int counts, but every column
  // is a step of the list's position, and the last step shows the content's end.
  constexpr std::size_t Columns = std::size_t{128} << 20;
  constexpr TColumnPixels Wide{24, 3};
  const TListSideways huge = ListSideways(Columns, Wide, 480, 500);
  EXPECT_EQ(huge.step, 24);
  const TContentX lastLeft = TContentX{huge.width - 500} * huge.step;
  EXPECT_GE(lastLeft + 500, ContentWidth(Columns, Wide));
  EXPECT_LT(lastLeft + 500 - 24, ContentWidth(Columns, Wide));
  EXPECT_EQ(ColumnsInSight(lastLeft, 500, Wide).last, Columns + 1) << "the cursor's place after it";
}

TEST(FileViewScrollTest, FollowingTheCursorScrollsOnlyWhenItLeavesTheView) {
  const struct {
    int scroll;
    std::size_t column;
    int scrolled;
  } cases[] = {
      {0, 5, 0},       // in sight
      {0, 12, 0},      // in the view's last pixel
      {0, 13, 33},     // past the right edge: 4 columns more, at most a quarter of the view
      {200, 25, 200},  // at the left margin of the view: in sight
      {200, 24, 160},  // left of it: 4 columns in sight before it
      {40, 2, 0},      // never before the start
  };
  for (const auto& c : cases)
    EXPECT_EQ(FollowCursor(c.scroll, c.column, 100, Pixels), c.scrolled) << c.column;
}

TEST(FileViewScrollTest, WheelStepsSmallerThanAColumnAddUp) {
  int rest = 0;
  EXPECT_EQ(WheelPixels(120, 3, Pixels, rest), 24);
  EXPECT_EQ(WheelPixels(-240, 3, Pixels, rest), -48);
  EXPECT_EQ(WheelPixels(30, 3, Pixels, rest), 0);  // three quarters of a column
  EXPECT_EQ(WheelPixels(30, 3, Pixels, rest), 8);  // and one and a half
  EXPECT_EQ(rest, 60);
}

}  // namespace
}  // namespace trevalo::win
