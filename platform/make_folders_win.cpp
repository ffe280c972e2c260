#include <windows.h>

#include <string>

#include "platform/file_error_text.h"
#include "platform/file_io.h"
#include "platform/make_folders.h"
#include "platform/wide_text_win.h"

namespace trevalo {

namespace {

bool IsSeparator(wchar_t c) {
  return c == L'\\' || c == L'/';
}

bool Exists(const std::wstring& path) {
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool IsFolder(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The system's error, or 0, of making `folder` after the folders above it. A drive ("C:", "C:\")
// and a share ("\\server\share") are folders or fail as such, so the walk up ends at them.
DWORD MakeWithParents(std::wstring folder) {
  while (folder.size() > 1 && IsSeparator(folder.back()) && folder[folder.size() - 2] != L':')
    folder.pop_back();
  if (folder.empty() || IsFolder(folder)) return 0;
  // Only a missing folder above is made: under a file of that name the system's own refusal
  // names the fault.
  const std::size_t separator = folder.find_last_of(L"\\/");
  if (separator != std::wstring::npos && separator > 0) {
    const std::wstring parent = folder.substr(0, separator);
    if (!Exists(parent)) {
      if (const DWORD error = MakeWithParents(parent)) return error;
    }
  }
  if (CreateDirectoryW(folder.c_str(), nullptr)) return 0;
  // Made meanwhile by someone else: as good as made here.
  const DWORD error = GetLastError();
  return error == ERROR_ALREADY_EXISTS && IsFolder(folder) ? 0 : error;
}

}  // namespace

void MakeFolders(const std::string& path) {
  if (const DWORD error = MakeWithParents(win::WideFromUtf8(path)))
    throw TFileError(CreateFileErrorText(path, win::SystemErrorText(error)));
}

}  // namespace trevalo
