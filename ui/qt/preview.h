// The preview (ResultForm with ResultMemo in the design): the prepared TXT list in its own
// non-modal window.
#pragma once

#include <QPlainTextEdit>
#include <QRect>
#include <QWidget>

namespace trevalo {

struct TPreviewParts {
  QWidget* form;
  QPlainTextEdit* memo;
};

// Makes the preview window, owned by `owner` and destroyed with it: a window of its own that
// stays above its owner and has no task-bar entry, not modal, 720 x 480 without the frame,
// centred on the owner's screen and kept clear of `panel` (the owner's buttons, on the screen)
// as ui/screen_place.h's PreviewPlace keeps it, its frame reckoned as wide as the owner's.
// Closing it, or Escape in it, hides it. Its text view fills it: read-only, no wrap, both scroll
// bars as needed, the fixed-pitch file font. A drag of files over it is the owner's to take or
// refuse, as a drag over the owner itself is.
TPreviewParts MakePreview(QWidget* owner, QRect panel);

}  // namespace trevalo
