#include <windows.h>

#include <string>
#include <vector>

#include "platform/detail/file_errors.h"
#include "platform/make_folders.h"
#include "platform/system_error_text.h"
#include "platform/system_path_win.h"
#include "platform/wide_text_win.h"
#include "platform/windows_path.h"

namespace trevalo {

namespace {

bool Exists(const std::wstring& path) {
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool IsFolder(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The system's error, or 0, of making the last of `folders` (from the top down, in extended-length
// form, so that no limit of 260 characters applies) after the missing ones above it. Only those
// below the deepest one that exists are made: under a file of that name the system's own refusal
// names the fault.
DWORD MakeWithParents(const std::vector<std::wstring>& folders) {
  if (folders.empty() || IsFolder(folders.back())) return 0;
  std::size_t first = folders.size() - 1;
  while (first > 0 && !Exists(folders[first - 1]))
    --first;
  for (std::size_t i = first; i < folders.size(); ++i) {
    if (CreateDirectoryW(folders[i].c_str(), nullptr)) continue;
    // Made meanwhile by someone else: as good as made here.
    const DWORD error = GetLastError();
    if (!(error == ERROR_ALREADY_EXISTS && IsFolder(folders[i]))) return error;
  }
  return 0;
}

}  // namespace

void MakeFolders(const std::string& path) {
  if (path.empty()) return;
  std::vector<std::wstring> folders;
  for (const std::string& folder : FoldersDownTo(win::Utf8FromWide(win::SystemPath(path))))
    folders.push_back(win::WideFromUtf8(folder));
  if (const DWORD error = MakeWithParents(folders))
    throw CreateFolderError(path, win::SystemErrorText(error));
}

}  // namespace trevalo
