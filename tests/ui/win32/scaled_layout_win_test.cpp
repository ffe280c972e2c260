// The real Win32 window laid out at the DPI of the system it runs on: ctest runs it at 96 DPI,
// and at 120, 144 and 168 DPI (125 %, 150 % and 175 %) in a Wine prefix of its own (at_dpi.sh),
// on a 1366 x 768 screen and at 150 % also on a 1920 x 1080 one. The window lies inside the work
// area, every part of the design inside its parent, none overlaps another but where the design
// overlaps them, every caption fits its control, the fonts are scaled, and the preview leaves the
// buttons in sight.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/ui/win32/window_fixture_win.h"
#include "ui/win32/dpi_win.h"

namespace trevalo::win {
namespace {

// How far down from its top the panel holds no part of the design.
int PanelTopLeftEmpty() {
  int top = DesignClientHeight;
  for (const TControlDesign& part : MainWindowDesign()) {
    if (part.dock == TDock::panel) top = std::min(top, part.top);
  }
  return top;
}

class ScaledLayoutWinTest : public WindowWinTest {
 protected:
  UINT Dpi() const { return WindowDpi(view.Window()); }
  static RECT WorkArea() {
    RECT area;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return area;
  }

  // The font the control was given, as it was asked for.
  static LOGFONTW FontOf(HWND control) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font,
               &font);
    return font;
  }

  // The size of the control's caption in its font.
  SIZE CaptionSize(HWND control) const {
    const std::wstring caption = WideFromUtf8(Text(control));
    HDC context = GetDC(control);
    const HGDIOBJ previous =
        SelectObject(context, reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(context, caption.c_str(), static_cast<int>(caption.size()), &size);
    SelectObject(context, previous);
    ReleaseDC(control, context);
    return size;
  }
};

TEST_F(ScaledLayoutWinTest, EveryPartLiesInsideItsParentAndOverlapsOnlyWhereDesigned) {
  SCOPED_TRACE("at " + std::to_string(Dpi()) + " DPI");
  std::vector<std::pair<TControlId, RECT>> placed;
  for (const TControlDesign& part : MainWindowDesign()) {
    const HWND control = Part(part.id);
    SCOPED_TRACE(part.caption);
    RECT parent;
    GetClientRect(GetParent(control), &parent);
    const RECT place = PlaceInParent(control);
    EXPECT_GE(place.left, 0);
    EXPECT_GE(place.top, 0);
    EXPECT_LE(place.right, parent.right);
    EXPECT_LE(place.bottom, parent.bottom);
    if (part.id == idPanel1) {
      EXPECT_GE(place.bottom - place.top, Scale(part.height, Dpi())) << "more rows when narrow";
    } else if (part.id != idMemo1) {
      EXPECT_EQ(place.bottom - place.top, Scale(part.height, Dpi()));
    }
    for (const auto& [other, otherPlace] : placed) {
      if (GetParent(Part(other)) != GetParent(control)) continue;
      RECT common{};
      const bool overlaps = IntersectRect(&common, &place, &otherPlace) != FALSE;
      if (part.id == idPanel1 && other == idMemo1) {
        // The design's one overlap: the file view reaches into the panel's empty top only.
        EXPECT_LE(common.bottom - common.top, Scale(PanelTopLeftEmpty(), Dpi()));
      } else {
        EXPECT_FALSE(overlaps) << "overlaps " << GetDlgCtrlID(Part(other));
      }
    }
    placed.emplace_back(part.id, place);
  }
}

TEST_F(ScaledLayoutWinTest, WindowLiesInsideTheWorkArea) {
  SCOPED_TRACE("at " + std::to_string(Dpi()) + " DPI");
  RECT frame;
  GetWindowRect(view.Window(), &frame);
  const RECT area = WorkArea();
  EXPECT_GE(frame.left, area.left);
  EXPECT_GE(frame.top, area.top);
  EXPECT_LE(frame.right, area.right);
  EXPECT_LE(frame.bottom, area.bottom);
}

TEST_F(ScaledLayoutWinTest, PreviewLiesInsideTheWorkAreaAndLeavesTheButtonsInSight) {
  SCOPED_TRACE("at " + std::to_string(Dpi()) + " DPI");
  OpenSurvey();
  RECT preview;
  GetWindowRect(view.Preview(), &preview);
  const RECT area = WorkArea();
  EXPECT_GE(preview.left, area.left);
  EXPECT_GE(preview.top, area.top);
  EXPECT_LE(preview.right, area.right);
  EXPECT_LE(preview.bottom, area.bottom);
  for (const TControlDesign& part : MainWindowDesign()) {
    if (part.dock != TDock::panel) continue;
    RECT control;
    GetWindowRect(Part(part.id), &control);
    RECT common;
    EXPECT_FALSE(IntersectRect(&common, &preview, &control)) << part.caption;
  }
}

TEST_F(ScaledLayoutWinTest, EveryCaptionFitsItsControl) {
  SCOPED_TRACE("at " + std::to_string(Dpi()) + " DPI");
  for (const TControlDesign& part : MainWindowDesign()) {
    const HWND control = Part(part.id);
    const std::string caption = Text(control);
    if (caption.empty()) continue;
    SCOPED_TRACE(caption);
    const RECT place = PlaceInParent(control);
    const SIZE text = CaptionSize(control);
    // A button's or check box's own measure of the room its caption needs, frame or box included.
    SIZE needed = text;
    if (part.windowClass == std::wstring(L"BUTTON")) {
      ASSERT_TRUE(Button_GetIdealSize(control, &needed));
      EXPECT_GE(needed.cx, text.cx);
    }
    EXPECT_LE(needed.cx, place.right - place.left);
    EXPECT_LE(text.cy, place.bottom - place.top);
  }
}

TEST_F(ScaledLayoutWinTest, FontsAreScaled) {
  SCOPED_TRACE("at " + std::to_string(Dpi()) + " DPI");
  // The status line's font is 13 pixels high at 96 DPI, the file view's 10 points; the buttons
  // take the system's message font, which the system gives at its own DPI, the window's here.
  NONCLIENTMETRICSW system{};
  system.cbSize = sizeof system;
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof system, &system, 0));
  HDC screen = GetDC(nullptr);
  const int systemDpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  ASSERT_EQ(static_cast<int>(Dpi()), systemDpi) << "one monitor, at the system's DPI";
  EXPECT_EQ(FontOf(Part(idLabel1)).lfHeight, -Scale(13, Dpi()));
  EXPECT_EQ(FontOf(Part(idMemo1)).lfHeight, -MulDiv(10, static_cast<int>(Dpi()), 72));
  EXPECT_EQ(FontOf(Part(idBtnOpen)).lfHeight, system.lfMessageFont.lfHeight);
  EXPECT_EQ(FontOf(Part(idChkExportFIX)).lfHeight, system.lfMessageFont.lfHeight);
}

}  // namespace
}  // namespace trevalo::win
