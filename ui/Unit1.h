// The main window: the loaded file, the class choice, the save buttons and the preview window.
// It conducts the engine, the platform layer and the file writers; it parses nothing itself.
#pragma once

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/loaded_lines.h"
#include "engine/regional.h"
#include "platform/codepage.h"
#include "workflow/dialogs.h"

namespace Ui {
class TForm1;
}

namespace trevalo {

class TForm1 final : public QWidget {
 public:
  // Builds the window from its design, in the state "no file". Every question to the user goes
  // through `dialogs`, which must outlive the window. Reads the regional number settings.
  explicit TForm1(TDialogs& dialogs, QWidget* parent = nullptr);
  ~TForm1() override;

  // A file chosen outside the open dialog (dropped on the window, or given at start): the class
  // guard, then LoadFile, under the general error handling.
  void OpenFile(const std::string& path);

 protected:
  // Reads the regional number settings again when the system announces a change of them.
  void changeEvent(QEvent* event) override;
  // At the first show, when the frame is known, pulls the designed place inside the screen.
  void showEvent(QShowEvent* event) override;
  // One local file dropped from the file manager is opened like one chosen in the open dialog.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void btnOpenClick();
  void btnSaveTxtClick();
  void btnSaveCsvClick();
  void btnNextClick();
  void btnAboutClick();

  bool AnyClassChecked() const;
  // AnyClassChecked, showing the guard message when it is false.
  bool ConfirmClassChosen();
  void LoadFile(const std::string& path);
  void ParseTable(const TLoadedLines& lines);
  void ShowNoData();
  void ShowData();
  void ShowResultWindow();
  std::string DefaultBaseName() const;
  // The guard, then the save dialog prepared for one output kind; nothing when refused.
  std::optional<std::string> ChooseOutputFile(const char* title, const char* extension,
                                              int filterIndex);
  using TListSaver = void (*)(const std::string&, const std::vector<std::string>&, TCodePage);
  // The guard, the save dialog, writing `lines` with `save` and the confirmation.
  void SaveOutput(const char* title, const char* extension, int filterIndex, TListSaver save,
                  const std::vector<std::string>& lines);
  void SetSaveEnabled(bool enabled);
  // Binds a button to a handler that runs under the general error handling.
  void Bind(QAbstractButton* button, void (TForm1::*handler)());

  TDialogs& FDialogs;
  std::unique_ptr<Ui::TForm1> ui;
  TFileDialogSettings OpenDialog1;
  TFileDialogSettings SaveDialog1;
  QWidget* FResultForm = nullptr;
  QPlainTextEdit* FResultMemo = nullptr;
  std::string FFileName;
  std::vector<std::string> FTxtLines;
  std::vector<std::string> FCsvLines;
  std::string FReport;
  TRegionalSettings FRegional;
  bool FPlaced = false;
};

}  // namespace trevalo
