// The file view of the real Win32 window under Wine: every line readable to its end by keys,
// wheel and scroll bar, tabs stopping from the line's start, drawn as the user sees it.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/line_columns.h"
#include "tests/ui/win32/window_fixture_win.h"
#include "ui/shown_line.h"
#include "ui/win32/file_view_scroll.h"

namespace trevalo::win {
namespace {

// Line 0 is short. Lines 1 and 2 look alike from column 1004 on: "    END" ends both, in line 1
// by a tab that starts at column 1003, in line 2 by spaces, so "END" stands at column 1008 in
// both only when tabs stop at multiples of 8 from the line's start.
const std::string ShortLine = "DATABASE";
const std::string TabbedLine = std::string(1003, 'a') + "\tEND";
const std::string SpacedLine = std::string(1004, 'b') + "    END";

class FileViewWinTest : public WindowWinTest {
 protected:
  FileViewWinTest() {
    ShowLines({ShortLine, TabbedLine, SpacedLine});
    SetFocus(Memo());
  }

  HWND Memo() const { return Part(idMemo1); }
  const TWin32FileView& FileView() const { return view.FileView(); }

  void ShowLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
      text += line + "\r\n";
    view.SetFileLines(std::make_shared<const TLoadedLines>(std::move(text)));
  }
  void Key(WPARAM key) { SendMessageW(Memo(), WM_KEYDOWN, key, 0); }
  void FocusLine(int item) { ListView_SetItemState(Memo(), item, LVIS_FOCUSED, LVIS_FOCUSED); }
  bool HasHorizontalBar() const { return (GetWindowLongW(Memo(), GWL_STYLE) & WS_HSCROLL) != 0; }
  int ScrollEnd() const {
    RECT client;
    GetClientRect(Memo(), &client);
    return ListView_GetColumnWidth(Memo(), 0) - client.right;
  }
  // The cursor's left edge in the view.
  TContentX CursorX() const {
    return ColumnLeft(FileView().CursorColumn(), FileView().Pixels()) - FileView().SidewaysScroll();
  }
};

// The view as it draws itself (WM_PRINTCLIENT: no caret, no overlapping window), as pixels.
class TDrawnView {
 public:
  explicit TDrawnView(HWND view) {
    GetClientRect(view, &client_);
    HDC screen = GetDC(view);
    context_ = CreateCompatibleDC(screen);
    bitmap_ = CreateCompatibleBitmap(screen, client_.right, client_.bottom);
    ReleaseDC(view, screen);
    previous_ = SelectObject(context_, bitmap_);
    SendMessageW(view, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(context_),
                 PRF_CLIENT | PRF_ERASEBKGND);
  }
  ~TDrawnView() {
    SelectObject(context_, previous_);
    DeleteObject(bitmap_);
    DeleteDC(context_);
  }
  TDrawnView(const TDrawnView&) = delete;
  TDrawnView& operator=(const TDrawnView&) = delete;

  COLORREF At(int x, int y) const { return GetPixel(context_, x, y); }
  int Width() const { return client_.right; }

