/*
 * These tests drive the main window of the Qt version through its widgets and check what the user
 * sees: label text, button states, file view, preview and messages. The fixture stands in for the
 * file and message dialogs: a test queues answers in `dialogs`, triggers a button or a drop, then
 * reads back the settings and messages recorded there. Each answer must be queued before the click
 * that uses it. Input files are copied or written into a temporary folder, so expected label texts
 * are built from the path at run time.
 */
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontInfo>
#include <QMimeData>
#include <QScreen>
#include <QUrl>

#include "tests/ui/window_fixture.h"

namespace trevalo {
namespace {

// The 1 follows from the default classes: the file loaded by LoadData has one MEAS and one FIX
// row, and only MEAS is checked at the start.
const std::string kDataLabelEnd = "   (подготовлено строк данных: 1)";

// The member order must match the braces in Buttons() and in the expectations. The defaulted
// comparison lets one EXPECT_EQ cover all three buttons.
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
  // Goes through the open dialog, so it leaves one entry in dialogs.openShown that later size
  // checks must count. The relative folder matters to tests that look at the next dialog's
  // initialDir.
  std::string LoadData(const std::string& relativePath = "a/survey.idx") {
    const std::string path = CopyFixture("ui_one_meas_one_fix.idx", relativePath);
    Open(path);
    return path;
  }
};

TEST_F(MainWindowTest, StartsWithoutFile) {
  EXPECT_EQ(ToUtf8(form.windowTitle()), "Trevalo — версия 2.2");
  EXPECT_EQ(LabelText(), "  Файл не выбран");
  EXPECT_EQ(MemoLines().rowCount(), 0);
  EXPECT_EQ(Buttons(), (ButtonStates{false, false, false}));
  for (const char* name : {"btnOpen", "btnAbout"})
    EXPECT_TRUE(Button(name)->isEnabled()) << name;
  EXPECT_TRUE(Part<QCheckBox>("chkExportMEAS")->isChecked());
  EXPECT_FALSE(Part<QCheckBox>("chkExportFIX")->isChecked());
  EXPECT_EQ(PreviewMemo(), nullptr);
  EXPECT_EQ(form.size(), QSize(967, 628));
}

TEST_F(MainWindowTest, CaptionsAreTheDesignTexts) {
  const std::pair<const char*, const char*> captions[] = {
      {"btnOpen", "Открыть файл..."},
      {"btnSaveTxt", "Сохранить в *.txt"},
      {"btnSaveCsv", "Сохранить в *.csv"},
      {"btnNext", "Другой файл..."},
      {"btnAbout", "About"},
  };
  for (const auto& [name, text] : captions)
    EXPECT_EQ(ToUtf8(Button(name)->text()), text) << name;
  EXPECT_EQ(ToUtf8(Part<QCheckBox>("chkExportMEAS")->text()), "Экспорт MEAS");
  EXPECT_EQ(ToUtf8(Part<QCheckBox>("chkExportFIX")->text()), "Экспорт FIX");
}

TEST_F(MainWindowTest, LabelAndPanelFollowTheWidthWhileTheFileViewKeepsItsPlace) {
  form.resize(1200, 800);
  QWidget* const label = Part<QWidget>("Label1");
  QWidget* const panel = Part<QWidget>("Panel1");
  // The label and the panel stretch to the new width of 1200, and the panel stays at the bottom:
  // 800 - 44 = 756. The file view keeps its width of 967 and height of 570.
  EXPECT_EQ(label->geometry(), QRect(0, 0, 1200, 22));
  EXPECT_EQ(panel->geometry(), QRect(0, 756, 1200, 44));
  EXPECT_EQ(Part<QWidget>("Memo1")->geometry(), QRect(0, 22, 967, 570));
}

TEST_F(MainWindowTest, PanelControlsStayReachableInAShorterWindow) {
  // The file view keeps its height, so in a shorter window it reaches down over the panel.
  form.resize(967, 400);
  for (const char* name : {"btnOpen", "btnSaveTxt", "btnSaveCsv", "btnNext", "chkExportMEAS",
                           "chkExportFIX", "btnAbout"}) {
    QWidget* const control = Part<QWidget>(name);
    // childAt returns the topmost visible child at a point. The file view spans y 22 to 592, far
    // past the window height of 400, so it would be returned here if it were stacked above the
    // panel.
    EXPECT_EQ(form.childAt(control->mapTo(&form, control->rect().center())), control) << name;
  }
  // Nor does the file view show through the panel between its controls.
  const QWidget* const panel = Part<QWidget>("Panel1");
  // Grabs the top 8 pixel rows of the panel as the form paints them, children included. The sample
  // in the middle of the strip must have the panel's own background colour.
  const QImage strip = form.grab(QRect(panel->pos(), QSize(panel->width(), 8))).toImage();
  EXPECT_EQ(strip.pixelColor(strip.width() / 2, 4), panel->palette().color(QPalette::Window));
}

TEST_F(MainWindowTest, DesignedPlaceIsKeptInsideASmallScreen) {
  // The offscreen screen is smaller than the designed place needs.
  const QRect screen = form.screen()->availableGeometry();
  EXPECT_TRUE(screen.contains(form.pos()));
  // Upper bounds rather than equality, because the window may be moved left or up to fit. Staying
  // at x = 444 with a width of 967 would need a screen 1411 pixels wide, and y = 182 with a height
  // of 628 would need 810 even without the frame.
  EXPECT_LE(form.pos().x(), 444);
  EXPECT_LE(form.pos().y(), 182);
  // The frame counts too: the button row must not end up under the bottom of the screen.
  EXPECT_LE(form.frameGeometry().bottom(), screen.bottom());
}

TEST_F(MainWindowTest, LongPathInTheLabelDoesNotWidenTheWindow) {
  // Two folders of 200 characters make the path long while each name stays below the usual limit
  // of 255 bytes for one name.
  LoadData(std::string(200, 'd') + "/" + std::string(200, 'e') + "/survey.idx");
  EXPECT_EQ(form.width(), 967);
  // The current width alone proves little: a minimum size hint that grew with the text would still
  // stop the user from making the window narrower.
  EXPECT_LT(form.minimumSizeHint().width(), 967);
}

TEST_F(MainWindowTest, FileViewIsFixedPitchAndLabelUsesThirteenPixels) {
  // QFontInfo describes the font actually found on the system, not the one asked for, so a
  // proportional substitute fails here.
  EXPECT_TRUE(QFontInfo(Part<QWidget>("Memo1")->font()).fixedPitch());
  EXPECT_EQ(Part<QWidget>("Label1")->font().pixelSize(), 13);
}

TEST_F(MainWindowTest, FocusGoesFromTheFileViewThroughThePanel) {
  const char* const order[] = {"Memo1",   "btnOpen",  "btnSaveTxt",    "btnSaveCsv",
                               "btnNext", "btnAbout", "chkExportMEAS", "chkExportFIX"};
  // Checks the seven neighbouring pairs, not the step from the last control back to the first. The
  // focus chain also holds widgets that Tab does not stop at, and the inner loop skips them.
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
    QWidget* next = Part<QWidget>(order[i])->nextInFocusChain();
    while (!(next->focusPolicy() & Qt::TabFocus))
      next = next->nextInFocusChain();
    EXPECT_EQ(next, Part<QWidget>(order[i + 1])) << order[i];
  }
}

