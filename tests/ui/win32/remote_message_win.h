// Messages whose argument points to a buffer, sent to a control of another process: the buffer
// is made in that process, as tools that read other programs' list views do.
#pragma once

#include <windows.h>

#include <stdexcept>

namespace trevalo::testing_support {

// Sends `message` to `control` with its lParam pointing to a copy of `data` inside the control's
// process, and copies the result back into `data`. The message's result.
template <typename T>
LRESULT SendWithBuffer(HWND control, UINT message, WPARAM wParam, T& data) {
  DWORD processId = 0;
  GetWindowThreadProcessId(control, &processId);
  HANDLE process =
      OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
  if (!process) throw std::runtime_error("cannot open the program's process");
  void* remote = VirtualAllocEx(process, nullptr, sizeof data, MEM_COMMIT, PAGE_READWRITE);
  DWORD_PTR result = 0;
  const bool done = remote && WriteProcessMemory(process, remote, &data, sizeof data, nullptr) &&
                    SendMessageTimeoutW(control, message, wParam, reinterpret_cast<LPARAM>(remote),
                                        SMTO_ABORTIFHUNG, 10000, &result) &&
                    ReadProcessMemory(process, remote, &data, sizeof data, nullptr);
  if (remote) VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  CloseHandle(process);
  if (!done) throw std::runtime_error("a message with a buffer was not answered");
  return static_cast<LRESULT>(result);
}

}  // namespace trevalo::testing_support
