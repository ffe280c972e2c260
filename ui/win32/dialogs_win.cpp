#include "ui/win32/dialogs_win.h"

#include <commdlg.h>
#include <shlobj.h>

#include <vector>

#include "platform/system_path_win.h"
#include "platform/wide_text_win.h"
#include "platform/windows_path.h"

namespace trevalo::win {

namespace {

// The longest path the dialogs return (the extended length limit).
constexpr DWORD PathBufferLength = 32768;
// The longest folder the dialogs start in, less one: the longest Windows makes without the
// extended-length form.
constexpr std::size_t DialogFolderLimit = MAX_PATH - 12;

// While a dialog owned by the main window is open, the other top-level windows of the program
// (the preview) take no input either; the dialog itself disables its owner.
class TModalScope {
 public:
  explicit TModalScope(HWND owner) : owner_(owner) {
    EnumThreadWindows(GetCurrentThreadId(), &TModalScope::Disable, reinterpret_cast<LPARAM>(this));
  }
  ~TModalScope() {
    for (HWND window : disabled_) {
      if (IsWindow(window)) EnableWindow(window, TRUE);
    }
  }
  TModalScope(const TModalScope&) = delete;
  TModalScope& operator=(const TModalScope&) = delete;

 private:
  static BOOL CALLBACK Disable(HWND window, LPARAM self) {
    auto* scope = reinterpret_cast<TModalScope*>(self);
    if (window != scope->owner_ && IsWindowVisible(window) && IsWindowEnabled(window)) {
      EnableWindow(window, FALSE);
      scope->disabled_.push_back(window);
    }
    return TRUE;
  }

  HWND owner_;
  std::vector<HWND> disabled_;
};

}  // namespace

std::wstring DocumentsFolder() {
  PWSTR path = nullptr;
  std::wstring folder;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &path))) folder = path;
  CoTaskMemFree(path);
  return folder;
}

namespace {

// True when the shell finds the folder by this spelling, as the dialogs look it up: Wine makes
// up short names that the file functions take but its shell does not.
bool ShellFinds(const std::wstring& folder) {
  PIDLIST_ABSOLUTE items = nullptr;
  const bool found = SUCCEEDED(SHParseDisplayName(folder.c_str(), nullptr, &items, 0, nullptr));
  CoTaskMemFree(items);
  return found;
}

}  // namespace

std::wstring DialogStartFolder(const std::string& folder) {
  // Without a folder of its own the dialog would start in the current folder when it holds files
  // of the filter, and the Start menu starts the program in its own folder, by readme.txt.
  if (folder.empty()) return DocumentsFolder();
  const std::wstring wide = WideFromUtf8(folder);
  if (wide.size() < DialogFolderLimit) return wide;
  const std::wstring extended = SystemPath(folder);
  std::wstring shortForm(extended.size() + 1, L'\0');
  const DWORD length =
      GetShortPathNameW(extended.c_str(), shortForm.data(), static_cast<DWORD>(shortForm.size()));
  if (length > 0 && length < shortForm.size()) {
    shortForm.resize(length);
    shortForm = WideFromUtf8(ClassicPath(Utf8FromWide(shortForm)));
    if (shortForm.size() < DialogFolderLimit && ShellFinds(shortForm)) return shortForm;
  }
  return DocumentsFolder();
}

std::wstring DialogFilter(const std::string& filter) {
  std::wstring entries = WideFromUtf8(filter);
  for (wchar_t& character : entries) {
    if (character == L'|') character = L'\0';
  }
  entries.push_back(L'\0');
  entries.push_back(L'\0');
  return entries;
}

std::optional<std::string> TWin32Dialogs::ChooseFileToOpen(const TFileDialogSettings& settings) {
  return ChooseFile(settings, false);
}

std::optional<std::string> TWin32Dialogs::ChooseFileToSave(const TFileDialogSettings& settings) {
  return ChooseFile(settings, true);
}

std::optional<std::string> TWin32Dialogs::ChooseFile(const TFileDialogSettings& settings,
                                                     bool save) {
  const std::wstring filter = DialogFilter(settings.filter);
  const std::wstring title = WideFromUtf8(settings.title);
  const std::wstring initialDir = DialogStartFolder(settings.initialDir);
  const std::wstring defaultExt = WideFromUtf8(settings.defaultExt);
  std::wstring proposed = WideFromUtf8(settings.fileName);
  std::vector<wchar_t> path(PathBufferLength, L'\0');

  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner_;
  dialog.lpstrFilter = filter.c_str();
  dialog.nFilterIndex = static_cast<DWORD>(settings.filterIndex);
  dialog.lpstrFile = path.data();
  dialog.nMaxFile = PathBufferLength;
  dialog.lpstrInitialDir = initialDir.empty() ? nullptr : initialDir.c_str();
  dialog.lpstrTitle = title.empty() ? nullptr : title.c_str();
  dialog.lpstrDefExt = defaultExt.empty() ? nullptr : defaultExt.c_str();
  // No «Только для чтения» box: the program never writes the file it opens.
  dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | (save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);

  TModalScope modal(owner_);
  for (int attempt = 0; attempt < 2; ++attempt) {
    proposed.copy(path.data(), std::min<std::size_t>(proposed.size(), PathBufferLength - 1));
    const BOOL chosen = save ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog);
    if (chosen) return Utf8FromWide(path.data());
    // A proposed name the dialog refuses (a character a file name cannot hold) keeps the dialog
    // from opening at all: offer it once more without the name.
    if (CommDlgExtendedError() != FNERR_INVALIDFILENAME || proposed.empty()) break;
    proposed.clear();
    std::fill(path.begin(), path.end(), L'\0');
  }
  return {};
}

void TWin32Dialogs::ShowMessage(const std::string& text) {
  TModalScope modal(owner_);
  MessageBoxW(owner_, WideFromUtf8(text).c_str(), MessageTitle, MB_OK);
}

void TWin32Dialogs::ShowError(const std::string& text) {
  TModalScope modal(owner_);
  MessageBoxW(owner_, WideFromUtf8(text).c_str(), MessageTitle, MB_OK | MB_ICONERROR);
}

}  // namespace trevalo::win
