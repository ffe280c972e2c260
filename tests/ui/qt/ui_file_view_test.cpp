/*
 * Drives the file view through real key, mouse and wheel events and checks what it shows, copies
 * and scrolls to. Each test hands the view a text as shared, read-only TLoadedLines; the view cuts
 * and lays out the lines for display, while copying goes back to the whole line. Columns are
 * screen columns, not bytes: a tab runs to the next multiple of 8 and a two-byte letter takes one.
 * Most expected positions are worked out from the text itself. The width of a large file is
 * measured in idle steps, so one test has to run the event loop until that ends.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <string>

#include "engine/line_columns.h"
#include "tests/ui/qt/ink.h"
#include "ui/qt/file_view.h"
#include "ui/qt/qt_text.h"

namespace trevalo {
namespace {

using testing_support::HasInk;

// The text is moved into the shared object, which the view can go on holding after the test's own
// pointer is gone.
std::shared_ptr<const TLoadedLines> Lines(std::string text) {
  return std::make_shared<const TLoadedLines>(std::move(text));
}

TEST(FileViewTest, CtrlCCopiesTheSelectedLinesInFileOrder) {
  TFileView view;
  view.SetLines(Lines("first\r\nsecond\r\nthird\r\nfourth\r\n"));
  // Row 2 is selected before row 0, and row 1 is selected and dropped again: the copy must follow
  // the file, not the order of selecting, and must leave the gap out.
  QItemSelectionModel& selection = *view.selectionModel();
  selection.select(view.model()->index(2, 0), QItemSelectionModel::Select);
  selection.select(view.model()->index(0, 0), QItemSelectionModel::Select);
  selection.select(view.model()->index(1, 0), QItemSelectionModel::Select);
  selection.select(view.model()->index(1, 0), QItemSelectionModel::Deselect);
  QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "first\nthird");
}

TEST(FileViewTest, LongLineIsDrawnCutButCopiedWhole) {
  // 'я' is two bytes, so the cut falls inside a character and must step back before it.
  std::string line = std::string(MaxShownBytes - 1, 'x') + "я" + "tail";
  // The first byte of 'я' is the last one within the limit and its second byte is over it, so the
  // shown text ends one byte short of MaxShownBytes.
  TFileView view;
  view.SetLines(Lines(line));
  const QString shown = view.model()->data(view.model()->index(0, 0)).toString();
  EXPECT_EQ(ToUtf8(shown), std::string(MaxShownBytes - 1, 'x'));
  view.selectAll();
  EXPECT_EQ(ToUtf8(view.SelectedText()), line);
}

TEST(FileViewTest, LongRunOfStrayContinuationBytesIsShownUpToTheCut) {
  // Under code page 65001 such bytes come through undecoded; they start no character, so the
  // cut stays where it falls instead of backing up to an empty row.
  TFileView view;
  view.SetLines(Lines(std::string(MaxShownBytes + 10, '\x80')));
  // Counted on the stored bytes, not on the decoded QString, whose length need not equal the
  // number of bytes.
  EXPECT_EQ(view.Lines().ShownLine(0).size(), MaxShownBytes);
}

TEST(FileViewTest, ClearShowsNoLine) {
  TFileView view;
  view.SetLines(Lines("a\nb"));
  // The last line counts although no line break follows it.
  EXPECT_EQ(view.model()->rowCount(), 2);
  view.Clear();
  EXPECT_EQ(view.model()->rowCount(), 0);
}

// A table row of 3 000 fields, as wide as real exports get, between two short lines.
std::string WideRow() {
  // Gives "F1,F2,...,F3000": 16892 characters, made of 10893 digits, 3000 letters and 2999 commas.
  // It is plain ASCII without tabs, so size() is also its width in columns, which the tests rely
  // on.
  std::string row;
  for (int field = 1; field <= 3000; ++field) {
    if (field > 1) row += ',';
    row += "F" + std::to_string(field);
  }
  return row;
}

// Starts with the cursor on row 1, the wide row, between a short row and one of a single letter.
// Every test gets its own view, since a fixture is built anew for each.
class FileViewScrollTest : public testing::Test {
 protected:
  FileViewScrollTest() {
    view.resize(400, 200);
    view.SetLines(Lines("short\n" + WideRow() + "\nщ"));
    view.show();
    view.setFocus();
    view.setCurrentIndex(view.model()->index(1, 0));
  }
  QScrollBar& Sideways() { return *view.horizontalScrollBar(); }
  bool CursorInSight() { return view.viewport()->rect().contains(view.CursorRect()); }
  // Sends one wheel event straight to the viewport; sendEvent returns after it is handled, so the
  // scroll bar can be read at once. The angle is in eighths of a degree, 120 being one notch of a
  // usual mouse; negative values scroll down or right.
  void Wheel(QPoint angle, Qt::KeyboardModifiers modifiers) {
    const QPointF at = view.viewport()->rect().center();
    QWheelEvent event(at, view.viewport()->mapToGlobal(at), QPoint(), angle, Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &event);
  }

  TFileView view;
};

// The area searched for ink starts five columns left of the cursor, one for each character of
// "F3000", and its right edge is drawn in by a pixel.
TEST_F(FileViewScrollTest, EndReachesTheEndOfTheWidestLineAndHomeComesBack) {
  const int end = static_cast<int>(WideRow().size());
  QTest::keyClick(&view, Qt::Key_End);
  EXPECT_EQ(view.CursorColumn(), end);
  EXPECT_TRUE(CursorInSight());
  EXPECT_EQ(Sideways().value(), Sideways().maximum());
  // Without this the check above would also pass on a bar that cannot move, where value and
  // maximum are both 0.
  EXPECT_GT(Sideways().maximum(), 0);
  // The last field is drawn left of the cursor: "F3000" in text colour, not empty background.
  EXPECT_TRUE(
      HasInk(*view.viewport(), view.CursorRect().adjusted(-5 * view.ColumnWidth(), 0, -1, 0)));

  QTest::keyClick(&view, Qt::Key_Left);
  EXPECT_EQ(view.CursorColumn(), end - 1);
  // The second Right is pressed at the end of the line and must stay there rather than go on to
  // the next line.
  QTest::keyClick(&view, Qt::Key_Right);
  QTest::keyClick(&view, Qt::Key_Right);
  EXPECT_EQ(view.CursorColumn(), end);

  QTest::keyClick(&view, Qt::Key_Home);
  EXPECT_EQ(view.CursorColumn(), 0);
  EXPECT_EQ(Sideways().value(), 0);
}

TEST_F(FileViewScrollTest, RightMovesTheViewOnlyWhenTheCursorLeavesIt) {
  // Whole columns that fit in the viewport. With 50 of them, 25 steps leave the view still, and 50
  // more bring the cursor to column 75, past the right edge.
  const int visible = static_cast<int>(view.viewport()->width() / view.ColumnWidth());
  for (int i = 0; i < visible / 2; ++i)
    QTest::keyClick(&view, Qt::Key_Right);
  EXPECT_EQ(Sideways().value(), 0);
  for (int i = 0; i < visible; ++i)
    QTest::keyClick(&view, Qt::Key_Right);
  EXPECT_EQ(view.CursorColumn(), visible / 2 + visible);
  EXPECT_GT(Sideways().value(), 0);
  EXPECT_TRUE(CursorInSight());
}

// Down has to stop at column 1 of the short row, yet Up returns to the end of the wide one. So the
// view must remember the column asked for, not the one it was cut to.
TEST_F(FileViewScrollTest, UpAndDownKeepTheColumnWhereTheLineIsLongEnough) {
  QTest::keyClick(&view, Qt::Key_End);
  QTest::keyClick(&view, Qt::Key_Down);
  EXPECT_EQ(view.currentIndex().row(), 2);
  EXPECT_EQ(view.CursorColumn(), 1);  // "щ": one character of two bytes
  EXPECT_TRUE(CursorInSight());
  QTest::keyClick(&view, Qt::Key_Up);
  EXPECT_EQ(view.CursorColumn(), static_cast<int>(WideRow().size()));
  EXPECT_TRUE(CursorInSight());
  // Ctrl+Home still goes to the first line.
  QTest::keyClick(&view, Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(view.currentIndex().row(), 0);
}

TEST_F(FileViewScrollTest, ShiftWheelAndHorizontalWheelScrollSideways) {
  Wheel({0, -120}, Qt::ShiftModifier);
  const int afterShiftWheel = Sideways().value();
  EXPECT_GT(afterShiftWheel, 0);
  Wheel({-120, 0}, Qt::NoModifier);
  EXPECT_GT(Sideways().value(), afterShiftWheel);
  // One notch back of each kind undoes the two scrolls above, so both directions move by equal
  // steps.
  Wheel({120, 0}, Qt::NoModifier);
  Wheel({0, 120}, Qt::ShiftModifier);
  EXPECT_EQ(Sideways().value(), 0);
  // The plain wheel still scrolls down, not sideways.
  Wheel({0, -120}, Qt::NoModifier);
  EXPECT_EQ(Sideways().value(), 0);
}

// Rows stand where their number puts them, without a layout pass: these check that the keys,
// the mouse and the wheel find the same rows that are drawn.
class FileViewRowsTest : public testing::Test {
 protected:
  // Line N of the text reads "line N" and stands in row N, so a copied or drawn text tells its
  // row.
  FileViewRowsTest() {
    std::string text;
    for (int line = 0; line < 1000; ++line)
      text += "line " + std::to_string(line) + "\n";
    view.resize(400, 200);
    view.SetLines(Lines(text));
    view.show();
    view.setFocus();
  }
  // Skips the five characters of "line " and reads the number after them.
  int Row(const char* text) { return std::stoi(std::string(text).substr(5)); }
  QModelIndex Index(int row) { return view.model()->index(row, 0); }
  int TopRow() { return view.indexAt(QPoint(1, 1)).row(); }
  // The whole rectangle of the row must be inside the viewport; a row half cut off does not count.
  bool InSight(int row) { return view.viewport()->rect().contains(view.visualRect(Index(row))); }
  // The row has to be in sight already: the click goes to the centre of its rectangle, which lies
  // outside the viewport for other rows.
  void ClickOn(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::mouseClick(view.viewport(), Qt::LeftButton, modifiers,
                      view.visualRect(Index(row)).center());
  }

  TFileView view;
};

TEST_F(FileViewRowsTest, KeysMoveByLinesAndPagesAndKeepTheCurrentLineInSight) {
  view.setCurrentIndex(Index(0));
  QTest::keyClick(&view, Qt::Key_PageDown);
  const int page = view.currentIndex().row();
  EXPECT_GT(page, 1);
  EXPECT_TRUE(InSight(page));
  QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(view.currentIndex().row(), 999);
  EXPECT_TRUE(InSight(999));
  // visualRect and indexAt must undo each other, even for the last row.
  EXPECT_EQ(view.indexAt(view.visualRect(Index(999)).center()).row(), 999);
  // The last line ends the view at its bottom, not scrolled up into empty space.
  EXPECT_EQ(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum());
  // Less than one row may stay empty below the last line. With rows of 16 pixels and a viewport of
  // 190, its bottom must lie beyond 174.
  EXPECT_GT(view.visualRect(Index(999)).bottom() + view.RowSize().height(),
            view.viewport()->height());
  QTest::keyClick(&view, Qt::Key_Up);
  EXPECT_EQ(view.currentIndex().row(), 998);
  QTest::keyClick(&view, Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(view.currentIndex().row(), 0);
  EXPECT_EQ(TopRow(), 0);
}

TEST_F(FileViewRowsTest, ClicksSelectTheLinesUnderTheMouseAfterScrolling) {
  // The vertical bar counts rows, not pixels: the value 500 puts row 500 at the top.
  view.verticalScrollBar()->setValue(500);
  EXPECT_EQ(TopRow(), 500);
  ClickOn(502);
  ClickOn(504, Qt::ShiftModifier);
  QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "line 502\nline 503\nline 504");
  // A click below the last line selects nothing.
  view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
  // The file changes while the view is scrolled to the bottom, so the click also meets a position
  // left from a much longer text.
  view.SetLines(Lines("only\n"));
  QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier,
                    QPoint(5, view.viewport()->height() - 2));
  EXPECT_FALSE(view.selectionModel()->hasSelection());
}

TEST_F(FileViewRowsTest, WheelScrollsDownByLines) {
  const QPointF at = view.viewport()->rect().center();
  QWheelEvent event(at, view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(view.viewport(), &event);
  // The number of lines for a notch is a setting of the system, so it is asked for, not written as
  // a number.
  EXPECT_EQ(TopRow(), QApplication::wheelScrollLines());
  // The text at the top must agree with the row number found there.
  EXPECT_EQ(Row(view.model()->data(view.indexAt(QPoint(1, 1))).toString().toUtf8().constData()),
            QApplication::wheelScrollLines());
}

TEST(FileViewTest, HorizontalBarOnlyWhileSomeLineIsWiderThanTheView) {
  TFileView view;
  view.resize(400, 200);
  view.show();
  view.SetLines(Lines("short\nlines"));
  // Pending events are handled first, since the bars' visibility may settle only then.
  QApplication::processEvents();
  // Two short lines need no vertical scrolling, yet this bar is shown; only the horizontal one
  // comes and goes.
  EXPECT_TRUE(view.verticalScrollBar()->isVisible());
  EXPECT_FALSE(view.horizontalScrollBar()->isVisible());
  view.SetLines(Lines("short\n" + std::string(200, 'x')));
  QApplication::processEvents();
  EXPECT_TRUE(view.horizontalScrollBar()->isVisible());
}

TEST(FileViewTest, FileWithoutLineBreaksShowsItsFirstPartToTheEnd) {
  // Longer than the view shows: the end of the shown part is reached and drawn at once.
  std::string line(MaxShownBytes + 1000, 'x');
  TFileView view;
  view.resize(400, 200);
  view.SetLines(Lines(line));
  view.show();
  view.setFocus();
  QTest::keyClick(&view, Qt::Key_End);
  // The cursor stops at the end of the shown part, 1000 characters before the line ends, but the
  // selected text further down has the full length.
  EXPECT_EQ(view.CursorColumn(), static_cast<int>(MaxShownBytes));
  EXPECT_FALSE(view.viewport()->grab().isNull());
  view.selectAll();
  EXPECT_EQ(view.SelectedText().size(), static_cast<qsizetype>(line.size()));
}

// A table row as real exports write it: 16 fields, each after a comma and a tab.
std::string TabbedRow() {
  // With tab stops every 8 columns the row is 251 columns wide: field 2 ends at 24, each further
  // number adds 16 up to 232, the last tab reaches 240 and "MEAS; КОНЕЦ" adds 11. It has only 160
  // bytes.
  std::string row = "\t1";
  for (int field = 2; field < 16; ++field)
    row += ",\t123.4567";
  return row + ",\tMEAS; \xD0\x9A\xD0\x9E\xD0\x9D\xD0\x95\xD0\xA6";  // КОНЕЦ
}

TEST(FileViewTest, TabsStopFromTheLineStartWhereverTheViewIsScrolled) {
  TFileView view;
  view.resize(400, 200);
  view.SetLines(Lines("a\tbc\td" + std::string(200, 'x')));
  view.show();
  // 'a' and 7 blanks reach column 8, "bc" and 6 blanks reach 16. The run of 'x' makes the line
  // wide enough to scroll to each tested column.
  const std::string laidOut = "a       bc      d" + std::string(200, 'x');
  // The columns fall before, inside and right after the tabs. Scrolled to 3, the text starts with
  // the 5 blanks left of the first tab, not with a fresh tab of 8.
  for (const int first : {0, 1, 3, 8, 9, 10, 16}) {
    view.horizontalScrollBar()->setValue(first);
    // Stops here if the bar did not reach the column, as the text would then be compared at the
    // wrong place.
    ASSERT_EQ(view.FirstColumn(), first);
    EXPECT_EQ(ToUtf8(view.TextInSight(0)).substr(0, 12), laidOut.substr(first, 12)) << first;
  }
}

TEST(FileViewTest, CursorStepsOverATabAsOneCharacterAndAClickGoesToTheNearerEdge) {
  TFileView view;
  view.resize(400, 200);
  // In row 0 the tab covers columns 2 to 7 and 'c' stands at 8, so the end is 9. In row 1 the tabs
  // cover 0 to 7 and 8 to 15, 'z' stands at 16 and the end is 17.
  view.SetLines(Lines("ab\tc\n\t\tz"));
  view.show();
  view.setFocus();
  view.setCurrentIndex(view.model()->index(0, 0));
  QTest::keyClick(&view, Qt::Key_Right);
  QTest::keyClick(&view, Qt::Key_Right);
  EXPECT_EQ(view.CursorColumn(), 2);
  QTest::keyClick(&view, Qt::Key_Right);
  EXPECT_EQ(view.CursorColumn(), 8);
  QTest::keyClick(&view, Qt::Key_Left);
  EXPECT_EQ(view.CursorColumn(), 2);
  QTest::keyClick(&view, Qt::Key_End);
  EXPECT_EQ(view.CursorColumn(), 9);
  // Down keeps column 9, which the second tab of the next line covers: before that tab.
  QTest::keyClick(&view, Qt::Key_Down);
  EXPECT_EQ(view.CursorColumn(), 8);

  const QRect row = view.visualRect(view.model()->index(1, 0));
  // Takes a fraction of a column, so a click can fall on either side of a tab's middle: 2.2 is
  // nearer to 0, 5.6 nearer to 8. Far right of the text, the click goes to the line's end, 17.
  const auto clickAt = [&](qreal column) {
    const int x = static_cast<int>(view.TextMargin + column * view.ColumnWidth());
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, row.center().y()));
    return view.CursorColumn();
  };
  EXPECT_EQ(clickAt(2.2), 0);
  EXPECT_EQ(clickAt(5.6), 8);
  EXPECT_EQ(clickAt(16.4), 16);
  EXPECT_EQ(clickAt(40), 17);
}

TEST(FileViewTest, EndOfALongTabbedLineIsReachedAndDrawn) {
  // Every tab takes up to 8 columns: the line is far wider than its 16 MiB of bytes.
  const std::string line = std::string(MaxShownBytes - 4, '\t') + "ab\tc";
  TFileView view;
  view.resize(400, 200);
  view.SetLines(Lines(line));
  view.show();
  view.setFocus();
  QTest::keyClick(&view, Qt::Key_End);
  // The N = MaxShownBytes - 4 tabs end at 8N, "ab" at 8N + 2, the last tab at 8(N + 1), and 'c'
  // adds one. The line has exactly MaxShownBytes bytes, so nothing is cut.
  const int end = static_cast<int>(TabColumns * (MaxShownBytes - 4 + 1) + 1);
  EXPECT_EQ(view.CursorColumn(), end);
  EXPECT_TRUE(view.viewport()->rect().contains(view.CursorRect()));
  EXPECT_EQ(view.TextInSight(0).right(9), QString("ab      c"));
  QTest::keyClick(&view, Qt::Key_Left);
  // The first Left passes 'c' to end - 1, this one the whole tab to end - 7.
  QTest::keyClick(&view, Qt::Key_Left);
  EXPECT_EQ(view.CursorColumn(), end - 7);  // before the tab after "ab"
}

TEST(FileViewTest, WidestLineOfALargeFileIsMeasuredWhileIdleAndTheCurrentLineAtOnce) {
  std::string text;
  // Fills more than two measuring steps with lines of 10 columns, so the wide row behind them is
  // not reached in the first one.
  while (text.size() <= 2 * TWidestLine::StepBytes)
    text += "0123456789\n";
  // Each line has 11 bytes with its break, so the quotient is the number of lines before the wide
  // row, which is its index.
  const int row = static_cast<int>(text.size() / 11);
  text += TabbedRow() + "\nend";
  const int widest = static_cast<int>(LineColumns(TabbedRow()));
  TFileView view;
  view.resize(400, 200);
  view.SetLines(Lines(text));
  view.show();
  EXPECT_TRUE(view.Lines().MeasuringWidest());
  EXPECT_LT(view.Lines().WidestColumns(), widest);

  // End on a line not measured yet still reaches its end.
  view.setFocus();
  view.setCurrentIndex(view.model()->index(row, 0));
  QTest::keyClick(&view, Qt::Key_End);
  EXPECT_EQ(view.CursorColumn(), widest);
  EXPECT_TRUE(view.viewport()->rect().contains(view.CursorRect()));

  // Setting the lines again starts the measuring afresh, so the width found by pressing End cannot
  // pass for the result of the idle work.
  view.SetLines(Lines(text));
  // A limit on the wait: measuring that never finishes ends in a failed check, not a hanging test.
  QDeadlineTimer deadline(std::chrono::seconds(30));
  while (view.Lines().MeasuringWidest() && !deadline.hasExpired())
    QApplication::processEvents();
  EXPECT_EQ(view.Lines().WidestColumns(), widest);
  // One column beyond the widest line leaves room for the cursor at its end: with 251 columns and
  // 50 in sight the maximum is 202.
  EXPECT_EQ(view.horizontalScrollBar()->maximum(), widest + 1 - view.ColumnsInSight());
}

}  // namespace
}  // namespace trevalo
