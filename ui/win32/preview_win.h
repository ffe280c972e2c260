// The Win32 view's preview (ResultForm with its ResultMemo in the design): the prepared TXT list
// in a window of its own, owned by the main window, not modal. Closing it only hides it; it
// lives as long as its owner.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "ui/win32/base_window.h"
#include "workflow/dialogs.h"

namespace trevalo::win {

class TWin32Preview final : public TBaseWindow<TWin32Preview> {
 public:
  // Makes the preview, hidden, owned by `owner`: its client area 720 x 480 scaled to `dpi`,
  // centred in the work area of the owner's monitor and kept clear of `panel`, the owner's
  // buttons on the screen, as PreviewPlace (ui/screen_place.h) keeps it; its text read-only,
  // unwrapped, in `font`, which must outlive it or be replaced by SetFont first. A file dropped
  // on it goes to the owner as one dropped there.
  TWin32Preview(HWND owner, UINT dpi, HFONT font, TDialogs& errors, const RECT& panel);
  // Destroys the window unless its owner has already taken it along.
  ~TWin32Preview();

  // The read-only text view that fills the preview.
  HWND Text() const { return text_; }

  // Titles the window, replaces its text with these lines, and shows it in front, restored when
  // it was minimised.
  void Show(const std::string& title, const std::vector<std::string>& lines);
  // Empties the text and gives the window this title; whether it is shown stays.
  void Clear(const std::string& title);
  // The text's font and the DPI its scroll bars are measured at (after a move to a monitor of
  // another DPI).
  void SetFont(HFONT font, UINT dpi);
  // A wait cursor over the preview while the main window is busy.
  void SetBusy(bool busy) { busy_ = busy; }

 private:
  friend class TBaseWindow<TWin32Preview>;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

  void Layout();
  // The edit control keeps a scroll bar shown, only disabled, when the text fits; the preview
  // shows each bar only while the text needs it.
  void FitScrollBars();

  HWND text_ = nullptr;
  HFONT font_;
  UINT dpi_;
  std::size_t lines_ = 0;   // of the text
  std::size_t widest_ = 0;  // characters in its longest line
  bool busy_ = false;
};

}  // namespace trevalo::win
