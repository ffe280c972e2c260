#include <gtest/gtest.h>

#include <QScreen>

#include "ui/qt/window_placement.h"

namespace trevalo {
namespace {

TEST(PlaceInsideTest, PullsTheFrameBackJustFarEnough) {
  const QRect workArea(0, 0, 1366, 768);
  const struct {
    QPoint designed;
    QSize frame;
    QPoint placed;
  } cases[] = {
      {{444, 182}, {800, 500}, {444, 182}},  // fits as designed
      {{444, 182}, {969, 652}, {397, 116}},  // a 1366 x 768 screen: the frame counts
      {{444, 182}, {1400, 800}, {0, 0}},     // larger than the screen: top-left corner
      {{-50, -20}, {300, 200}, {0, 0}},      // never off the top-left edges
  };
  for (const auto& c : cases)
    EXPECT_EQ(PlaceInside(c.designed, c.frame, workArea), c.placed) << c.frame.width();
  EXPECT_EQ(PlaceInside({444, 182}, {969, 652}, QRect(100, 30, 1366, 768)), QPoint(444, 146));
}

TEST(KeepInsideWorkAreaTest, FrameIsCountedAtTheFirstShow) {
  QWidget window;
  const QRect workArea = window.screen()->availableGeometry();
  // Tall enough that the frame decides whether the bottom edge stays on the screen.
  window.resize(workArea.width() / 2, workArea.height() - 10);
  KeepInsideWorkArea(window, {workArea.width() / 3, 182});
  window.show();
  EXPECT_TRUE(workArea.contains(window.frameGeometry())) << window.frameGeometry().bottom();
  EXPECT_EQ(window.frameGeometry().left(), workArea.width() / 3);
}

}  // namespace
}  // namespace trevalo
