// While it lives, the named mutex that tells trevalo.exe's installer and uninstaller that this
// installation runs, so that they neither replace nor remove a program in use. Its name is
// TREVALO_RUNNING_MUTEX (set in app/CMakeLists.txt, for the installer too) in the Global
// namespace of every session, followed by the identity of the program file that runs:
// "-VVVVVVVV-HHHHHHHHLLLLLLLL", its volume's serial number and its file index (high and low
// halves), in upper-case hexadecimal, as the installer builds it from the installed trevalo.exe
// (packaging/windows/trevalo.nsi.in). So a Trevalo run from another folder (a copy from the zip)
// holds a mutex of its own and keeps nobody from installing. The program runs as well without
// it (its identity unknown, or the name taken by an object of another kind).
#pragma once

#include <windows.h>

#include <cwchar>
#include <string>
#include <vector>

namespace trevalo::win {

// The mutex's name for the program file at `path`; empty when its identity cannot be read.
inline std::wstring RunningMutexName(const std::wstring& path) {
  const HANDLE file =
      CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  BY_HANDLE_FILE_INFORMATION information{};
  const BOOL known = GetFileInformationByHandle(file, &information);
  CloseHandle(file);
  if (!known) return {};
  wchar_t identity[32] = {};
  std::swprintf(identity, 32, L"-%08lX-%08lX%08lX", information.dwVolumeSerialNumber,
                information.nFileIndexHigh, information.nFileIndexLow);
  return std::wstring(L"Global\\" TREVALO_RUNNING_MUTEX) + identity;
}

// The path of this program's own file; empty when the system does not tell.
inline std::wstring OwnProgramPath() {
  std::vector<wchar_t> path(32768, L'\0');
  const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  return length > 0 && length < path.size() ? std::wstring(path.data(), length) : std::wstring();
}

class TRunningMark {
 public:
  TRunningMark() {
    const std::wstring name = RunningMutexName(OwnProgramPath());
    if (!name.empty()) mutex_ = CreateMutexW(nullptr, FALSE, name.c_str());
  }
  ~TRunningMark() {
    if (mutex_) CloseHandle(mutex_);
  }
  TRunningMark(const TRunningMark&) = delete;
  TRunningMark& operator=(const TRunningMark&) = delete;

 private:
  HANDLE mutex_ = nullptr;
};

}  // namespace trevalo::win
