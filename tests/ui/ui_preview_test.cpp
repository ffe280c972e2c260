/*
 * Follows the preview window through its life: it is made when the first data arrives, filled with
 * the list in TXT form, and then reused for later files whether it was closed or minimised in
 * between. The tests reach it through its text view, which is found as a descendant of the main
 * window.
 */
#include <QScreen>

#include "tests/ui/window_fixture.h"

namespace trevalo {
namespace {

using PreviewTest = WindowTest;

TEST_F(PreviewTest, FirstDataMakesACentredWindowWithTheTxtList) {
  Open(CopyFixture("one_meas_one_fix.idx", "survey.idx"));
  QPlainTextEdit* const memo = PreviewMemo();
  ASSERT_NE(memo, nullptr);
  QWidget* const preview = memo->window();
  // A window of its own, although it belongs to the main window's object tree.
  EXPECT_NE(preview, &window);
  EXPECT_TRUE(preview->isVisible());
  EXPECT_EQ(preview->size(), QSize(720, 480));
  EXPECT_EQ(preview->geometry().center(), window.screen()->availableGeometry().center());
  EXPECT_EQ(ToUtf8(preview->windowTitle()), "Выходной файл — survey.idx");
  EXPECT_EQ(ToUtf8(memo->toPlainText()), "1\nA1 2000.250 1000.500 100.125");
  EXPECT_TRUE(memo->isReadOnly());
  EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
  EXPECT_EQ(memo->geometry(), preview->rect());
}

TEST_F(PreviewTest, ClosedPreviewIsHiddenAndShownAgainWithTheNextList) {
  Open(CopyFixture("one_meas_one_fix.idx", "first.idx"));
  QWidget* const preview = PreviewMemo()->window();
  preview->close();
  EXPECT_FALSE(preview->isVisible());
  // Closing the preview hides it and must leave the main window open.
  EXPECT_TRUE(window.isVisible());

  SetClasses(true, true);
  Open(CopyFixture("one_meas_one_fix.idx", "second.idx"));
  // The same widget must return; the count at the end rules out a second preview beside it.
  EXPECT_EQ(PreviewMemo()->window(), preview);
  EXPECT_TRUE(preview->isVisible());
  EXPECT_EQ(ToUtf8(preview->windowTitle()), "Выходной файл — second.idx");
  EXPECT_EQ(ToUtf8(PreviewMemo()->toPlainText()),
            "2\nA1 2000.250 1000.500 100.125\nF1 2500.000 1500.000 150.000");
  EXPECT_EQ(window.findChildren<QPlainTextEdit*>().size(), 1);
}

TEST_F(PreviewTest, MinimizedPreviewComesBackWithTheNextList) {
  Open(CopyFixture("one_meas_one_fix.idx", "first.idx"));
  QWidget* const preview = PreviewMemo()->window();
  preview->setWindowState(Qt::WindowMinimized);

  Open(CopyFixture("one_meas_one_fix.idx", "second.idx"));
  // A minimised widget still counts as visible in Qt, so the state flag is checked instead of
  // isVisible.
  EXPECT_FALSE(preview->windowState() & Qt::WindowMinimized);
  EXPECT_EQ(ToUtf8(preview->windowTitle()), "Выходной файл — second.idx");
}

}  // namespace
}  // namespace trevalo
