/*
 * Checks how the Qt dialogs are set up from the program's own settings and texts. File dialogs are
 * configured but not run: a test fills the settings, passes them through ConfigureFileDialog and
 * reads the QFileDialog back. Message boxes come from MakeMessageBox and are shown only where
 * geometry or key presses matter. The start folder depends on the process environment, which one
 * test redirects into a temporary home and puts back.
 */
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

#include "tests/support/temp_folder.h"
#include "ui/qt/dialogs.h"
#include "ui/qt/qt_text.h"

namespace trevalo {
namespace {

// The input alternates description and patterns, split at '|'; the patterns of one filter are
// split at ';' and become blank-separated in brackets. "*.*" must turn into "*", since as a plain
// wildcard it would miss names without a dot. Brackets already in a description, as in "CSV
// (Excel)", stay, and the pattern follows in its own pair.
TEST(QtNameFiltersTest, KeepDescriptionsAndMatchEveryFileForAllFiles) {
  EXPECT_EQ(QtNameFilters("Файлы данных|*.idx;*.txt;*.dat|Все файлы|*.*"),
            (QStringList{"Файлы данных (*.idx *.txt *.dat)", "Все файлы (*)"}));
  EXPECT_EQ(QtNameFilters("Текстовый файл|*.txt|CSV (Excel)|*.csv"),
            (QStringList{"Текстовый файл (*.txt)", "CSV (Excel) (*.csv)"}));
}

TEST(FileDialogTest, SaveDialogTakesEverySetting) {
  const testing_support::TTempFolder folder;
  const std::string path = testing_support::Utf8Of(folder.path());
  QFileDialog dialog;
  // filterIndex counts from 1, so 2 picks the CSV filter, not a third one.
  const TFileDialogSettings settings{.title = "Сохранить как CSV",
                                     .filter = "Текстовый файл|*.txt|CSV (Excel)|*.csv",
                                     .filterIndex = 2,
                                     .initialDir = path,
                                     .fileName = "survey.csv",
                                     .defaultExt = "csv"};
  ConfigureFileDialog(dialog, settings, TFileDialogKind::Save);
  EXPECT_EQ(ToUtf8(dialog.windowTitle()), "Сохранить как CSV");
  EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
  // The option is a negative: false means that Qt does ask before overwriting a file.
  EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
  EXPECT_EQ(dialog.selectedNameFilter(), "CSV (Excel) (*.csv)");
  EXPECT_EQ(dialog.defaultSuffix(), "csv");
  // Compared as QDir, so another spelling of the same folder is no failure.
  EXPECT_EQ(QDir(dialog.directory()), QDir(ToQString(path)));
  // value(0) yields an empty string for an empty list, so a missing name fails the check instead
  // of stopping the program.
  EXPECT_EQ(dialog.selectedFiles().value(0), QDir(ToQString(path)).filePath("survey.csv"));
}

TEST(FileDialogTest, OpenDialogWantsAnExistingFile) {
  QFileDialog dialog;
  TFileDialogSettings settings;
  // filterIndex keeps its default here, and the first filter is expected to be selected.
  settings.filter = "Файлы данных|*.idx;*.txt;*.dat|Все файлы|*.*";
  ConfigureFileDialog(dialog, settings, TFileDialogKind::Open);
  EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
  EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
  EXPECT_EQ(dialog.selectedNameFilter(), "Файлы данных (*.idx *.txt *.dat)");
}

// HOME and XDG_CONFIG_HOME of the user for the life of the object, as they were afterwards.
class TUserFolders {
 public:
  // The initialisers read the old values before the body overwrites them. Both variables are
  // needed: Qt takes the home folder from HOME and looks for user-dirs.dirs under XDG_CONFIG_HOME,
  // so otherwise the real user's folders could answer.
  explicit TUserFolders(const QString& home)
      : home_(qgetenv("HOME")), config_(qgetenv("XDG_CONFIG_HOME")) {
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toUtf8());
  }
  ~TUserFolders() {
    qputenv("HOME", home_);
    qputenv("XDG_CONFIG_HOME", config_);
  }
  // A copy would restore the variables a second time, possibly in the middle of another test's
  // change.
  TUserFolders(const TUserFolders&) = delete;
  TUserFolders& operator=(const TUserFolders&) = delete;

