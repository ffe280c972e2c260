// While it lives, the named mutex that tells trevalo.exe's installer and uninstaller that it
// runs, so that they neither replace nor remove a program in use. Its name (TREVALO_RUNNING_MUTEX,
// in the Global namespace of every session) is set in app/CMakeLists.txt, for the installer too.
// The program runs as well without it (the name taken by an object of another kind).
#pragma once

#include <windows.h>

namespace trevalo::win {

class TRunningMark {
 public:
  TRunningMark() : mutex_(CreateMutexW(nullptr, FALSE, L"Global\\" TREVALO_RUNNING_MUTEX)) {}
  ~TRunningMark() {
    if (mutex_) CloseHandle(mutex_);
  }
  TRunningMark(const TRunningMark&) = delete;
  TRunningMark& operator=(const TRunningMark&) = delete;

 private:
  HANDLE mutex_;
};

}  // namespace trevalo::win
