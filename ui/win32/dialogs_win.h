// The Win32 window's dialogs: the common open and save dialogs and MessageBoxW, each modal over
// the main window and every other window of the program.
#pragma once

#include <windows.h>

#include "workflow/dialogs.h"

namespace trevalo::win {

// The title of every message box.
inline constexpr wchar_t MessageTitle[] = L"Trevalo";

class TWin32Dialogs final : public TDialogs {
 public:
  // The window the dialogs belong to; none until set.
  void SetOwner(HWND owner) { owner_ = owner; }

  // GetOpenFileNameW with OFN_FILEMUSTEXIST and without the read-only box; the filter's entries
  // split at '|'. Either dialog given no initial folder starts in the user's Documents.
  std::optional<std::string> ChooseFileToOpen(const TFileDialogSettings& settings) override;
  // GetSaveFileNameW with OFN_OVERWRITEPROMPT.
  std::optional<std::string> ChooseFileToSave(const TFileDialogSettings& settings) override;
  // MessageBoxW titled "Trevalo" with one OK button; an error has the error icon.
  void ShowMessage(const std::string& text) override;
  void ShowError(const std::string& text) override;

 private:
  std::optional<std::string> ChooseFile(const TFileDialogSettings& settings, bool save);

  HWND owner_ = nullptr;
};

// "Description|patterns|..." as the common dialogs want it: entries ended by NUL, and one more
// NUL at the end.
std::wstring DialogFilter(const std::string& filter);

// The user's Documents folder; empty when the system has none.
std::wstring DocumentsFolder();

}  // namespace trevalo::win
