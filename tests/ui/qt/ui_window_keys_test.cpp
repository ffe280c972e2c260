#include <QApplication>
#include <QItemSelectionModel>

#include "tests/ui/qt/window_fixture.h"
#include "ui/qt/status_line.h"

namespace trevalo {
namespace {

class WindowKeysTest : public WindowTest {
 protected:
  // Makes `widget`'s window the active one and gives the widget the keyboard focus, as a click
  // into it would.
  static void FocusIn(QWidget* widget) {
    // Shortcuts work only in the active window, so activation is awaited before the focus is set.
    // A failed wait ends this helper but not the test that called it.
    widget->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(widget->window()));
    widget->setFocus();
  }
  void LoadData() { Open(CopyFixture("one_meas_one_fix.idx", "a/survey.idx")); }
};

TEST_F(WindowKeysTest, EnterAndKeypadEnterPressTheFocusedButton) {
  QPushButton* const about = Button("btnAbout");
  about->setFocus();
  QTest::keyClick(about, Qt::Key_Return);
  QTest::keyClick(about, Qt::Key_Enter, Qt::KeypadModifier);
  // Return and the keypad's Enter are different keys to Qt; one message for each shows that both
  // press the button.
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_TRUE(dialogs.messages[0].starts_with("Экспорт списка координат")) << dialogs.messages[0];

  dialogs.openAnswers.push_back(std::nullopt);
  Button("btnOpen")->setFocus();
  QTest::keyClick(Button("btnOpen"), Qt::Key_Return);
  EXPECT_EQ(dialogs.openShown.size(), 1u);
}

TEST_F(WindowKeysTest, CtrlOOpensAFileAndOnceOneIsLoadedAnother) {
  QWidget* const memo = Part<QWidget>("Memo1");
  FocusIn(memo);
  // An empty answer is a dialog left without choosing a file.
  dialogs.openAnswers.push_back(std::nullopt);
  QTest::keyClick(memo, Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(dialogs.openShown.size(), 1u) << "«Открыть файл...»";
  EXPECT_EQ(LabelText(), "  Файл не выбран");

  LoadData();
  FocusIn(memo);
  dialogs.openAnswers.push_back(std::nullopt);
  QTest::keyClick(memo, Qt::Key_O, Qt::ControlModifier);
  // Three requests: the first Ctrl+O, the one made by LoadData and the second Ctrl+O.
  EXPECT_EQ(dialogs.openShown.size(), 3u);
  // Without the two leading spaces of the starting text, which tells this state from a program
  // just started.
  EXPECT_EQ(LabelText(), "Файл не выбран") << "«Другой файл...»";
}

TEST_F(WindowKeysTest, CtrlSAndCtrlShiftSSaveOnlyWhileTheirButtonsAreEnabled) {
  QWidget* const memo = Part<QWidget>("Memo1");
  FocusIn(memo);
  QTest::keyClick(memo, Qt::Key_S, Qt::ControlModifier);
  QTest::keyClick(memo, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(dialogs.saveShown.empty());

  LoadData();
  // One empty answer for each of the three save dialogs expected below.
  dialogs.saveAnswers = {std::nullopt, std::nullopt, std::nullopt};
  // Loading has brought up the preview, so the main window is made active again before its
  // shortcuts are tried.
  FocusIn(memo);
  QTest::keyClick(memo, Qt::Key_S, Qt::ControlModifier);
  QTest::keyClick(memo, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  // From the preview as well.
  FocusIn(PreviewMemo());
  QTest::keyClick(PreviewMemo(), Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(dialogs.saveShown.size(), 3u);
  EXPECT_EQ(dialogs.saveShown[0].title, "Сохранить как TXT");
  EXPECT_EQ(dialogs.saveShown[1].title, "Сохранить как CSV");
  EXPECT_EQ(dialogs.saveShown[2].title, "Сохранить как TXT");
}

TEST_F(WindowKeysTest, EscapeClosesThePreview) {
  LoadData();
  QWidget* const preview = PreviewMemo()->window();
  FocusIn(PreviewMemo());
  QTest::keyClick(PreviewMemo(), Qt::Key_Escape);
  EXPECT_FALSE(preview->isVisible());
  EXPECT_TRUE(window.isVisible());
}

TEST_F(WindowKeysTest, TooltipsNameTheShortcutsAndTheCaptionsStay) {
  const std::pair<const char*, const char*> buttons[] = {
      {"btnOpen", "(Ctrl+O)"},
      {"btnSaveTxt", "(Ctrl+S)"},
      {"btnSaveCsv", "(Ctrl+Shift+S)"},
      {"btnNext", "(Ctrl+O)"},
  };
  for (const auto& [name, keys] : buttons) {
    EXPECT_TRUE(ToUtf8(Button(name)->toolTip()).ends_with(keys)) << name;
    // Each shortcut text has a plus sign, so a caption without one does not name the keys.
    EXPECT_FALSE(Button(name)->text().contains(u'+')) << name;
  }
}

TEST_F(WindowKeysTest, CtrlASelectsEveryLineOfTheFileView) {
  LoadData();
  auto* const memo = Part<TFileView>("Memo1");
  FocusIn(memo);
  QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(memo->selectionModel()->selectedRows().size(), MemoLines().rowCount());
}

TEST_F(WindowKeysTest, StatusLabelKeepsTheCountInSightOfALongPath) {
  // Two folder names of 200 characters make the path longer than 400, while each name stays under
  // the usual limit of 255 bytes.
  const std::string path = CopyFixture(
      "one_meas_one_fix.idx", std::string(200, 'd') + "/" + std::string(200, 'e') + "/survey.idx");
  Open(path);
  const std::string designed = "Файл: " + path + "   (подготовлено строк данных: 1)";
  EXPECT_EQ(LabelText(), designed);
  const std::string shown = ToUtf8(Part<TStatusLine>("Label1")->ShownText());
  EXPECT_TRUE(shown.ends_with("survey.idx   (подготовлено строк данных: 1)")) << shown;
  // Guards the check before it: a label wide enough for the whole text would also end with the
  // note.
  EXPECT_NE(shown, designed);
}

}  // namespace
}  // namespace trevalo
