// The main window's layout at any size and DPI: the designed places where they fit, the panel's
// parts closed up and then wrapped onto more rows in a narrower window, the file view above the
// panel. Checked against hand-made places and, over many sizes, against what must always hold.
#include "ui/main_window_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace trevalo {
namespace {

// The design of the window (ui/qt/Unit1.ui): btnOpen, btnSaveTxt, btnSaveCsv, btnNext, btnAbout,
// chkExportMEAS, chkExportFIX, in the panel.
const TRect Parts[] = {
    RectAt(8, 16, 130, 25),   RectAt(144, 16, 130, 25), RectAt(280, 16, 130, 25),
    RectAt(416, 16, 130, 25), RectAt(888, 16, 75, 25),  RectAt(592, 22, 97, 19),
    RectAt(704, 22, 82, 19),
};
const TMainWindowDesign Design{967, 628, RectAt(0, 22, 967, 570), 44, Parts};
enum { Open, SaveTxt, SaveCsv, Next, About, Meas, Fix };

std::string Show(const TRect& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
         std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
}

TEST(MainWindowLayoutTest, DesignedPlacesInTheDesignedSizeAndLarger) {
  for (const auto& [width, height] : {std::pair{967, 628}, std::pair{1200, 800}}) {
    const TMainWindowPlaces places = LayOutMainWindow(Design, {}, width, height, 96);
    EXPECT_EQ(places.panel, (TRect{0, height - 44, width, height}));
    EXPECT_EQ(places.fileView, (TRect{0, 22, 967, 592})) << "keeps its place and size";
    for (std::size_t i = 0; i < std::size(Parts); ++i)
      EXPECT_EQ(places.panelParts[i], Parts[i]) << i;
  }
  const TMainWindowPlaces scaled = LayOutMainWindow(Design, {}, 1451, 942, 144);
  EXPECT_EQ(scaled.panelParts[About], (TRect{1332, 24, 1445, 62}));
  EXPECT_EQ(scaled.panel, (TRect{0, 876, 1451, 942}));
  EXPECT_EQ(scaled.fileView, (TRect{0, 33, 1451, 888}));
}

TEST(MainWindowLayoutTest, WideCaptionWidensItsPartAndPushesTheNextAlong) {
  const int needed[] = {0, 0, 0, 0, 0, 110, 0};
  const TMainWindowPlaces places = LayOutMainWindow(Design, needed, 967, 628, 96);
  EXPECT_EQ(places.panelParts[Meas], RectAt(592, 22, 110, 19));
  EXPECT_EQ(places.panelParts[Fix], RectAt(708, 22, 82, 19)) << "the design's smallest gap";
  EXPECT_EQ(places.panelParts[About], Parts[About]);
}

TEST(MainWindowLayoutTest, NarrowerWindowClosesThePanelUpFromTheRight) {
  const TMainWindowPlaces places = LayOutMainWindow(Design, {}, 830, 500, 96);
  EXPECT_EQ(places.panelParts[About], RectAt(751, 16, 75, 25)) << "at the designed margin";
  EXPECT_EQ(places.panelParts[Fix], RectAt(663, 22, 82, 19));
  EXPECT_EQ(places.panelParts[Meas], RectAt(560, 22, 97, 19));
  EXPECT_EQ(places.panelParts[Next], Parts[Next]);
  EXPECT_EQ(places.panel, (TRect{0, 456, 830, 500}));
  EXPECT_EQ(places.fileView, (TRect{0, 22, 830, 464})) << "right edge, panel's top";
}

TEST(MainWindowLayoutTest, TooNarrowForOneRowWrapsByGroups) {
  // 175 % on a 1366 x 768 screen: the buttons and check boxes fit on one row, About does not.
  const TMainWindowPlaces wide = LayOutMainWindow(Design, {}, 1350, 715, 168);
  EXPECT_EQ(wide.panel, (TRect{0, 715 - 131, 1350, 715}));
  EXPECT_EQ(wide.panelParts[Open], RectAt(14, 28, 228, 44));
  EXPECT_EQ(wide.panelParts[Fix].right, 1350 - 7);
  EXPECT_EQ(wide.panelParts[About], RectAt(14, 82, 131, 44)) << "a second row";

  // Narrower: the check boxes go onto the second row together, About after them.
  const TMainWindowPlaces narrow = LayOutMainWindow(Design, {}, 700, 400, 96);
  EXPECT_EQ(narrow.panel, (TRect{0, 400 - 75, 700, 400}));
  EXPECT_EQ(narrow.panelParts[Next], Parts[Next]);
  EXPECT_EQ(narrow.panelParts[Meas], RectAt(8, 53, 97, 19));
  EXPECT_EQ(narrow.panelParts[Fix], RectAt(120, 53, 82, 19));
  EXPECT_EQ(narrow.panelParts[About], RectAt(304, 47, 75, 25));
  EXPECT_EQ(narrow.fileView, (TRect{0, 22, 700, 333}));

  // Narrower than a group: its parts go onto rows of their own, as many as fit on each.
  const TMainWindowPlaces narrowest = LayOutMainWindow(Design, {}, 300, 400, 96);
  EXPECT_EQ(narrowest.panelParts[SaveTxt], RectAt(144, 16, 130, 25));
  EXPECT_EQ(narrowest.panelParts[SaveCsv], RectAt(8, 47, 130, 25));
  EXPECT_EQ(narrowest.panelParts[Next], RectAt(144, 47, 130, 25));
}

// What holds at every width and DPI: the parts never overlap, each is as wide as designed and as
// its caption needs, lies inside the panel (when the panel is as wide as its widest part), and
// each group stays on one row when it fits on one; the file view ends above the panel.
TEST(MainWindowLayoutTest, EveryWidthAndDpiKeepsThePartsApartAndInside) {
  const int needed[] = {140, 0, 0, 0, 0, 120, 100};
  for (const int dpi : {96, 120, 144, 168, 192}) {
    const auto scale = [dpi](int pixels) { return ScaleToDpi(pixels, dpi); };
    for (int width = 200; width <= 2000; width += 7) {
      SCOPED_TRACE(std::to_string(dpi) + " DPI, " + std::to_string(width) + " wide");
      const TMainWindowPlaces places = LayOutMainWindow(Design, needed, width, 800, dpi);
      const int rows = (places.panel.Height() - scale(44)) / scale(31) + 1;
      EXPECT_GE(places.panel.Height(), scale(44));
      // Room for the four buttons on one row, the first one widened for its caption.
      const int widest = scale(8 + 4 * 130 + 3 * 6 + 4) + needed[Open];
      for (std::size_t i = 0; i < std::size(Parts); ++i) {
        const TRect& part = places.panelParts[i];
        SCOPED_TRACE(Show(part));
        EXPECT_GE(part.Width(), std::max(scale(Parts[i].Width()), needed[i]));
        EXPECT_EQ(part.Height(), scale(Parts[i].Height()));
        EXPECT_GE(part.left, scale(8));
        EXPECT_GE(part.top, scale(16));
        EXPECT_LE(part.bottom, places.panel.Height());
        if (width >= widest) {
          EXPECT_LE(part.right, width);
        }
        for (std::size_t j = 0; j < i; ++j) {
          const TRect& other = places.panelParts[j];
          const bool apart = part.right <= other.left || other.right <= part.left ||
                             part.bottom <= other.top || other.bottom <= part.top;
          EXPECT_TRUE(apart) << i << " overlaps " << j << " at " << Show(other);
        }
      }
      if (width >= widest) {
        EXPECT_EQ(places.panelParts[Open].top, places.panelParts[Next].top) << "one group";
        EXPECT_EQ(places.panelParts[Meas].top, places.panelParts[Fix].top) << "one group";
      }
      if (width >= widest) {
        EXPECT_LE(rows, 3);
      }
      EXPECT_LE(places.fileView.bottom, places.panel.top + scale(8));
      EXPECT_LE(places.fileView.right, width);
    }
  }
}

}  // namespace
}  // namespace trevalo
