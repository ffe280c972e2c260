/*
 * Computes window rectangles by plain arithmetic on half-open edges. The other two functions end
 * in PlaceInside, which has the last word on size and position.
 */
#include "ui/screen_place.h"

#include <algorithm>

namespace trevalo {

TRect PlaceInside(TRect frame, TRect area) {
  const int width = std::min(frame.Width(), area.Width());
  const int height = std::min(frame.Height(), area.Height());
  const int left = std::max(area.left, std::min(frame.left, area.right - width));
  const int top = std::max(area.top, std::min(frame.top, area.bottom - height));
  return RectAt(left, top, width, height);
}

TRect CentredIn(int width, int height, TRect area) {
  return PlaceInside(RectAt(area.left + (area.Width() - width) / 2,
                            area.top + (area.Height() - height) / 2, width, height),
                     area);
}

TRect PreviewPlace(int width, int height, TRect workArea, TRect panel) {
  TRect room = workArea;
  const bool panelInside = panel.Height() > 0 && panel.Width() > 0 && panel.top >= workArea.top &&
                           panel.bottom <= workArea.bottom;
  if (panelInside) {
    if (panel.top - workArea.top >= workArea.bottom - panel.bottom) {
      room.bottom = panel.top;
    } else {
      room.top = panel.bottom;
    }
  }
  // Centred first, then pushed only as far as needed: in a work area 1000 high with the panel at
  // 700 to 800, a 480-high frame moves from top 260 to 220.
  return PlaceInside(CentredIn(width, height, workArea), room);
}

}  // namespace trevalo
