// The window's only way to ask the user something: file dialogs and message boxes. The Qt window
// uses ui/qt/dialogs.h, the Win32 window its own; tests give the window a scripted one.
#pragma once

#include <optional>
#include <string>

namespace trevalo {

// The settings a file dialog is shown with, kept by the window between uses. Texts are UTF-8.
struct TFileDialogSettings {
  std::string title;       // empty: the toolkit's own title
  std::string filter;      // "Description|patterns|Description|patterns", patterns split by ';'
  int filterIndex = 1;     // the selected filter entry, counted from 1
  std::string initialDir;  // empty: the toolkit's choice
  std::string fileName;    // the proposed name, without folder; empty: none
  std::string defaultExt;  // added to a typed name without extension; empty: none
};

class TDialogs {
 public:
  virtual ~TDialogs() = default;

  // A modal open dialog in which the chosen file must exist. The chosen full path, or nothing
  // when the user cancels.
  virtual std::optional<std::string> ChooseFileToOpen(const TFileDialogSettings& settings) = 0;

  // A modal save dialog that asks before an existing file is replaced. The chosen full path, or
  // nothing when the user cancels.
  virtual std::optional<std::string> ChooseFileToSave(const TFileDialogSettings& settings) = 0;

  // A modal box with the text shown as typed (never as rich text) and one OK button; returns
  // when the user has closed it. ShowError is the same for an error that ended a handler.
  virtual void ShowMessage(const std::string& text) = 0;
  virtual void ShowError(const std::string& text) = 0;
};

}  // namespace trevalo
