// Writing a whole file on Windows (WriteWholeFile): a temporary file that replaces the target.
#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/detail/file_errors.h"
#include "platform/detail/file_handle_win.h"
#include "platform/detail/file_identity_win.h"
#include "platform/detail/temporary_file_win.h"
#include "platform/file_io.h"
#include "platform/system_error_text.h"
#include "platform/system_path_win.h"
#include "platform/wide_text_win.h"
#include "platform/windows_path.h"

namespace trevalo {

namespace {

// The path of the file behind an open handle, links resolved ("\\?\C:\..." form).
std::wstring FinalPath(HANDLE file) {
  std::wstring path(MAX_PATH, L'\0');
  DWORD length = GetFinalPathNameByHandleW(file, path.data(), path.size(), FILE_NAME_NORMALIZED);
  if (length >= path.size()) {
    path.resize(length);
    length = GetFinalPathNameByHandleW(file, path.data(), path.size(), FILE_NAME_NORMALIZED);
  }
  path.resize(length < path.size() ? length : 0);
  return path;
}

}  // namespace

void WriteWholeFile(const std::string& path, std::string_view bytes,
                    const TReplaceCheck& mayReplace) {
  // A device name would write to a port or a printer, and a file made under it through the
  // extended-length path could not be opened by other programs.
  if (IsReservedDeviceName(path)) throw CreateError(path, Texts().reservedDeviceName.text());
  const std::wstring widePath = win::SystemPath(path);
  // An existing target must be writable (not read-only, not locked by another program) before
  // anything is done; a pipe is written through this very handle.
  std::wstring target = widePath;
  bool targetExists = false;
  {
    win::THandle existing(CreateFileW(widePath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!existing.valid()) {
      const DWORD error = GetLastError();
      if (error != ERROR_FILE_NOT_FOUND) throw CreateError(path, win::SystemErrorText(error));
    } else if (GetFileType(existing.get()) != FILE_TYPE_DISK) {
      win::WriteAll(existing.get(), bytes);
      return;
    } else {
      targetExists = true;
      if (mayReplace) {
        if (const std::optional<TFileIdentity> identity = win::IdentityOfOpenFile(existing.get()))
          mayReplace(*identity);
      }
      const std::wstring finalPath = FinalPath(existing.get());
      if (!finalPath.empty()) target = finalPath;
    }
  }

  win::TTemporaryFile temporary(target, path);
  win::WriteAll(temporary.handle(), bytes);
  if (!FlushFileBuffers(temporary.handle())) throw WriteError();
  temporary.Close();

  // ReplaceFileW keeps the old file's attributes and permissions; where it cannot work (some
  // file systems), a plain replacing rename does.
  const bool replaced =
      targetExists && ReplaceFileW(target.c_str(), temporary.path().c_str(), nullptr,
                                   REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr);
  if (!replaced && !MoveFileExW(temporary.path().c_str(), target.c_str(),
                                MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    throw CreateError(path, win::SystemErrorText(GetLastError()));
  }
  temporary.Release();
}

}  // namespace trevalo