TEST_F(MainWindowTest, OpenWithoutClassShowsGuardAndNoDialog) {
  SetClasses(false, false);
  Click("btnOpen");
  // The class check comes before the dialog: the message is shown and no open dialog is recorded.
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{kChooseClassMessage});
  EXPECT_TRUE(dialogs.openShown.empty());
}

TEST_F(MainWindowTest, OpenDialogStartsWithDesignFilterAndNoFolder) {
  // An empty answer stands for a cancelled dialog, which must change neither the label nor show a
  // message.
  dialogs.openAnswers.push_back(std::nullopt);
  Click("btnOpen");
  ASSERT_EQ(dialogs.openShown.size(), 1u);
  const TFileDialogSettings& shown = dialogs.openShown[0];
  EXPECT_EQ(shown.title, "");
  EXPECT_EQ(shown.filter, "Файлы данных|*.idx;*.txt;*.dat|Все файлы|*.*");
  // The index counts from 1, so this is the data files entry.
  EXPECT_EQ(shown.filterIndex, 1);
  EXPECT_EQ(shown.initialDir, "");
  EXPECT_EQ(LabelText(), "  Файл не выбран");
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(MainWindowTest, FileWithDataIsShownCountedAndPreviewed) {
  const std::string path = LoadData();
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(LabelText(), "Файл: " + path + kDataLabelEnd);
  EXPECT_EQ(Buttons(), (ButtonStates{true, true, true}));
  ASSERT_EQ(MemoLines().rowCount(), 6);
  EXPECT_EQ(MemoLines().Line(3), "1, A1, 1000.5, 2000.25, 100.125, X, MEAS;");
  ASSERT_NE(PreviewMemo(), nullptr);
  EXPECT_TRUE(PreviewMemo()->window()->isVisible());

  // The second dialog is opened only to read its starting folder, which is now that of the loaded
  // file.
  dialogs.openAnswers.push_back(std::nullopt);
  Click("btnOpen");
  EXPECT_EQ(dialogs.openShown.back().initialDir, Temp("a").string());
}

TEST_F(MainWindowTest, FailedOpenKeepsThePreviousFileCurrent) {
  const std::string path = LoadData();
  const std::string missing = Temp("gone.idx").string();
  Open(missing);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  // Only the start is compared, which leaves open the reason given after the colon.
  EXPECT_TRUE(dialogs.messages[0].starts_with("Не удалось открыть файл: Unable to open file \"" +
                                              missing + "\": "))
      << dialogs.messages[0];
  EXPECT_EQ(LabelText(), "Файл: " + path + kDataLabelEnd);
  EXPECT_EQ(Buttons(), (ButtonStates{true, true, true}));
  EXPECT_EQ(MemoLines().rowCount(), 6);

  // The suggested name comes from the current file, so survey.txt shows that the failed open did
  // not replace it.
  dialogs.saveAnswers.push_back(std::nullopt);
  Click("btnSaveTxt");
  EXPECT_EQ(dialogs.saveShown.back().fileName, "survey.txt");
}

TEST_F(MainWindowTest, NoDataAfterDataKeepsFolderAndPreviewOfTheFirstFile) {
  LoadData("a/survey.idx");
  const QString previewTitle = PreviewMemo()->window()->windowTitle();
  const QString previewText = PreviewMemo()->toPlainText();
  const std::string empty = CopyFixture("ui_fix_only.idx", "b/fix.idx");
  Open(empty);

  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(dialogs.messages[0].starts_with(
      "Подходящих строк в файле не найдено.\r\n\r\nРежим разбора: CSV (по запятым).\r\n"))
      << dialogs.messages[0];
  EXPECT_NE(dialogs.messages[0].find("пропущено FIX (не выбран) — 1,"), std::string::npos);
  EXPECT_EQ(LabelText(), "Файл: " + empty + "   (данных нет)");
  EXPECT_EQ(Buttons(), (ButtonStates{false, false, true}));
  EXPECT_EQ(MemoLines().rowCount(), 5);
  EXPECT_EQ(PreviewMemo()->window()->windowTitle(), previewTitle);
  EXPECT_EQ(PreviewMemo()->toPlainText(), previewText);

  // The file without data was in folder b, yet the dialog still starts in a: only a file that gave
  // data moves the starting folder.
  dialogs.openAnswers.push_back(std::nullopt);
  Click("btnOpen");
  EXPECT_EQ(dialogs.openShown.back().initialDir, Temp("a").string());
}

TEST_F(MainWindowTest, TableNotFoundShowsItsMessageThenNoDataWithTheSameReport) {
  const std::string path = CopyFixture("ui_no_database.idx", "nodb.idx");
  Open(path);
  const std::string report = "Всего строк в файле: 3. Строка \"DATABASE\" не найдена.";
  // Comparing the whole vector also fixes the order and rules out further messages.
  EXPECT_EQ(dialogs.messages, (std::vector<std::string>{
                                  "В файле не найдена строка \"DATABASE\" — обработка невозможна.",
                                  "Подходящих строк в файле не найдено.\r\n\r\n" + report}));
  EXPECT_EQ(LabelText(), "Файл: " + path + "   (данных нет)");
  EXPECT_EQ(Buttons(), (ButtonStates{false, false, true}));
}

TEST_F(MainWindowTest, CapMessageComesBeforeTheDataState) {
  const std::filesystem::path path = Temp("big.idx");
  {
    std::ofstream out(path, std::ios::binary);
    out << "DATABASE\r\nPointID,East,North,Elevation,Class\r\n";
    // The loop includes 10000, so it writes 10001 rows, one more than the cap. The first 10000 are
    // kept and can still be saved.
    for (int i = 0; i <= 10000; ++i)
      out << "P" << i << ",1,2,3,MEAS\r\n";
  }
  std::vector<std::string> labelsAtMessages;
  // Records the label at the moment each message appears. It must still be the starting text,
  // which shows that the message precedes the update of the window.
  dialogs.onMessage = [&](const std::string&) { labelsAtMessages.push_back(LabelText()); };
  Open(path.string());
  EXPECT_EQ(dialogs.messages,
            std::vector<std::string>{"Данных больше 10000 строк. Обработка остановлена. "
                                     "Разбейте задачу на части, удовлетворяющие этому условию."});
  EXPECT_EQ(labelsAtMessages, std::vector<std::string>{"  Файл не выбран"});
  EXPECT_EQ(LabelText(), "Файл: " + path.string() + "   (подготовлено строк данных: 10000)");
  EXPECT_EQ(Buttons(), (ButtonStates{true, true, true}));
}

TEST_F(MainWindowTest, NextResetsTheWindowAndOpensAgain) {
  LoadData();
  const QString previewTitle = PreviewMemo()->window()->windowTitle();
  dialogs.openAnswers.push_back(std::nullopt);
  Click("btnNext");
  // One dialog came from LoadData, the other from btnNext itself.
  EXPECT_EQ(dialogs.openShown.size(), 2u);
  // After a reset the text has no leading spaces, unlike the label of a freshly started window.
  EXPECT_EQ(LabelText(), "Файл не выбран");
  EXPECT_EQ(MemoLines().rowCount(), 0);
  EXPECT_EQ(Buttons(), (ButtonStates{false, false, false}));
  EXPECT_EQ(PreviewMemo()->toPlainText(), "");
  EXPECT_EQ(PreviewMemo()->window()->windowTitle(), previewTitle);
  EXPECT_TRUE(PreviewMemo()->window()->isVisible());

  // A file without data leaves the preview as it was, which here means empty after the reset.
  Open(CopyFixture("ui_fix_only.idx", "fix.idx"));
  EXPECT_EQ(PreviewMemo()->toPlainText(), "");
}

TEST_F(MainWindowTest, NextWithoutClassResetsFirstThenShowsGuard) {
  LoadData();
  SetClasses(false, false);
  Click("btnNext");
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{kChooseClassMessage});
  // The only dialog is the one from LoadData. The label and buttons are reset all the same, so the
  // reset does not depend on a class being chosen.
  EXPECT_EQ(dialogs.openShown.size(), 1u);
  EXPECT_EQ(LabelText(), "Файл не выбран");
  EXPECT_EQ(Buttons(), (ButtonStates{false, false, false}));
}

