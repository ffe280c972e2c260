// What the main window's workflow needs of a screen: the window's parts as the workflow sees
// them. The Qt view (ui/qt/form_view.h) and the Win32 view (ui/win32/form_view_win.h) implement
// it; tests record it.
//
// The designed names, which the code keeps:
//   Form1 (TForm1)          the main window; its state and handlers are the workflow's
//   Label1                  the status line at the top: "no file", or the path and the count
//   Memo1                   the file view: the loaded file's lines, read-only
//   Panel1                  the button panel at the bottom
//   btnOpen ... btnAbout    its buttons; chkExportMEAS, chkExportFIX its two class check boxes
//   ResultForm, ResultMemo  the preview: the window that shows the prepared TXT list, and its
//                           text; TForm1::ShowResultWindow shows it, and the code calls it the
//                           preview everywhere else
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/loaded_lines.h"
#include "workflow/status_text.h"

namespace trevalo {

class TForm1;

// The buttons whose enabled state the workflow sets (btnOpen and btnAbout stay enabled).
enum class TFormButton { btnSaveTxt, btnSaveCsv, btnNext };

// The two class check boxes.
enum class TFormCheckBox { chkExportMEAS, chkExportFIX };

class TFormView {
 public:
  virtual ~TFormView() = default;

  // Connects the view's events to the form: each button's click to its handler, what is dropped
  // from the file manager to TForm1::FilesDropped, the system's announcement of changed regional
  // settings to TForm1::RegionalSettingsChanged. Called once, by the form's constructor.
  //
  // Lifetime: the view is made first and outlives the form (the form holds a reference to it).
  // The form's destructor calls Unbind, after which the view's events reach no form: the
  // windows may still get messages while they are torn down after the form.
  virtual void Bind(TForm1& form) = 0;
  virtual void Unbind() = 0;

  virtual void SetTitle(const std::string& title) = 0;
  // The status line shows text.Whole(), shortening only text.path when it lacks room.
  virtual void SetLabelText(const TStatusText& text) = 0;
  virtual void SetEnabled(TFormButton button, bool enabled) = 0;
  virtual bool IsChecked(TFormCheckBox box) const = 0;

  // The file view shows these lines (none for a null pointer) and keeps them alive meanwhile.
  virtual void SetFileLines(std::shared_ptr<const TLoadedLines> lines) = 0;

  // The preview window: made on first use (centred, 720 x 480, owned by the main window), then
  // titled, filled with a copy of the lines, shown without waiting and brought to the front.
  virtual void ShowPreview(const std::string& title, const std::vector<std::string>& lines) = 0;
  // When the preview exists: empties its text and gives it this title; whether it is shown
  // stays as it is.
  virtual void ClearPreview(const std::string& title) = 0;

  // A wait cursor from SetBusy(true) until SetBusy(false); calls do not nest.
  virtual void SetBusy(bool busy) = 0;
};

}  // namespace trevalo
