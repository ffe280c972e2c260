// Reading a whole file on Windows (ReadWholeFile).
#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>

#include "platform/detail/file_errors.h"
#include "platform/detail/file_handle_win.h"
#include "platform/detail/read_input.h"
#include "platform/file_io.h"
#include "platform/system_error_text.h"
#include "platform/system_path_win.h"
#include "platform/wide_text_win.h"
#include "platform/windows_path.h"

namespace trevalo {

namespace {

// Reads up to `room` bytes, fewer only at the end of the input; returns how many.
std::size_t ReadUpTo(HANDLE file, char* into, std::size_t room, const std::string& path) {
  constexpr DWORD Piece = 1 << 20;
  std::size_t filled = 0;
  while (filled < room) {
    const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(room - filled, Piece));
    DWORD read = 0;
    if (!ReadFile(file, into + filled, piece, &read, nullptr)) {
      const DWORD error = GetLastError();
      if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF) break;
      throw OpenError(path, win::SystemErrorText(error));
    }
    if (read == 0) break;
    filled += read;
  }
  return filled;
}

}  // namespace

TFileBytes ReadWholeFile(const std::string& path) {
  // Opening a device such as AUX would wait for it, or read a console.
  if (IsReservedDeviceName(path)) throw OpenError(path, Texts().reservedDeviceName.text());
  // Share reading only: while we read, no other program may write the file, so a disk file of
  // known size that turns out longer or shorter was changed by the file system itself.
  const win::THandle file(CreateFileW(win::SystemPath(path).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  if (!file.valid()) throw OpenError(path, win::SystemErrorText(GetLastError()));
  return AsOpenFailure(path, [&] {
    const TReadUpTo readUpTo = [&](char* into, std::size_t room) {
      return ReadUpTo(file.get(), into, room, path);
    };
    LARGE_INTEGER size{};
    if (GetFileType(file.get()) == FILE_TYPE_DISK && GetFileSizeEx(file.get(), &size) &&
        size.QuadPart > 0) {
      if (static_cast<unsigned long long>(size.QuadPart) > PTRDIFF_MAX) throw std::bad_alloc();
      return ReadKnownSize(static_cast<std::size_t>(size.QuadPart), readUpTo, path);
    }
    // Pipes, consoles and devices have no size to check.
    return ReadToEnd(readUpTo, path);
  });
}

}  // namespace trevalo
