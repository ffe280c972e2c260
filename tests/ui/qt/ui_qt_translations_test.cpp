// Runs as a Russian user (LANG=ru_RU.UTF-8, see CMakeLists.txt): the toolkit's own texts are
// Russian, the program's own texts stay as designed.
#include <QCheckBox>
#include <QFileDialog>
#include <QPushButton>
#include <QTextEdit>

#include "tests/ui/qt/window_fixture.h"
#include "ui/qt/dialogs.h"
#include "ui/qt/qt_translations.h"

namespace trevalo {
namespace {

// Installs the translations once for the suite. No main window is needed, as the tests build their
// own dialogs.
class QtTranslationsTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(InstallQtTranslations()); }
};

TEST_F(QtTranslationsTest, FileDialogsAndTheReplaceQuestionAreRussian) {
  // The Russian texts below depend on the environment's language, so a wrong one stops the test
  // here with a clear cause.
  ASSERT_EQ(QLocale::system().uiLanguages().value(0), "ru-RU");
  QFileDialog open;
  ConfigureFileDialog(open, {}, TFileDialogKind::Open);
  EXPECT_EQ(ToUtf8(open.windowTitle()), "Открыть");
  // Qt looks a text up by its context and exact English source. On a miss it returns the English
  // text, which the next check then catches.
  const QString replace =
      QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?");
  EXPECT_TRUE(replace.contains(QStringLiteral("уже существует"))) << ToUtf8(replace);
  // A title of the program's own is kept.
  QFileDialog save;
  TFileDialogSettings settings;
  settings.title = "Сохранить как TXT";
  ConfigureFileDialog(save, settings, TFileDialogKind::Save);
  EXPECT_EQ(ToUtf8(save.windowTitle()), "Сохранить как TXT");
}

TEST_F(QtTranslationsTest, MessageBoxKeepsItsTextAndTitle) {
  const auto box = MakeMessageBox(nullptr, "Сохранено: /tmp/a.txt", TMessageKind::Message);
  EXPECT_EQ(ToUtf8(box->TextView()->toPlainText()), "Сохранено: /tmp/a.txt");
  EXPECT_EQ(ToUtf8(box->windowTitle()), "Trevalo");
}

// The suite's set-up runs before the first fixture object is built, so the main window is created
// with the translations already in place, when they could affect its texts.
class TranslatedWindowTest : public WindowTest {
 protected:
  static void SetUpTestSuite() { InstallQtTranslations(); }
};

TEST_F(TranslatedWindowTest, MainWindowTextsStayAsDesigned) {
  // The version is joined to the title by the compiler, so the macro must be a string literal.
  EXPECT_EQ(ToUtf8(window.windowTitle()), "Trevalo — версия " TREVALO_VERSION);
  EXPECT_EQ(LabelText(), "  Файл не выбран");
  EXPECT_EQ(ToUtf8(Button("btnOpen")->text()), "Открыть файл...");
  EXPECT_EQ(ToUtf8(Button("btnAbout")->text()), "About");
  EXPECT_EQ(ToUtf8(Part<QCheckBox>("chkExportMEAS")->text()), "Экспорт MEAS");
}

}  // namespace
}  // namespace trevalo
