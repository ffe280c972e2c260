// Windows only: the temporary file a save writes before it takes the target's place.
#pragma once

#include <windows.h>

#include <string>

#include "platform/detail/file_handle_win.h"

namespace trevalo::win {

// A new, empty file beside the target (same folder, so the final rename stays on one volume),
// open for writing. Deleted on every path that does not hand it over to the target.
class TTemporaryFile {
 public:
  // Throws the create error for `userPath` when no such file can be made.
  TTemporaryFile(const std::wstring& target, const std::string& userPath);
  TTemporaryFile(const TTemporaryFile&) = delete;
  TTemporaryFile& operator=(const TTemporaryFile&) = delete;
  ~TTemporaryFile() {
    file_.Close();
    if (!released_) DeleteFileW(path_.c_str());
  }

  HANDLE handle() const { return file_.get(); }
  const std::wstring& path() const { return path_; }
  void Close() { file_.Close(); }
  // The file has taken the target's place: it is no longer deleted.
  void Release() { released_ = true; }

 private:
  THandle file_{INVALID_HANDLE_VALUE};
  std::wstring path_;
  bool released_ = false;
};

}  // namespace trevalo::win
