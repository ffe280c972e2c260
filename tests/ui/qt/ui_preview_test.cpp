/*
 * Checks the separate window that shows the prepared list, by opening copies of one fixture file
 * and reading the widgets back. Open loads a file, after which PreviewMemo gives the text view and
 * its window() the top-level window around it. Most tests then close, minimize or move that window
 * and open a second file, since the next list must come up in the same window and not in a new
 * one. Drops go through DropFiles as real Qt events, first the enter and then the drop.
 */
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QScreen>
#include <QUrl>

#include "tests/ui/qt/window_fixture.h"

namespace trevalo {
namespace {

using PreviewTest = WindowTest;

// Sends a drag of these files onto `target`, as the system sends it to the widget under the
// mouse, and when it was taken, the drop; true when it was taken.
bool DropFiles(QWidget* target, const std::vector<std::string>& paths) {
  // Both events hold only a pointer to this data, so it must outlive them. sendEvent returns after
  // the handlers have run, which makes a local enough.
  QMimeData data;
  QList<QUrl> urls;
  for (const std::string& path : paths)
    urls.push_back(QUrl::fromLocalFile(ToQString(path)));
  data.setUrls(urls);
  const QPoint where = target->rect().center();
  QDragEnterEvent enter(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  // Qt sends no drop to a widget that refused the enter, so a refusal ends the drag here too.
  if (!enter.isAccepted()) return false;
  QDropEvent drop(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
  return true;
}

TEST_F(PreviewTest, FirstDataMakesACentredWindowWithTheTxtList) {
  Open(CopyFixture("one_meas_one_fix.idx", "survey.idx"));
  QPlainTextEdit* const memo = PreviewMemo();
  ASSERT_NE(memo, nullptr);
  QWidget* const preview = memo->window();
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
  // The pointer is used again after close(), so the test relies on closing only hiding the window.
  // A preview deleted on close would leave it dangling.
  QWidget* const preview = PreviewMemo()->window();
  preview->close();
  EXPECT_FALSE(preview->isVisible());
  EXPECT_TRUE(window.isVisible());

  // With both flags set the fixture gives two rows, A1 and F1, and the count in the first line
  // rises from 1 to 2. The text thus proves that the list is new.
  SetClasses(true, true);
  Open(CopyFixture("one_meas_one_fix.idx", "second.idx"));
  EXPECT_EQ(PreviewMemo()->window(), preview);
  EXPECT_TRUE(preview->isVisible());
  EXPECT_EQ(ToUtf8(preview->windowTitle()), "Выходной файл — second.idx");
  EXPECT_EQ(ToUtf8(PreviewMemo()->toPlainText()),
            "2\nA1 2000.250 1000.500 100.125\nF1 2500.000 1500.000 150.000");
  // The search starts at the main window and finds the preview's memo among its descendants. A
  // second preview made for the second file would raise the count to 2.
  EXPECT_EQ(window.findChildren<QPlainTextEdit*>().size(), 1);
}

TEST_F(PreviewTest, MinimizedPreviewComesBackWithTheNextList) {
  Open(CopyFixture("one_meas_one_fix.idx", "first.idx"));
  QWidget* const preview = PreviewMemo()->window();
  preview->setWindowState(Qt::WindowMinimized);

  Open(CopyFixture("one_meas_one_fix.idx", "second.idx"));
  EXPECT_FALSE(preview->windowState() & Qt::WindowMinimized);
  EXPECT_EQ(ToUtf8(preview->windowTitle()), "Выходной файл — second.idx");
}

TEST_F(PreviewTest, AFileDroppedOnThePreviewIsOpenedAsOnTheMainWindow) {
  Open(CopyFixture("one_meas_one_fix.idx", "first.idx"));
  // In a scroll area the viewport is the widget under the mouse, so the drag is aimed at it and
  // not at the memo.
  QWidget* const text = PreviewMemo()->viewport();
  const std::string first = CopyFixture("one_meas_one_fix.idx", "one.idx");
  const std::string second = CopyFixture("one_meas_one_fix.idx", "second.idx");
  // Two files are still taken as a drop; the refusal comes afterwards, as a message.
  EXPECT_TRUE(DropFiles(text, {first, second}));
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{OneFileAtATimeMessage});
  EXPECT_TRUE(DropFiles(text, {second}));
  EXPECT_EQ(form.FileName(), second);
  EXPECT_EQ(ToUtf8(PreviewMemo()->window()->windowTitle()), "Выходной файл — second.idx");
  // The one entry comes from the Open call at the start.
  EXPECT_EQ(dialogs.openShown.size(), 1u) << "no open dialog for a drop";
}

TEST_F(PreviewTest, ThePreviewComesBackWhereTheUserMovedIt) {
  Open(CopyFixture("one_meas_one_fix.idx", "first.idx"));
  QWidget* const preview = PreviewMemo()->window();
  // A spot well away from the default: on a 1366 x 768 screen a centred 720 x 480 window stands
  // near 323,144, so centring it again would fail the last check.
  const QPoint moved = window.screen()->availableGeometry().topLeft() + QPoint(20, 30);
  preview->move(moved);
  preview->close();
  Open(CopyFixture("one_meas_one_fix.idx", "second.idx"));
  EXPECT_TRUE(preview->isVisible());
  EXPECT_EQ(preview->pos(), moved);
}

}  // namespace
}  // namespace trevalo
