// How the main window's parts follow the size of its client area, for both views. The status
// line, docked to the top, is each toolkit's own; this places the rest:
// - the button panel lies along the bottom at full width. Its buttons and check boxes are each at
//   least as wide as their captions need, and stand at their designed places while they fit (a
//   widened part pushes the parts right of it along). In a narrower window the parts on the
//   right close up towards the left, down to the design's smallest gap, so that the last one
//   ends at the designed right margin. When even that does not fit, the parts go onto more rows,
//   each row starting at the designed left margin and the rows one designed row height and the
//   smallest gap apart, and the panel grows upwards by as much. Parts less than GroupGap apart in
//   the design (the four buttons; the two check boxes) form a group that goes onto one row
//   whenever it fits on one;
// - the file view keeps its designed place and size in a client area at least as large as
//   designed, where it reaches a few pixels into the panel's empty top strip. In a smaller one it
//   ends as far into the panel's top (so its horizontal scroll bar stays above the panel) and at
//   the right edge (so its vertical scroll bar stays in sight).
#pragma once

#include <span>
#include <vector>

#include "ui/screen_rect.h"

namespace trevalo {

// The design of the main window's client area, in pixels at 96 DPI.
struct TMainWindowDesign {
  int clientWidth = 0;
  int clientHeight = 0;
  TRect fileView;   // in the client area
  int panelHeight;  // the panel, docked to the bottom edge at full width
  // The panel's buttons and check boxes, each in the panel; in any order, as long as no two
  // overlap.
  std::span<const TRect> panelParts;
};

// Design gaps narrower than this, at 96 DPI, join two neighbouring panel parts into one group.
inline constexpr int GroupGap = 16;

struct TMainWindowPlaces {
  TRect fileView;                 // in the client area
  TRect panel;                    // in the client area
  std::vector<TRect> panelParts;  // in the panel, in the order of the design's
};

// The places in a client area of `clientWidth` x `clientHeight` pixels at `dpi`, each design size
// scaled to it (ScaleToDpi). `neededWidths` holds, for each panel part in the design's order, the
// least width in pixels its caption needs (0 or less: none beyond the designed width); a part of
// the design without one needs none.
TMainWindowPlaces LayOutMainWindow(const TMainWindowDesign& design,
                                   std::span<const int> neededWidths, int clientWidth,
                                   int clientHeight, int dpi);

}  // namespace trevalo
