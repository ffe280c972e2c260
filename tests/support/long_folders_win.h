// Folders deeper than 260 characters for a Windows test, made in extended-length form and
// removed again when the test is over: the test folder's own cleaning stops at 260 characters.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace trevalo::testing_support {

class TLongFolders {
 public:
  // Makes each of `names` in the one before, starting in `base` (an extended-length path).
  TLongFolders(const std::wstring& base, const std::vector<std::wstring>& names) {
    std::wstring folder = base;
    for (const std::wstring& name : names) {
      folder += L"\\" + name;
      folders_.push_back(folder);
      CreateDirectoryW(folder.c_str(), nullptr);
    }
  }
  // Only records the folders, deepest last, for removal; a test makes them itself.
  explicit TLongFolders(std::vector<std::wstring> folders) : folders_(std::move(folders)) {}
  TLongFolders(const TLongFolders&) = delete;
  TLongFolders& operator=(const TLongFolders&) = delete;
  // Removes the files of the deepest folder, then the folders.
  ~TLongFolders() {
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((folders_.back() + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
      do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
          DeleteFileW((folders_.back() + L"\\" + found.cFileName).c_str());
      } while (FindNextFileW(search, &found));
      FindClose(search);
    }
    for (auto folder = folders_.rbegin(); folder != folders_.rend(); ++folder)
      RemoveDirectoryW(folder->c_str());
  }

  // The deepest folder, in extended-length form.
  const std::wstring& Deepest() const { return folders_.back(); }

 private:
  std::vector<std::wstring> folders_;
};

}  // namespace trevalo::testing_support
