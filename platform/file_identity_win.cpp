#include <windows.h>

#include "platform/file_identity.h"
#include "platform/wide_text_win.h"

namespace trevalo {

std::optional<TFileIdentity> FileIdentityOf(const std::string& path) {
  // No access asked: only the file's information is read. Backup semantics let folders open.
  const HANDLE file = CreateFileW(win::WideFromUtf8(path).c_str(), 0,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION information{};
  const BOOL ok = GetFileInformationByHandle(file, &information);
  CloseHandle(file);
  if (!ok) return std::nullopt;
  return TFileIdentity{
      information.dwVolumeSerialNumber,
      (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) | information.nFileIndexLow};
}

}  // namespace trevalo