 private:
  RECT client_{};
  HDC context_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
};

// A wheel message's WPARAM: the keys held and the turn.
WPARAM Wheel(WORD keys, int delta) {
  return MAKEWPARAM(keys, static_cast<WORD>(static_cast<short>(delta)));
}

RECT LineBounds(HWND list, int item) {
  RECT bounds{};
  ListView_GetItemRect(list, item, &bounds, LVIR_BOUNDS);
  return bounds;
}

TEST_F(FileViewWinTest, ShowsAHorizontalScrollBarOnlyWhileALineIsWiderThanTheView) {
  EXPECT_TRUE(HasHorizontalBar());
  EXPECT_EQ(ListView_GetColumnWidth(Memo(), 0),
            ContentWidth(LineColumns(SpacedLine), FileView().Pixels()));
  // Wider than the 16 bits of width some list view messages carry.
  const std::string wide(100000, 'x');
  ShowLines({wide});
  EXPECT_EQ(ListView_GetColumnWidth(Memo(), 0), ContentWidth(wide.size(), FileView().Pixels()));
  ShowLines({ShortLine, "P1,\t700.5,\t300.125"});
  EXPECT_FALSE(HasHorizontalBar());
}

TEST_F(FileViewWinTest, ALargeFileIsMeasuredWhileIdleAndTheCurrentLineAtOnce) {
  // The widest line comes after more than a step of measuring.
  const std::string wide = std::string(TWidestLine::StepBytes, 'x') + "\tEND";
  ShowLines({std::string(TWidestLine::StepBytes, 'a'), ShortLine, wide});
  const auto wideWidth = ContentWidth(LineColumns(wide), FileView().Pixels());
  EXPECT_LT(ListView_GetColumnWidth(Memo(), 0), wideWidth) << "not measured yet";
  FocusLine(2);
  Key(VK_END);
  EXPECT_EQ(ListView_GetColumnWidth(Memo(), 0), wideWidth);
  EXPECT_EQ(FileView().SidewaysScroll(), ScrollEnd());

  ShowLines({std::string(TWidestLine::StepBytes, 'a'), ShortLine, wide});
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (ListView_GetColumnWidth(Memo(), 0) < wideWidth &&
         std::chrono::steady_clock::now() < deadline) {
    MSG message;
    if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      DispatchMessageW(&message);
    } else {
      WaitMessage();
    }
  }
  EXPECT_EQ(ListView_GetColumnWidth(Memo(), 0), wideWidth) << "measured while idle";
}

TEST_F(FileViewWinTest, EndScrollsToTheLastColumnAndHomeBack) {
  FocusLine(1);
  Key(VK_END);
  EXPECT_EQ(FileView().CursorColumn(), 1011u);
  EXPECT_EQ(FileView().SidewaysScroll(), ScrollEnd()) << "the end of the widest line in sight";
  // The scroll bar's thumb stands where the view is: a dragged thumb's place is read the same way.
  SCROLLINFO bar{};
  bar.cbSize = sizeof bar;
  bar.fMask = SIF_POS;
  GetScrollInfo(Memo(), SB_HORZ, &bar);
  EXPECT_EQ(bar.nPos, FileView().SidewaysScroll()) << "counted in pixels";
  RECT client;
  GetClientRect(Memo(), &client);
  EXPECT_GT(CursorX(), 0);
  EXPECT_LT(CursorX(), client.right);

  Key(VK_HOME);
  EXPECT_EQ(FileView().CursorColumn(), 0u);
  EXPECT_EQ(FileView().SidewaysScroll(), 0);
}

TEST_F(FileViewWinTest, LeftAndRightStepOverATabAsOneCharacter) {
  FocusLine(1);
  Key(VK_END);
  for (int i = 0; i < 3; ++i)
    Key(VK_LEFT);
  EXPECT_EQ(FileView().CursorColumn(), 1008u);
  Key(VK_LEFT);
  EXPECT_EQ(FileView().CursorColumn(), 1003u) << "before the tab";
  Key(VK_RIGHT);
  EXPECT_EQ(FileView().CursorColumn(), 1008u) << "after the tab";
  // Down keeps the column where the next line is long enough; the short line ends sooner.
  Key(VK_DOWN);
  EXPECT_EQ(ListView_GetNextItem(Memo(), -1, LVNI_FOCUSED), 2);
  EXPECT_EQ(FileView().CursorColumn(), 1008u);
  FocusLine(0);
  EXPECT_EQ(FileView().CursorColumn(), ShortLine.size());
  EXPECT_GE(CursorX(), FileView().Pixels().margin) << "the view follows the cursor";
  EXPECT_LT(FileView().SidewaysScroll(), ColumnLeft(ShortLine.size(), FileView().Pixels()));
}

