/*
 * Checks how toolkit-neutral dialog settings become Qt dialogs: filter strings are translated,
 * settings are applied to a QFileDialog without showing it, and message boxes are built but not
 * run. Expectations read the properties back from the Qt objects.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "ui/qt_dialogs.h"
#include "ui/qt_text.h"

namespace trevalo {
namespace {

TEST(QtNameFiltersTest, KeepDescriptionsAndMatchEveryFileForAllFiles) {
  // Semicolons become spaces, and *.* becomes * because Qt would match *.* just against names that
  // contain a dot.
  EXPECT_EQ(QtNameFilters("Файлы данных|*.idx;*.txt;*.dat|Все файлы|*.*"),
            (QStringList{"Файлы данных (*.idx *.txt *.dat)", "Все файлы (*)"}));
  // A description may hold brackets of its own; the patterns go into the last pair.
  EXPECT_EQ(QtNameFilters("Текстовый файл|*.txt|CSV (Excel)|*.csv"),
            (QStringList{"Текстовый файл (*.txt)", "CSV (Excel) (*.csv)"}));
}

TEST(FileDialogTest, SaveDialogTakesEverySetting) {
  QTemporaryDir folder;
  QFileDialog dialog;
  const TFileDialogSettings settings{.title = "Сохранить как CSV",
                                     .filter = "Текстовый файл|*.txt|CSV (Excel)|*.csv",
                                     .filterIndex = 2,
                                     .initialDir = ToUtf8(folder.path()),
                                     .fileName = "survey.csv",
                                     .defaultExt = "csv"};
  ConfigureFileDialog(dialog, settings, TFileDialogKind::Save);
  EXPECT_EQ(ToUtf8(dialog.windowTitle()), "Сохранить как CSV");
  EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
  EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
  EXPECT_EQ(dialog.selectedNameFilter(), "CSV (Excel) (*.csv)");
  EXPECT_EQ(dialog.defaultSuffix(), "csv");
  // Compared as QDir, so differences in how the path is spelled do not matter.
  EXPECT_EQ(QDir(dialog.directory()), QDir(folder.path()));
  EXPECT_EQ(dialog.selectedFiles().value(0), QDir(folder.path()).filePath("survey.csv"));
}

TEST(FileDialogTest, OpenDialogWantsAnExistingFile) {
  QFileDialog dialog;
  TFileDialogSettings settings;
  settings.filter = "Файлы данных|*.idx;*.txt;*.dat|Все файлы|*.*";
  ConfigureFileDialog(dialog, settings, TFileDialogKind::Open);
  EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
  EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
  EXPECT_EQ(dialog.selectedNameFilter(), "Файлы данных (*.idx *.txt *.dat)");
}

TEST(MessageBoxTest, ShowsTheTextAsTypedNeverAsRichText) {
  // Tags and entities in the text would be interpreted if Qt were left to detect the format, so a
  // point name like this would lose characters. CR LF is also reduced to LF.
  const auto box = MakeMessageBox(nullptr, "ID <b>P1</b> &amp;\r\nline 2", QMessageBox::NoIcon);
  EXPECT_EQ(box->textFormat(), Qt::PlainText);
  EXPECT_EQ(box->text(), "ID <b>P1</b> &amp;\nline 2");
  EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
}

}  // namespace
}  // namespace trevalo
