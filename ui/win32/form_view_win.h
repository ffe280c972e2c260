// The Win32 view: the main window of the design, with the preview it owns (preview_win.h), made
// with the Windows API only, as the view of the toolkit-free workflow TForm1. Texts cross between
// UTF-8 and UTF-16 in the view's windows and in TWin32Dialogs, nowhere else.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <array>
#include <memory>
#include <string>

#include "ui/win32/base_window.h"
#include "ui/win32/design_win.h"
#include "ui/win32/file_view_win.h"
#include "ui/win32/preview_win.h"
#include "ui/win32/status_line_win.h"
#include "ui/win32/view_fonts_win.h"
#include "workflow/dialogs.h"
#include "workflow/form_view.h"

namespace trevalo::win {

class TWin32FormView final : public TFormView, public TBaseWindow<TWin32FormView> {
 public:
  // Makes the main window from its design, hidden, in the state "no file", at its designed
  // place and size scaled to its monitor's DPI, pulled inside the work area and shrunk to it.
  // Its parts follow its size as ui/main_window_layout.h lays them out; the buttons' tooltips
  // name the shortcuts of ui/shortcuts.h, which Dispatch carries out in the main window and the
  // preview. Errors of the view's own work (copying lines) are shown through `errors`. When
  // `endsProgram`, destroying the main window ends the message loop.
  TWin32FormView(TDialogs& errors, bool endsProgram);
  // Destroys the main window and, with it, the preview window it owns.
  ~TWin32FormView() override;

  HWND Control(TControlId id) const;
  // The status line's tooltip, which holds its whole text while it is shown shortened.
  HWND StatusTip() const { return statusTip_; }
  // What the status line shows at its present width.
  std::wstring ShownStatus() const { return ShownStatusText(Control(idLabel1), status_); }
  // The buttons' tooltips.
  HWND ButtonTips() const { return buttonTips_; }
  // The preview window and its text; none until the first ShowPreview.
  HWND Preview() const { return preview_ ? preview_->Window() : nullptr; }
  HWND PreviewText() const { return preview_ ? preview_->Text() : nullptr; }

  // Shows the main window (ShowWindow's command) with the focus in the file view.
  void Show(int showCommand);

  // The file view (Memo1) with its cursor and sideways scrolling.
  const TWin32FileView& FileView() const { return *fileView_; }

  // What the message loop does with one message: the window's shortcuts first (a key of
  // ui/shortcuts.h clicks its button, Escape in the preview closes it), then Tab and the arrow
  // keys between the controls as in a dialog, then the usual translation and dispatch.
  void Dispatch(MSG& message);
  // Runs the message loop until the quit message; its exit code.
  int RunMessageLoop();

  // TFormView
  void Bind(TForm1& form) override;
  void Unbind() override;
  void SetTitle(const std::string& title) override;
  void SetLabelText(const TStatusText& text) override;
  void SetEnabled(TFormButton button, bool enabled) override;
  bool IsChecked(TFormCheckBox box) const override;
  void SetFileLines(std::shared_ptr<const TLoadedLines> lines) override;
  void ShowPreview(const std::string& title, const std::vector<std::string>& lines) override;
  void ClearPreview(const std::string& title) override;
  void SetBusy(bool busy) override;

 private:
  friend class TBaseWindow<TWin32FormView>;
  // Panel1 passes its buttons' notifications on to the main window; it has no object.
  static LRESULT CALLBACK PanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

  void CreateControls();
  // Gives the controls, the file view and the preview these fonts, then frees the old ones.
  void UseFonts(TViewFonts fonts);
  void Layout();
  void PlaceInWorkArea();
  // Carries out a key message that is one of the window's shortcuts; false for any other.
  bool OnShortcutKey(const MSG& message);
  void OnCommand(int id, int code, HWND control);
  LRESULT OnNotify(const NMHDR& header);
  void OnActivate(bool active);
  void OnDpiChanged(UINT dpi, const RECT& suggested);
  void OnDropFiles(HDROP drop);
  void OnSettingChange(const wchar_t* area);
  bool OnSetCursor();
  void OnNcDestroy();

  // First of the members, so that it goes last: the controls borrow its fonts.
  TViewFonts fonts_;
  bool endsProgram_;
  TForm1* form_ = nullptr;
  std::array<HWND, idChkExportFIX - idLabel1 + 1> controls_{};
  HWND statusTip_ = nullptr;
  TWideStatusText status_;  // the status line's text, converted once when it is set
  HWND buttonTips_ = nullptr;
  HWND lastFocus_ = nullptr;
  UINT dpi_ = DesignDpi;
  bool busy_ = false;
  std::unique_ptr<TWin32FileView> fileView_;
  std::unique_ptr<TWin32Preview> preview_;
};

}  // namespace trevalo::win
