#include "tests/ui/qt/window_fixture.h"
#include "ui/qt/status_label.h"

namespace trevalo {
namespace {

using WindowKeysTest = WindowTest;

TEST_F(WindowKeysTest, EnterAndKeypadEnterPressTheFocusedButton) {
  QPushButton* const about = Button("btnAbout");
  about->setFocus();
  QTest::keyClick(about, Qt::Key_Return);
  QTest::keyClick(about, Qt::Key_Enter, Qt::KeypadModifier);
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_TRUE(dialogs.messages[0].starts_with("Экспорт списка координат")) << dialogs.messages[0];

  dialogs.openAnswers.push_back(std::nullopt);
  Button("btnOpen")->setFocus();
  QTest::keyClick(Button("btnOpen"), Qt::Key_Return);
  EXPECT_EQ(dialogs.openShown.size(), 1u);
}

TEST_F(WindowKeysTest, StatusLabelKeepsTheCountInSightOfALongPath) {
  const std::string path = CopyFixture(
      "one_meas_one_fix.idx", std::string(200, 'd') + "/" + std::string(200, 'e') + "/survey.idx");
  Open(path);
  const std::string designed = "Файл: " + path + "   (подготовлено строк данных: 1)";
  EXPECT_EQ(LabelText(), designed);
  const std::string shown = ToUtf8(Part<TStatusLabel>("Label1")->ShownText());
  EXPECT_TRUE(shown.ends_with("survey.idx   (подготовлено строк данных: 1)")) << shown;
  EXPECT_NE(shown, designed);
}

}  // namespace
}  // namespace trevalo
