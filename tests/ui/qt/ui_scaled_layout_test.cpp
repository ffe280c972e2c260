// The real Qt window on an X server at the display scale and screen size at_scale.sh sets, under
// a window manager: every button and check box lies on the screen with its caption whole, the
// file view ends above the button panel, and the preview leaves the buttons in sight.
#include <QCheckBox>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

#include "tests/ui/qt/window_fixture.h"

namespace trevalo {
namespace {

constexpr int FramingTimeOut = 10000;  // ms

class ScaledLayoutTest : public WindowTest {
 protected:
  QRect WorkArea() const { return window.screen()->availableGeometry(); }

  // Waits until the window manager has framed `widget` and it has come to stand inside the work
  // area, as the window places itself; the frame's place.
  QRect FramedInside(QWidget& widget) const {
    EXPECT_TRUE(QTest::qWaitFor([&] { return widget.frameGeometry().size() != widget.size(); },
                                FramingTimeOut))
        << "not framed";
    // The checks that follow tell what is wrong when it does not come to stand inside.
    (void)QTest::qWaitFor([&] { return WorkArea().contains(widget.frameGeometry()); },
                          FramingTimeOut);
    return widget.frameGeometry();
  }

  static QRect OnScreen(const QWidget& widget) {
    return {widget.mapToGlobal(QPoint(0, 0)), widget.size()};
  }
  QList<QWidget*> PanelParts() const {
    return Part<QWidget>("Panel1")->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  }
  std::string Trace() const {
    return "scale " + std::to_string(window.devicePixelRatio()) + ", work area " +
           std::to_string(WorkArea().width()) + "x" + std::to_string(WorkArea().height());
  }
};

TEST_F(ScaledLayoutTest, EveryButtonAndCheckBoxIsOnTheScreenWithItsCaptionWhole) {
  SCOPED_TRACE(Trace());
  const QRect frame = FramedInside(window);
  EXPECT_TRUE(WorkArea().contains(frame))
      << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
  const QList<QWidget*> parts = PanelParts();
  ASSERT_EQ(parts.size(), 7);
  for (QWidget* part : parts) {
    const auto* button = qobject_cast<QAbstractButton*>(part);
    ASSERT_NE(button, nullptr);
    SCOPED_TRACE(ToUtf8(button->text()));
    EXPECT_TRUE(WorkArea().contains(OnScreen(*part)));
    EXPECT_TRUE(window.rect().contains(QRect(part->mapTo(&window, QPoint(0, 0)), part->size())));
    // The caption within the button's frame and margins, or beside the check box's box.
    const int text = part->fontMetrics().horizontalAdvance(button->text());
    if (qobject_cast<QCheckBox*>(part)) {
      EXPECT_GE(part->width(), part->sizeHint().width());
    } else {
      EXPECT_LE(text + 2 * part->style()->pixelMetric(QStyle::PM_ButtonMargin), part->width());
    }
    for (QWidget* other : parts) {
      if (other != part) {
        EXPECT_FALSE(part->geometry().intersects(other->geometry()));
      }
    }
  }
}

TEST_F(ScaledLayoutTest, FileViewEndsAboveThePanel) {
  SCOPED_TRACE(Trace());
  FramedInside(window);
  auto* const memo = Part<TFileView>("Memo1");
  const QWidget* const panel = Part<QWidget>("Panel1");
  const int panelTop = panel->mapTo(&window, QPoint(0, 0)).y();
  const QRect viewport(memo->viewport()->mapTo(&window, QPoint(0, 0)), memo->viewport()->size());
  EXPECT_LE(viewport.bottom(), panelTop - 1);
  EXPECT_LE(viewport.right(), window.width() - 1);
  const QScrollBar* const bar = memo->verticalScrollBar();
  const QRect barPlace(bar->mapTo(&window, QPoint(0, 0)), bar->size());
  EXPECT_LE(barPlace.bottom(), panelTop - 1);
  EXPECT_LE(barPlace.right(), window.width() - 1) << "the vertical bar in sight";
  EXPECT_GT(viewport.height(), 0);
}

TEST_F(ScaledLayoutTest, PreviewLeavesTheButtonsInSight) {
  SCOPED_TRACE(Trace());
  FramedInside(window);
  Open(CopyFixture("one_meas_one_fix.idx", "survey.idx"));
  ASSERT_NE(PreviewMemo(), nullptr);
  QWidget& preview = *PreviewMemo()->window();
  const QRect frame = FramedInside(preview);
  EXPECT_TRUE(WorkArea().contains(frame));
  for (QWidget* part : PanelParts()) {
    EXPECT_FALSE(frame.intersects(OnScreen(*part)))
        << ToUtf8(qobject_cast<QAbstractButton*>(part)->text());
  }
}

}  // namespace
}  // namespace trevalo
