/*
 * Checks on real windows that the work area limit applies to the outer frame, whose size is
 * dependable once the window has been shown, hence the order resize, KeepInsideWorkArea, show.
 */
#include <gtest/gtest.h>

#include <QScreen>

#include "ui/qt/work_area.h"

namespace trevalo {
namespace {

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

TEST(KeepInsideWorkAreaTest, WindowLargerThanTheWorkAreaShrinksToIt) {
  QWidget window;
  const QRect workArea = window.screen()->availableGeometry();
  window.resize(workArea.width() + 300, workArea.height() + 200);
  KeepInsideWorkArea(window, {444, 182});
  window.show();
  // The frame itself equals the work area, so the client area ends up smaller by the borders and
  // title bar.
  EXPECT_EQ(window.frameGeometry(), workArea);
}

}  // namespace
}  // namespace trevalo
