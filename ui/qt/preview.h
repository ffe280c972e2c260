// The preview (ResultForm with ResultMemo in the design): the prepared TXT list in its own
// non-modal window.
#pragma once

#include <QPlainTextEdit>
#include <QRect>
#include <QWidget>
#include <string>
#include <vector>

namespace trevalo {

class TPreview final : public QWidget {
 public:
  // Makes the preview window, hidden, owned by `owner` and destroyed with it: a window of its own
  // that stays above its owner and has no task-bar entry, not modal, 720 x 480 without the frame,
  // centred on the owner's screen and kept clear of `panel` (the owner's buttons, on the screen)
  // as ui/screen_place.h's PreviewPlace keeps it, its frame reckoned as wide as the owner's.
  // Closing it, or Escape in it, hides it. Its text view fills it: read-only, no wrap, both
  // scroll bars as needed, the fixed-pitch file font. A drag of files over it is the owner's to
  // take or refuse, as a drag over the owner itself is.
  TPreview(QWidget& owner, QRect panel);

  // The read-only text view that fills the preview.
  QPlainTextEdit* Text() const { return text_; }

  // Titles the window, replaces its text with these lines, and shows it in front, restored when
  // it was minimised.
  void Show(const std::string& title, const std::vector<std::string>& lines);
  // Empties the text and gives the window this title; whether it is shown stays.
  void Clear(const std::string& title);

 private:
  QPlainTextEdit* text_;
};

}  // namespace trevalo