TEST_F(MainWindowTest, ChangedClassesDoNotRebuildTheLoadedLists) {
  LoadData();
  SetClasses(false, true);
  dialogs.saveAnswers.push_back(Temp("out.txt").string());
  Click("btnSaveTxt");
  // A1 is a MEAS row, so lists rebuilt for FIX alone would not contain it. The output starts with
  // the row count, then gives the name padded to eight characters and the coordinates with three
  // decimals, the first two swapped: 1000.5, 2000.25 in the file becomes 2000.250 1000.500.
  EXPECT_EQ(ReadBytes(Temp("out.txt")), "1\r\n      A1 2000.250 1000.500 100.125\r\n");
}

TEST_F(MainWindowTest, AboutNamesTheVersion) {
  Click("btnAbout");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(dialogs.messages[0].starts_with(
      "Экспорт списка координат и высот MEAS и FIXиз *.idx в *.txt, версия 2.2\r\n"));
}

class DropTest : public MainWindowTest {
 protected:
  // Sends a drag of these files onto the window and, when it was taken, the drop; true when
  // the window took the drag.
  bool DropFiles(const QStringList& paths) {
    // The events keep only a pointer to this object. It may live on the stack because sendEvent
    // returns after the window has handled the event.
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& path : paths)
      urls.push_back(QUrl::fromLocalFile(path));
    data.setUrls(urls);
    const QPoint where = form.rect().center();
    QDragEnterEvent enter(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &enter);
    // As in a real drag, a window that refuses the enter event gets no drop.
    if (!enter.isAccepted()) return false;
    QDropEvent drop(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &drop);
    return true;
  }
};

