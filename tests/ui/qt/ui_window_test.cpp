/*
 * Drives the real main window through simulated clicks, resizes and drops, and checks what the
 * user would then see: label text, file view rows, enabled buttons, preview and cursor. File
 * choices come from a scripted dialog object, so a test queues an answer before the click that
 * opens the dialog, and afterwards reads which dialogs and messages were shown. The fixture shows
 * the window before the test body runs. Layout expectations are exact pixels, based on a designed
 * client size of 967 x 628.
 */
#include <QApplication>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QMimeData>
#include <QScreen>
#include <QUrl>

#include "tests/ui/qt/window_fixture.h"
#include "ui/main_window_design.h"

namespace trevalo {
namespace {

// The count is 1 because the fixture file gives one row per class and the tests using this text
// tick a single class; with both ticked the list would have two rows.
const std::string DataLabelEnd = "   (подготовлено строк данных: 1)";

struct ButtonStates {
  bool saveTxt, saveCsv, next;
  friend bool operator==(const ButtonStates&, const ButtonStates&) = default;
};

class MainWindowTest : public WindowTest {
 protected:
  ButtonStates Buttons() const {
    return {Button("btnSaveTxt")->isEnabled(), Button("btnSaveCsv")->isEnabled(),
            Button("btnNext")->isEnabled()};
  }
  // Goes through btnOpen, so each call also adds one entry to dialogs.openShown; tests that open
  // again therefore expect a size of 2. The full path is returned because the label shows it.
  std::string LoadData(const std::string& relativePath = "a/survey.idx") {
    const std::string path = CopyFixture("one_meas_one_fix.idx", relativePath);
    Open(path);
    return path;
  }
};

TEST_F(MainWindowTest, StartsWithoutFile) {
  EXPECT_EQ(ToUtf8(window.windowTitle()), "Trevalo — версия " TREVALO_VERSION);
  EXPECT_EQ(LabelText(), "  Файл не выбран");
  EXPECT_EQ(MemoLines().rowCount(), 0);
  EXPECT_EQ(Buttons(), (ButtonStates{false, false, false}));
  for (const char* name : {"btnOpen", "btnAbout"})
    EXPECT_TRUE(Button(name)->isEnabled()) << name;
  EXPECT_TRUE(Part<QCheckBox>("chkExportMEAS")->isChecked());
  EXPECT_FALSE(Part<QCheckBox>("chkExportFIX")->isChecked());
  EXPECT_EQ(PreviewMemo(), nullptr);
  EXPECT_EQ(window.size(), QSize(967, 628));
}

TEST_F(MainWindowTest, WindowCarriesTheProgramIcon) {
  const QIcon icon = window.windowIcon();
  ASSERT_FALSE(icon.isNull());
  // Ours, not the application's default, in the sizes of a title bar and a task switcher.
  EXPECT_NE(icon.cacheKey(), QApplication::windowIcon().cacheKey());
  for (const int size : {16, 32, 48})
    EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
  // The drawing of packaging/trevalo.svg: a red centre point on a white triangle.
  const QImage image = icon.pixmap(32, 32).toImage();
  EXPECT_EQ(image.pixelColor(16, 19).red(), 0xDC);
}

TEST_F(MainWindowTest, LabelAndPanelFollowTheWidthWhileTheFileViewKeepsItsPlace) {
  // The panel is 44 high and sticks to the bottom, so its top is 800 - 44 = 756. The file view
  // starts under the 22 pixel label and keeps its designed 967 x 570 instead of growing.
  window.resize(1200, 800);
  QWidget* const label = Part<QWidget>("Label1");
  QWidget* const panel = Part<QWidget>("Panel1");
  EXPECT_EQ(label->geometry(), QRect(0, 0, 1200, 22));
  EXPECT_EQ(panel->geometry(), QRect(0, 756, 1200, 44));
  EXPECT_EQ(Part<QWidget>("Memo1")->geometry(), QRect(0, 22, 967, 570));
}

TEST_F(MainWindowTest, PanelControlsStayReachableInAShorterWindow) {
  // The file view keeps its height, so in a shorter window it reaches down over the panel.
  window.resize(967, 400);
  for (const char* name : {"btnOpen", "btnSaveTxt", "btnSaveCsv", "btnNext", "chkExportMEAS",
                           "chkExportFIX", "btnAbout"}) {
    QWidget* const control = Part<QWidget>(name);
    // childAt gives the topmost child at a point. At height 400 the panel starts at 356 while the
    // file view reaches down to 22 + 570 = 592, so with the wrong stacking order the file view
    // would be found here and would take the clicks.
    EXPECT_EQ(window.childAt(control->mapTo(&window, control->rect().center())), control) << name;
  }
  // Nor does the file view show through the panel between its controls.
  const QWidget* const panel = Part<QWidget>("Panel1");
  const QImage strip = window.grab(QRect(panel->pos(), QSize(panel->width(), 8))).toImage();
  EXPECT_EQ(strip.pixelColor(strip.width() / 2, 4), panel->palette().color(QPalette::Window));
}

TEST_F(MainWindowTest, DesignedPlaceIsKeptInsideASmallScreen) {
  // The offscreen screen is smaller than the designed place needs.
  const QRect screen = window.screen()->availableGeometry();
  EXPECT_TRUE(screen.contains(window.pos()));
  // An upper bound, not an exact place: the window may move left and up from (444, 182), but not
  // right or down. Even without its frame it would need 444 + 967 = 1411 by 182 + 628 = 810 pixels
  // there.
  EXPECT_LE(window.pos().x(), 444);
  EXPECT_LE(window.pos().y(), 182);
  // The frame counts too: the button row must not end up under the bottom of the screen.
  EXPECT_LE(window.frameGeometry().bottom(), screen.bottom());
}

TEST_F(MainWindowTest, LongPathInTheLabelDoesNotWidenTheWindow) {
  // Two folders of 200 characters make a very long path while each name stays below the usual
  // limit of 255.
  LoadData(std::string(200, 'd') + "/" + std::string(200, 'e') + "/survey.idx");
  EXPECT_EQ(window.width(), 967);
  // The hint is checked as well, because a minimum raised by the label text could widen the window
  // at a later layout even if its width has not changed yet.
  EXPECT_LT(window.minimumSizeHint().width(), 967);
}

TEST_F(MainWindowTest, FileViewIsFixedPitchAndLabelUsesThirteenPixels) {
  // QFontInfo describes the font that was really matched, whereas the widget's font() just repeats
  // what was asked for.
  EXPECT_TRUE(QFontInfo(Part<QWidget>("Memo1")->font()).fixedPitch());
  EXPECT_EQ(Part<QWidget>("Label1")->font().pixelSize(), 13);
}

// The form's order of tab stops is the design's (main_window_design_test); this checks that Qt's
// focus chain follows it: that each part takes the focus by Tab, and nothing the view adds
// comes between them.
TEST_F(MainWindowTest, FocusFollowsTheDesignedOrder) {
  std::vector<QWidget*> order;
  for (const TPartDesign& part : MainWindowParts()) {
    if (TakesFocus(part.kind)) order.push_back(Part<QWidget>(part.name));
  }
  // Compares neighbours, so the last part has no check of its own. Writing i + 1 < size() rather
  // than i < size() - 1 keeps the unsigned arithmetic from wrapping when the list is empty.
  for (std::size_t i = 0; i + 1 < order.size(); ++i) {
    QWidget* next = order[i]->nextInFocusChain();
    // The chain also runs through widgets that Tab passes over, such as containers, and these are
    // skipped. An unplanned widget that does take Tab stops the loop and fails the comparison.
    while (!(next->focusPolicy() & Qt::TabFocus))
      next = next->nextInFocusChain();
    EXPECT_EQ(next, order[i + 1]) << order[i]->objectName().toStdString();
  }
}

TEST_F(MainWindowTest, OpenWithoutClassShowsGuardAndNoDialog) {
  SetClasses(false, false);
  // No answer is queued, since the guard has to speak before an open dialog is asked for.
  Click("btnOpen");
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{ChooseClassMessage});
  EXPECT_TRUE(dialogs.openShown.empty());
}

TEST_F(MainWindowTest, FileWithDataIsShownCountedAndPreviewed) {
  const std::string path = LoadData();
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(LabelText(), "Файл: " + path + DataLabelEnd);
  EXPECT_EQ(Buttons(), (ButtonStates{true, true, true}));
  ASSERT_EQ(MemoLines().rowCount(), 6);
  // Rows count from zero, so this is the fourth line. The file view keeps the file's own order and
  // digits, while the preview lists the same point as 2000.250 1000.500.
  EXPECT_EQ(MemoLines().Line(3), "1, A1, 1000.5, 2000.25, 100.125, X, MEAS;");
  ASSERT_NE(PreviewMemo(), nullptr);
  EXPECT_TRUE(PreviewMemo()->window()->isVisible());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(MainWindowTest, EachBoxTicksItsOwnClass) {
  SetClasses(false, true);
  const std::string path = LoadData();
  EXPECT_EQ(LabelText(), "Файл: " + path + DataLabelEnd);
  // The reverse of the default ticks. If the two boxes were crossed, the count in the label would
  // still be 1, but the list would show A1 instead of F1.
  EXPECT_EQ(ToUtf8(PreviewMemo()->toPlainText()), "1\nF1 2500.000 1500.000 150.000");
}

TEST_F(MainWindowTest, EveryButtonRunsItsOwnHandler) {
  LoadData();
  // Empty answers cancel both dialogs, so no message about saving appears and the About text is
  // the first entry in dialogs.messages.
  dialogs.saveAnswers = {std::nullopt, std::nullopt};
  Click("btnSaveTxt");
  Click("btnSaveCsv");
  ASSERT_EQ(dialogs.saveShown.size(), 2u);
  EXPECT_EQ(dialogs.saveShown[0].title, "Сохранить как TXT");
  EXPECT_EQ(dialogs.saveShown[1].title, "Сохранить как CSV");
  Click("btnAbout");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(dialogs.messages[0].starts_with("Экспорт списка координат"));
  dialogs.openAnswers.push_back(std::nullopt);
  Click("btnNext");
  EXPECT_EQ(dialogs.openShown.size(), 2u);
  // The text after a reset has no leading spaces, unlike the one at the start, so this match
  // proves that the reset ran.
  EXPECT_EQ(LabelText(), "Файл не выбран");
}

TEST_F(MainWindowTest, BusyShowsTheWaitCursorUntilItEnds) {
  window.SetBusy(true);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  window.SetBusy(false);
  // Qt keeps override cursors on an application-wide stack, so null here means that each one set
  // was also restored; a leftover would carry over into later tests.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(MainWindowTest, NextResetsTheWindowAndOpensAgain) {
  LoadData();
  dialogs.openAnswers.push_back(std::nullopt);
  Click("btnNext");
  EXPECT_EQ(dialogs.openShown.size(), 2u);
  EXPECT_EQ(LabelText(), "Файл не выбран");
  EXPECT_EQ(MemoLines().rowCount(), 0);
  EXPECT_EQ(Buttons(), (ButtonStates{false, false, false}));
  EXPECT_EQ(PreviewMemo()->toPlainText(), "");
  EXPECT_EQ(ToUtf8(PreviewMemo()->window()->windowTitle()), "Выходной файл");
  EXPECT_TRUE(PreviewMemo()->window()->isVisible());

  // MEAS is still the ticked class and this file gives no MEAS rows, so the emptied preview has to
  // stay empty.
  Open(CopyFixture("only_fix_rows.idx", "fix.idx"));
  EXPECT_EQ(PreviewMemo()->toPlainText(), "");
}

TEST_F(MainWindowTest, FileWithoutDataEmptiesThePreviewOfTheFileBefore) {
  LoadData();
  // Opens the second file without btnNext in between, so the old list must be cleared by the load
  // itself.
  Open(CopyFixture("only_fix_rows.idx", "fix.idx"));
  EXPECT_EQ(PreviewMemo()->toPlainText(), "");
  EXPECT_EQ(ToUtf8(PreviewMemo()->window()->windowTitle()), "Выходной файл");
  EXPECT_TRUE(PreviewMemo()->window()->isVisible());
}

class DropTest : public MainWindowTest {
 protected:
  // Sends a drag of these URLs onto the window and, when it was taken, the drop; true when
  // the window took the drag.
  bool DropUrls(const QList<QUrl>& urls) {
    // The events keep just a pointer to this object, so it has to outlive both of them.
    QMimeData data;
    data.setUrls(urls);
    const QPoint where = window.rect().center();
    QDragEnterEvent enter(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    // Qt delivers a drop only to a widget that accepted the drag, and the helper keeps to that
    // order.
    if (!enter.isAccepted()) return false;
    QDropEvent drop(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    return true;
  }
  bool DropFiles(const QStringList& paths) {
    QList<QUrl> urls;
    for (const QString& path : paths)
      urls.push_back(QUrl::fromLocalFile(path));
    return DropUrls(urls);
  }
};

TEST_F(DropTest, OneDroppedFileLoadsLikeTheOpenDialog) {
  const std::string path = CopyFixture("one_meas_one_fix.idx", "drop/survey.idx");
  EXPECT_TRUE(DropFiles({ToQString(path)}));
  EXPECT_EQ(LabelText(), "Файл: " + path + DataLabelEnd);
  EXPECT_TRUE(dialogs.openShown.empty());
}

TEST_F(DropTest, DroppedFileWithoutClassShowsGuard) {
  SetClasses(false, false);
  // The drag is taken even with no class ticked; the guard speaks at the drop and the label keeps
  // its starting text.
  EXPECT_TRUE(DropFiles({ToQString(CopyFixture("one_meas_one_fix.idx", "survey.idx"))}));
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{ChooseClassMessage});
  EXPECT_EQ(LabelText(), "  Файл не выбран");
}

TEST_F(DropTest, SeveralFilesOrAFolderSayOneFileAtATime) {
  const QString first = ToQString(CopyFixture("one_meas_one_fix.idx", "one.idx"));
  const QString second = ToQString(CopyFixture("only_fix_rows.idx", "two.idx"));
  EXPECT_TRUE(DropFiles({first, second}));
  EXPECT_TRUE(DropFiles({ToQString(testing_support::Utf8Of(temp.path()))}));
  // One message per drop: the first for two files, the second for a single path that is a folder.
  EXPECT_EQ(dialogs.messages, std::vector<std::string>(2, OneFileAtATimeMessage));
  EXPECT_EQ(LabelText(), "  Файл не выбран");
}

TEST_F(DropTest, WhatIsNoFileOfThisComputerIsNotTaken) {
  // A web address is turned down when the drag enters, so no drop follows and no message is shown.
  EXPECT_FALSE(DropUrls({QUrl(QStringLiteral("https://example.org/survey.idx"))}));
  EXPECT_FALSE(DropUrls({}));
  EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace trevalo
