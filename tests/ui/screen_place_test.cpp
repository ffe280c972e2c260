#include "ui/screen_place.h"

#include <gtest/gtest.h>

namespace trevalo {
namespace {

TEST(PlaceInsideTest, MovesTheFrameJustFarEnoughAndShrinksOnlyWhatIsTooLarge) {
  const TRect screen{0, 0, 1366, 768};
  const struct {
    TRect frame;
    TRect placed;
  } cases[] = {
      {RectAt(444, 182, 800, 500), RectAt(444, 182, 800, 500)},  // fits as designed
      {RectAt(444, 182, 969, 652), RectAt(397, 116, 969, 652)},  // pulled back up and left
      {RectAt(444, 182, 1400, 700), RectAt(0, 68, 1366, 700)},   // too wide: the screen's width
      {RectAt(444, 182, 1400, 800), RectAt(0, 0, 1366, 768)},    // larger: the whole screen
      {RectAt(-50, -20, 300, 200), RectAt(0, 0, 300, 200)},      // never off the top-left edges
  };
  for (const auto& c : cases)
    EXPECT_EQ(PlaceInside(c.frame, screen), c.placed) << c.frame.Width();
  EXPECT_EQ(PlaceInside(RectAt(444, 182, 969, 652), RectAt(100, 30, 1366, 768)),
            RectAt(444, 146, 969, 652));
}

TEST(CentredInTest, CentresAndShrinksToTheArea) {
  EXPECT_EQ(CentredIn(720, 480, {0, 0, 1600, 1000}), RectAt(440, 260, 720, 480));
  EXPECT_EQ(CentredIn(720, 480, {100, 20, 1700, 1020}), RectAt(540, 280, 720, 480));
  EXPECT_EQ(CentredIn(1276, 880, {0, 0, 1366, 768}), RectAt(45, 0, 1276, 768));
}

TEST(PreviewPlaceTest, StaysCentredWhereItLeavesThePanelInSight) {
  // 100 % on 1366 x 768: the main window at the bottom, its panel below the centred preview.
  const TRect panel{397, 719, 1366, 763};
  EXPECT_EQ(PreviewPlace(722, 505, {0, 0, 1366, 768}, panel), RectAt(322, 131, 722, 505));
  // No panel to keep in sight (a minimised main window): centred in the whole work area.
  EXPECT_EQ(PreviewPlace(722, 600, {0, 0, 1366, 768}, {}), RectAt(322, 84, 722, 600));
}

TEST(PreviewPlaceTest, MovesUpAndShrinksToEndAboveThePanel) {
  const TRect area{0, 0, 1366, 768};
  // 125 %: the centred preview would reach over the panel; moved up, its size kept.
  EXPECT_EQ(PreviewPlace(916, 641, area, {0, 690, 1366, 745}), RectAt(225, 49, 916, 641));
  // 175 %: taller than the room above the panel, which it then fills.
  EXPECT_EQ(PreviewPlace(1276, 880, area, {0, 629, 1366, 760}), RectAt(45, 0, 1276, 629));
}

TEST(PreviewPlaceTest, GoesBelowAPanelHighOnTheScreen) {
  EXPECT_EQ(PreviewPlace(722, 505, {0, 0, 1366, 768}, {200, 100, 1000, 144}),
            RectAt(322, 144, 722, 505));
  // A panel partly off the work area is not looked at.
  EXPECT_EQ(PreviewPlace(722, 505, {0, 0, 1366, 768}, {200, 740, 1000, 790}),
            RectAt(322, 131, 722, 505));
}

}  // namespace
}  // namespace trevalo