TEST_F(DropTest, OneDroppedFileLoadsLikeTheOpenDialog) {
  const std::string path = CopyFixture("ui_one_meas_one_fix.idx", "drop/survey.idx");
  EXPECT_TRUE(DropFiles({ToQString(path)}));
  EXPECT_EQ(LabelText(), "Файл: " + path + kDataLabelEnd);
  EXPECT_TRUE(dialogs.openShown.empty());
}

TEST_F(DropTest, DroppedFileWithoutClassShowsGuard) {
  SetClasses(false, false);
  // The drag is taken even with no class chosen; the guard message comes only with the drop.
  EXPECT_TRUE(DropFiles({ToQString(CopyFixture("ui_one_meas_one_fix.idx", "survey.idx"))}));
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{kChooseClassMessage});
  EXPECT_EQ(LabelText(), "  Файл не выбран");
}

TEST_F(DropTest, SeveralFilesOrAFolderAreNotTaken) {
  const QString first = ToQString(CopyFixture("ui_one_meas_one_fix.idx", "one.idx"));
  const QString second = ToQString(CopyFixture("ui_fix_only.idx", "two.idx"));
  EXPECT_FALSE(DropFiles({first, second}));
  // A folder is a single URL, so it is refused for what it is and not for the number of items.
  EXPECT_FALSE(DropFiles({temp.path()}));
  EXPECT_EQ(LabelText(), "  Файл не выбран");
}

}  // namespace
}  // namespace trevalo
