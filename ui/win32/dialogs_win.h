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
  // split at '|'. Either dialog starts in DialogStartFolder of the initial folder.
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

// The folder a common dialog can start in for `folder` (UTF-8): the dialogs copy it into room
// for MAX_PATH characters, and a longer one (258 characters and more) ends the program inside
// them. So a folder of MAX_PATH - 12 characters or more, longer than Windows makes folders
// without the extended-length form, is given in its short form (8.3 names) where that is short
// enough and the shell finds it by that form, else not at all. Without a folder, or for one
// that cannot be given, the user's Documents.
std::wstring DialogStartFolder(const std::string& folder);

}  // namespace trevalo::win
