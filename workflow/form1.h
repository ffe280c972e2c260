// The main window's workflow without a toolkit: the current file, the class choice, the two
// output lists, the report, and every operation of the window. It reaches the screen only
// through a TFormView and asks the user only through TDialogs; it parses, formats and encodes
// nothing itself.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/loaded_lines.h"
#include "engine/regional.h"
#include "export/output_files.h"
#include "platform/codepage.h"
#include "workflow/dialogs.h"
#include "workflow/form_view.h"

namespace trevalo {

// One of the things dropped on the window from the file manager.
struct TDroppedItem {
  std::string path;  // UTF-8, full
  bool folder = false;
};

class TForm1 {
 public:
  // Completes a view that shows its design (state "no file"): the title gets the version, the
  // handlers are bound (view.Bind), the regional number settings are read. `dialogs` and `view`
  // must outlive the form. Files are read and written in `codePage`, the system's (tests choose
  // another).
  TForm1(TDialogs& dialogs, TFormView& view, TCodePage codePage = SystemAnsiCodePage());
  // Unbinds the view, which lives on.
  ~TForm1();
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // Click handlers. Each runs under the general error handling: an error that leaves it is
  // shown with its own text (TDialogs::ShowError) and the form stays as the handler left it.
  void btnOpenClick();
  void btnSaveTxtClick();
  void btnSaveCsvClick();
  void btnNextClick();
  void btnAboutClick();

  // A file chosen outside the open dialog (dropped on the window, or given at start): the class
  // guard, then LoadFile, under the general error handling.
  void OpenFile(const std::string& path);
  // Files or folders dropped on the window or the preview: one file is opened as OpenFile opens
  // it; anything else (several files, a folder) only shows the message that one file at a time
  // can be opened.
  void FilesDropped(const std::vector<TDroppedItem>& items);

  // Reads the user's regional number settings again (the system announced a change).
  void RegionalSettingsChanged();

  // The state, for the views' tests and benchmarks.
  const std::string& FileName() const { return FFileName; }
  const std::vector<std::string>& TxtLines() const { return FTxtLines; }
  const std::vector<std::string>& CsvLines() const { return FCsvLines; }
  const std::string& Report() const { return FReport; }
  const TFileDialogSettings& OpenDialogSettings() const { return OpenDialog1; }

 private:
  // The form's reactions to the steps of the conversion run of LoadFile.
  class TRunSteps;

  bool AnyClassChecked() const;
  // AnyClassChecked, showing the guard message when it is false.
  bool ConfirmClassChosen();
  void LoadFile(const std::string& path);
  void ShowResultWindow();
  // Empties the preview, whose list is no longer the loaded one, and takes the file's name out
  // of its title.
  void EmptyPreview();
  std::string DefaultBaseName() const;
  // The guard, the save dialog set for one output kind, writing `lines` with its writer under a
  // wait cursor, and the confirmation; nothing after a refused guard or a cancelled dialog. A
  // chosen file that is the opened data file (FFileName), under any name or link, is not
  // written: a message says so, and the user may save again.
  void SaveOutput(const TOutputKind& kind, const std::vector<std::string>& lines);

  TDialogs& FDialogs;
  TFormView& FView;
  const TCodePage FCodePage;
  TFileDialogSettings OpenDialog1;
  TFileDialogSettings SaveDialog1;
  std::string FFileName;
  std::vector<std::string> FTxtLines;
  std::vector<std::string> FCsvLines;
  std::string FReport;
  TRegionalSettings FRegional;
};

}  // namespace trevalo
