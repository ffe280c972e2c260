// Where the windows go on the screen: inside the work area (the screen without the task bar and
// docks), the preview clear of the main window's buttons. Both views place their windows by it.
#pragma once

#include "ui/screen_rect.h"

namespace trevalo {

// `frame` shrunk to at most the size of `area` and then moved just far enough to lie inside it;
// a frame that already lies inside stays as it is.
TRect PlaceInside(TRect frame, TRect area);

// A frame of `width` x `height` centred in `area`, and inside it (PlaceInside).
TRect CentredIn(int width, int height, TRect area);

// The preview's frame when it is first shown: `width` x `height` (its designed size, scaled, frame
// included) centred in the work area, then moved, and shrunk only when it must, so that it lies
// inside the work area and leaves the main window's button panel (`panel`, on the screen) in
// sight: above the panel, or below it when there is more room there. A panel that is empty or
// not inside the work area from top to bottom is not kept in sight.
TRect PreviewPlace(int width, int height, TRect workArea, TRect panel);

}  // namespace trevalo
