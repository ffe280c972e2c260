// Windows only: an open file handle as one owner, and writing through it.
#pragma once

#include <windows.h>

#include <string_view>

namespace trevalo::win {

// Owns a handle from CreateFileW and closes it once.
class THandle {
 public:
  explicit THandle(HANDLE handle) : handle_(handle) {}
  THandle(const THandle&) = delete;
  THandle& operator=(const THandle&) = delete;
  ~THandle() { Close(); }

  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return handle_; }
  void Close() { Reset(INVALID_HANDLE_VALUE); }
  void Reset(HANDLE handle) {
    if (valid()) CloseHandle(handle_);
    handle_ = handle;
  }

 private:
  HANDLE handle_;
};

// Writes all of `bytes` at the file position. Throws "Stream write error" when the system
// refuses or writes nothing.
void WriteAll(HANDLE file, std::string_view bytes);

}  // namespace trevalo::win