 private:
  QByteArray home_;
  QByteArray config_;
};

TEST(FileDialogTest, OpenDialogStartsInDocumentsOrElseAtHome) {
  const testing_support::TTempFolder folder;
  const QString home = ToQString(testing_support::Utf8Of(folder.path()));
  // Declared after `folder`, so it is destroyed first: the environment is back before the
  // temporary home is deleted.
  const TUserFolders user(home);
  TFileDialogSettings settings;
  settings.filter = "Файлы данных|*.idx;*.txt;*.dat|Все файлы|*.*";
  // Every call makes a new dialog, so no folder is carried over from the call before. `settings`
  // is captured by reference, which lets the initialDir set further down take effect.
  const auto startsIn = [&settings] {
    QFileDialog dialog;
    ConfigureFileDialog(dialog, settings, TFileDialogKind::Open);
    return dialog.directory();
  };
  EXPECT_EQ(startsIn(), QDir(home)) << "no Documents folder";

  // A Russian desktop names it in user-dirs.dirs.
  ASSERT_TRUE(QDir(home).mkpath(QStringLiteral(".config")));
  QFile names(home + QStringLiteral("/.config/user-dirs.dirs"));
  ASSERT_TRUE(names.open(QIODevice::WriteOnly));
  names.write("XDG_DOCUMENTS_DIR=\"$HOME/Документы\"\n");
  // Closing flushes the text to disk; the next dialog reads the file by its name.
  names.close();
  EXPECT_EQ(startsIn(), QDir(home)) << "named, but not made";
  ASSERT_TRUE(QDir(home).mkdir(QStringLiteral("Документы")));
  EXPECT_EQ(startsIn(), QDir(home + QStringLiteral("/Документы")));

  // A folder of its own comes first.
  settings.initialDir = testing_support::Utf8Of(folder.path() / "a");
  ASSERT_TRUE(QDir(home).mkdir(QStringLiteral("a")));
  EXPECT_EQ(startsIn(), QDir(home + QStringLiteral("/a")));
}

TEST(MessageBoxTest, ShowsTheTextAsTypedNeverAsRichText) {
  const auto box = MakeMessageBox(nullptr, "ID <b>P1</b> &amp;\r\nline 2", TMessageKind::Message);
  EXPECT_EQ(box->Text(), "ID <b>P1</b> &amp;\nline 2");
  EXPECT_EQ(box->TextView()->toPlainText(), "ID <b>P1</b> &amp;\nline 2");
  EXPECT_EQ(box->windowTitle(), "Trevalo");
  EXPECT_EQ(box->findChildren<QPushButton*>().size(), 1);
  // The button's text may carry '&' as a shortcut mark, which is removed before comparing.
  EXPECT_EQ(box->OkButton()->text().remove(u'&'), "OK");
}

// The no-data report with the first data line of 300 bytes without a blank: it wraps inside the
// box, which stays within the screen, and every line of it is in sight.
TEST(MessageBoxTest, LongLineWithoutBlanksWrapsInsideTheBox) {
  const std::string text =
      "Подходящих строк в файле не найдено.\r\n\r\nПервая строка данных: " + std::string(300, '7') +
      "\r\nконец";
  const auto box = MakeMessageBox(nullptr, text, TMessageKind::Message);
  // The sizes and the scroll bars' visibility checked below are those of a box on screen, so it is
  // shown first.
  box->show();
  QTextEdit& view = *box->TextView();
  const QRect screen = box->screen()->availableGeometry();
  EXPECT_LE(box->frameGeometry().width(), screen.width());
  // Half the screen's width, but at least 400: a 1920-pixel screen gives 960, a 700-pixel one 400.
  EXPECT_EQ(view.width(), std::max(400, screen.width() / 2));
  EXPECT_TRUE(box->rect().contains(view.geometry()));
  EXPECT_FALSE(view.horizontalScrollBar()->isVisible());
  EXPECT_FALSE(view.verticalScrollBar()->isVisible());
  // The laid-out text fits the viewport both ways, so hidden scroll bars do not mean that some
  // text is cut off.
  EXPECT_LE(view.document()->size().height(), view.viewport()->height());
  EXPECT_LE(view.document()->size().width(), view.viewport()->width());
  // Wrapped: more lines on screen than the text has.
  EXPECT_GT(view.document()->documentLayout()->documentSize().height(),
            4 * QFontMetricsF(view.font()).lineSpacing());
}

TEST(MessageBoxTest, CtrlCCopiesTheWholeBoxOrTheSelectedPart) {
  const auto box =
      MakeMessageBox(nullptr, "Сохранено: /home/геодезист/survey.txt", TMessageKind::Message);
  box->show();
  // The focus is on the button and nothing is selected, so the copy holds title, text and button
  // caption between dashed rules.
  QTest::keyClick(box->OkButton(), Qt::Key_C, Qt::ControlModifier);
  const QString whole =
      "---------------------------\nTrevalo\n---------------------------\n"
      "Сохранено: /home/геодезист/survey.txt\n---------------------------\n"
      "OK\n---------------------------\n";
  EXPECT_EQ(QGuiApplication::clipboard()->text(), whole);

  QTextCursor cursor = box->TextView()->textCursor();
  // "Сохранено: " takes 11 characters, so positions 11 to 16 hold "/home". The key then goes to
  // the text view, where the selection is, not to the button.
  cursor.setPosition(11);
  cursor.setPosition(16, QTextCursor::KeepAnchor);
  box->TextView()->setTextCursor(cursor);
  QTest::keyClick(box->TextView(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "/home");
}

// The message text stands in a QTextEdit, so a QLabel in the box can be counted as the icon: one
// for an error, none for a plain message.
TEST(MessageBoxTest, ErrorShowsTheCriticalIcon) {
  const auto error = MakeMessageBox(nullptr, "Stream write error", TMessageKind::Error);
  const auto message = MakeMessageBox(nullptr, "Сохранено", TMessageKind::Message);
  EXPECT_EQ(error->findChildren<QLabel*>().size(), 1);
  EXPECT_EQ(message->findChildren<QLabel*>().size(), 0);
}

}  // namespace
}  // namespace trevalo
