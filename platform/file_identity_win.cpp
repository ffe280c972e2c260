/*
 * Tells files apart on Windows by the volume serial number and file index of an open handle.
 * FileIdentityOf opens a handle for that query and closes it again, while
 * StandardOutputFileIdentity asks the one the process already has; both end in IdentityOfOpenFile.
 * FileNameKey works on the text alone and opens nothing.
 */
#include "platform/detail/file_identity_win.h"

#include <windows.h>

#include "platform/file_identity.h"
#include "platform/system_path_win.h"
#include "platform/wide_text_win.h"

namespace trevalo {

namespace win {

std::optional<TFileIdentity> IdentityOfOpenFile(HANDLE file) {
  BY_HANDLE_FILE_INFORMATION information{};
  if (!GetFileInformationByHandle(file, &information)) return std::nullopt;
  // The index comes in two 32-bit halves: high 1 and low 2 give 0x100000002. The cast must come
  // before the shift, since a 32-bit value cannot be shifted by 32.
  return TFileIdentity{
      information.dwVolumeSerialNumber,
      (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) | information.nFileIndexLow};
}

}  // namespace win

std::optional<TFileIdentity> FileIdentityOf(const std::string& path) {
  // No access asked: only the file's information is read. Backup semantics let folders open.
  const HANDLE file = CreateFileW(win::SystemPath(path).c_str(), 0,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  const std::optional<TFileIdentity> identity = win::IdentityOfOpenFile(file);
  CloseHandle(file);
  return identity;
}

std::optional<TFileIdentity> StandardOutputFileIdentity() {
  const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  if (out == nullptr || out == INVALID_HANDLE_VALUE || GetFileType(out) != FILE_TYPE_DISK)
    return std::nullopt;
  // This handle is the process's own, so it is not closed here.
  return win::IdentityOfOpenFile(out);
}

std::string FileNameKey(std::string_view name) {
  // "a.txt. ." becomes "a.txt"; a name of dots and spaces alone ends up empty.
  while (!name.empty() && (name.back() == '.' || name.back() == ' '))
    name.remove_suffix(1);
  std::wstring wide = win::WideFromUtf8(name);
  if (wide.empty()) return {};
  // The invariant upper case, letter for letter, stands for the system's comparison of names,
  // which ignores case without regard to language.
  std::wstring upper(wide.size(), L'\0');
  const int length = LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, wide.c_str(),
                                   static_cast<int>(wide.size()), upper.data(),
                                   static_cast<int>(upper.size()), nullptr, nullptr, 0);
  // When the mapping fails, length is 0 and the key keeps the name's own case.
  if (length > 0) wide.assign(upper, 0, static_cast<std::size_t>(length));
  return win::Utf8FromWide(wide);
}

}  // namespace trevalo
