// The file view inside the real main window, as a user scrolls it: a long tabbed line of a real
// table, and the scroll bars where the button panel lies over the view's bottom.
#include <QScrollBar>

#include "engine/line_columns.h"
#include "tests/ui/qt/ink.h"
#include "tests/ui/qt/window_fixture.h"

namespace trevalo {
namespace {

using testing_support::HasInk;
using testing_support::RightmostInk;

// A table as real exports write it, in Windows-1251: 16 fields, each after a comma and a tab,
// the last «MEAS; КОНЕЦ».
std::string TabbedTable() {
  std::string text = "HEADER\r\nDATABASE\r\n\tPOINTS(PointNo,\tPointID,\tEast,\tNorth,\tElevation";
  for (int field = 6; field < 16; ++field)
    text += ",\tF" + std::to_string(field);
  text += ",\tCLASS)\r\n";
  for (const char* id : {"1", "2"}) {
    text += std::string("\t") + id + ",\tP" + id + ",\t1000.5,\t2000.25,\t100.125";
    for (int field = 6; field < 16; ++field)
      text += ",\t123.4567";
    text += ",\tMEAS; \xCA\xCE\xCD\xC5\xD6\r\n";
  }
  return text + "THEMINFO\r\n";
}

constexpr int LongRow = 3;  // the first data row

class WindowFileViewTest : public WindowTest {
 protected:
  WindowFileViewTest() {
    const std::string path = temp / "tabbed.idx";
    testing_support::WriteBytes(path, TabbedTable());
    Open(path);
    memo.setFocus();
  }
  QScrollBar& Sideways() { return *memo.horizontalScrollBar(); }
  QRect RowRect(int row) { return memo.visualRect(memo.model()->index(row, 0)); }

  TFileView& memo = *Part<TFileView>("Memo1");
};

TEST_F(WindowFileViewTest, LastByteOfALongTabbedLineIsReachedWithEnd) {
  ASSERT_EQ(MemoLines().Line(LongRow).substr(MemoLines().Line(LongRow).size() - 16), "MEAS; КОНЕЦ");
  memo.setCurrentIndex(memo.model()->index(LongRow, 0));
  QTest::keyClick(&memo, Qt::Key_End);
  const int end = static_cast<int>(LineColumns(MemoLines().Line(LongRow)));
  EXPECT_EQ(memo.CursorColumn(), end);
  EXPECT_TRUE(memo.viewport()->rect().contains(memo.CursorRect()));
  // «КОНЕЦ» is drawn left of the cursor.
  EXPECT_TRUE(
      HasInk(*memo.viewport(), memo.CursorRect().adjusted(-5 * memo.ColumnWidth(), 0, -1, 0)));
}

TEST_F(WindowFileViewTest, LastByteOfALongTabbedLineIsReachedWithTheScrollBar) {
  // Another row is current, so the long one is drawn as plain text.
  memo.setCurrentIndex(memo.model()->index(0, 0));
  const QRect row = RowRect(LongRow).adjusted(0, 2, 0, -2);
  const int shownAtStart = RightmostInk(*memo.viewport(), row);
  ASSERT_GE(shownAtStart, memo.viewport()->width() - memo.ColumnWidth())
      << "the line must be wider than the view";
  Sideways().triggerAction(QAbstractSlider::SliderToMaximum);
  // At the bar's far end the line's last character stands in sight with room after it: a click
  // just after it puts the cursor at the line's end.
  const int lastInk = RightmostInk(*memo.viewport(), row);
  EXPECT_GT(lastInk, memo.viewport()->width() - 4 * memo.ColumnWidth());
  EXPECT_LT(lastInk, memo.viewport()->width() - memo.ColumnWidth() / 2);
  QTest::mouseClick(memo.viewport(), Qt::LeftButton, Qt::NoModifier,
                    QPoint(lastInk + 2, row.center().y()));
  EXPECT_EQ(memo.CursorColumn(), static_cast<int>(LineColumns(MemoLines().Line(LongRow))));
  EXPECT_EQ(Sideways().value(), Sideways().maximum());
}

// Dragging the bar: the drawn columns of a tabbed line move as one, each tab stop kept.
TEST_F(WindowFileViewTest, ColumnsKeepTheirPlacesWhileTheBarMoves) {
  const std::string laidOut = ShownColumns(MemoLines().Line(LongRow), 0, 1000);
  for (int first = 0; first < 24; ++first) {
    Sideways().setValue(first);
    EXPECT_EQ(ToUtf8(memo.TextInSight(LongRow)).substr(0, 16), laidOut.substr(first, 16)) << first;
  }
}

// The panel lies over the view's bottom; the view's horizontal bar must show whole above it, in
// the designed size and in a shorter window.
TEST_F(WindowFileViewTest, HorizontalBarIsWholeAboveTheButtonPanel) {
  for (const QSize size : {QSize(967, 628), QSize(967, 400), QSize(1200, 800)}) {
    window.resize(size);
    QApplication::processEvents();
    ASSERT_TRUE(Sideways().isVisible()) << size.height();
    const QRect bar(Sideways().mapTo(&window, QPoint(0, 0)), Sideways().size());
    const QWidget* const panel = Part<QWidget>("Panel1");
    EXPECT_LT(bar.bottom(), panel->y()) << size.height();
    for (int y = bar.top(); y <= bar.bottom(); ++y) {
      for (const int x : {bar.left() + 2, bar.center().x(), bar.right() - 2}) {
        const QWidget* const shown = window.childAt(x, y);
        EXPECT_TRUE(shown == &Sideways() || Sideways().isAncestorOf(shown))
            << size.height() << ": " << x << "," << y;
      }
    }
    // The vertical bar's lower end is not covered either, and the view ends above the bar.
    const QRect upright(memo.verticalScrollBar()->mapTo(&window, QPoint(0, 0)),
                        memo.verticalScrollBar()->size());
    EXPECT_LT(upright.bottom(), bar.top()) << size.height();
    EXPECT_LT(memo.viewport()->mapTo(&window, QPoint(0, memo.viewport()->height() - 1)).y(),
              bar.top());
    Sideways().triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_GT(Sideways().value(), 0);
  }
}

}  // namespace
}  // namespace trevalo