TEST_F(FileViewWinTest, WheelsAndScrollBarArrowsScrollSideways) {
  UINT columnsPerNotch = 0;
  SystemParametersInfoW(SPI_GETWHEELSCROLLCHARS, 0, &columnsPerNotch, 0);
  const TContentX notch = TContentX{columnsPerNotch} * FileView().Pixels().width;
  ASSERT_GT(notch, 0);
  // Towards the user with Shift: towards the lines' ends.
  SendMessageW(Memo(), WM_MOUSEWHEEL, Wheel(MK_SHIFT, -WHEEL_DELTA), 0);
  EXPECT_EQ(FileView().SidewaysScroll(), notch);
  SendMessageW(Memo(), WM_MOUSEHWHEEL, Wheel(0, 2 * WHEEL_DELTA), 0);
  EXPECT_EQ(FileView().SidewaysScroll(), 3 * notch);
  SendMessageW(Memo(), WM_MOUSEHWHEEL, Wheel(0, -WHEEL_DELTA / 2), 0);
  SendMessageW(Memo(), WM_MOUSEHWHEEL, Wheel(0, -WHEEL_DELTA / 2), 0);
  EXPECT_EQ(FileView().SidewaysScroll(), 2 * notch) << "half notches add up";
  // Without Shift the wheel scrolls lines, not sideways.
  SendMessageW(Memo(), WM_MOUSEWHEEL, Wheel(0, -WHEEL_DELTA), 0);
  EXPECT_EQ(FileView().SidewaysScroll(), 2 * notch);
  // The scroll bar's arrows move by a column.
  SendMessageW(Memo(), WM_HSCROLL, SB_LINERIGHT, 0);
  EXPECT_EQ(FileView().SidewaysScroll(), 2 * notch + FileView().Pixels().width);
}

TEST_F(FileViewWinTest, ATabScrolledIntoSightIsDrawnToTheStopCountedFromTheLineStart) {
  FocusLine(1);
  Key(VK_END);
  SetFocus(nullptr);  // no focus frame
  const TDrawnView drawn(Memo());
  const TColumnPixels pixels = FileView().Pixels();
  const TContentX scroll = FileView().SidewaysScroll();
  const int left = static_cast<int>(ColumnLeft(1004, pixels) - scroll);
  const int right = static_cast<int>(ColumnLeft(1011, pixels) - scroll);
  ASSERT_GE(left, 0);
  ASSERT_LE(right, drawn.Width());
  const RECT tabbed = LineBounds(Memo(), 1);
  const RECT spaced = LineBounds(Memo(), 2);
  int ink = 0;
  const COLORREF background = GetSysColor(COLOR_WINDOW);
  for (int y = 0; y < tabbed.bottom - tabbed.top; ++y) {
    for (int x = left; x < right; ++x) {
      const COLORREF pixel = drawn.At(x, tabbed.top + y);
      ASSERT_EQ(pixel, drawn.At(x, spaced.top + y)) << "at " << x << ", " << y;
      ink += pixel != background;
    }
  }
  EXPECT_GT(ink, 0) << "END is drawn";
}

// A line of 10 M tabs is 80 M columns wide, more pixels than the list view's positions count:
// End still brings its last characters into sight, drawn, with the cursor after them.
TEST_F(FileViewWinTest, EndReachesTheEndOfALineWiderThanPixelsCanCount) {
  const std::string line = std::string(10'000'000, '\t') + "END";
  ShowLines({ShortLine, line});
  FocusLine(1);
  Key(VK_END);
  EXPECT_EQ(FileView().CursorColumn(), 80'000'003u);
  SetFocus(nullptr);  // no focus frame
  const TDrawnView drawn(Memo());
  const TColumnPixels pixels = FileView().Pixels();
  const TContentX end = CursorX();
  ASSERT_GE(end, 3 * pixels.width);
  ASSERT_LE(end, drawn.Width());
  const RECT row = LineBounds(Memo(), 1);
  int ink = 0;
  const COLORREF background = GetSysColor(COLOR_WINDOW);
  for (int y = row.top; y < row.bottom; ++y) {
    for (int x = static_cast<int>(end) - 3 * pixels.width; x < end; ++x)
      ink += drawn.At(x, y) != background;
  }
  EXPECT_GT(ink, 0) << "END is not drawn before the cursor";
}

}  // namespace
}  // namespace trevalo::win
