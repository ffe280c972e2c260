/*
 * Exercises the file view on its own, without the main window: lines are handed over as a shared
 * immutable object, and the tests compare what the model displays with what is copied from the
 * selection.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "ui/file_view.h"
#include "ui/qt_text.h"

namespace trevalo {
namespace {

std::shared_ptr<const TLoadedLines> Lines(std::string text) {
  return std::make_shared<const TLoadedLines>(std::move(text));
}

TEST(FileViewTest, CtrlCCopiesTheSelectedLinesInFileOrder) {
  TFileView view;
  view.SetLines(Lines("first\r\nsecond\r\nthird\r\nfourth\r\n"));
  QItemSelectionModel& selection = *view.selectionModel();
  // Rows are picked in the order 2, 0, 1 and row 1 is dropped again, so a copy in order of
  // selection would give "third" first. Lines are joined by a bare line feed although the file has
  // CR LF.
  selection.select(view.model()->index(2, 0), QItemSelectionModel::Select);
  selection.select(view.model()->index(0, 0), QItemSelectionModel::Select);
  selection.select(view.model()->index(1, 0), QItemSelectionModel::Select);
  selection.select(view.model()->index(1, 0), QItemSelectionModel::Deselect);
  QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "first\nthird");
}

TEST(FileViewTest, LongLineIsDrawnCutButCopiedWhole) {
  // 'я' is two bytes, so the cut falls inside a character and must step back before it.
  std::string line = std::string(TLinesModel::MaxShownBytes - 1, 'x') + "я" + "tail";
  TFileView view;
  view.SetLines(Lines(line));
  const QString shown = view.model()->data(view.model()->index(0, 0)).toString();
  EXPECT_EQ(ToUtf8(shown), std::string(TLinesModel::MaxShownBytes - 1, 'x'));
  view.selectAll();
  // Selected text comes from the loaded line, not from the shortened display text.
  EXPECT_EQ(ToUtf8(view.SelectedText()), line);
}

TEST(FileViewTest, ClearShowsNoLine) {
  TFileView view;
  view.SetLines(Lines("a\nb"));
  EXPECT_EQ(view.model()->rowCount(), 2);
  view.Clear();
  EXPECT_EQ(view.model()->rowCount(), 0);
}

}  // namespace
}  // namespace trevalo
