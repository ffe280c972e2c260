/*
 * Wraps window class registration and window creation so that a failing system call becomes an
 * exception carrying the system's error text. Both use the module handle of the running program,
 * and a class must be registered before a window of it is created.
 */
#include "ui/win32/base_window.h"

#include <stdexcept>

#include "platform/system_error_text.h"
#include "platform/wide_text_win.h"

namespace trevalo::win {

namespace {

// The icon of trevalo.exe's resources; programs without it (the tests) get the system's.
constexpr int IconResource = 1;

}  // namespace

HINSTANCE Instance() {
  return GetModuleHandleW(nullptr);
}

void RegisterWindowClass(const wchar_t* name, WNDPROC procedure) {
  WNDCLASSEXW windowClass{};
  // A name already registered is left as it is, its first window procedure included, so repeated
  // calls do no harm.
  if (GetClassInfoExW(Instance(), name, &windowClass)) return;
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = Instance();
  windowClass.hIcon = LoadIconW(Instance(), MAKEINTRESOURCEW(IconResource));
  if (!windowClass.hIcon) windowClass.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // Win32 takes a system colour here as its index plus one, which keeps index 0 distinct from no
  // brush.
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = name;
  if (!RegisterClassExW(&windowClass)) throw std::runtime_error(SystemErrorText(GetLastError()));
}

HWND CreateOrThrow(DWORD exStyle, const wchar_t* windowClass, const std::wstring& text, DWORD style,
                   RECT place, HWND parent, HMENU menuOrId, void* parameter) {
  // The rectangle's right and bottom lie just outside, so edges 10 and 110 give a width of 100.
  HWND window = CreateWindowExW(exStyle, windowClass, text.c_str(), style, place.left, place.top,
                                place.right - place.left, place.bottom - place.top, parent,
                                menuOrId, Instance(), parameter);
  if (!window) throw std::runtime_error(SystemErrorText(GetLastError()));
  return window;
}

}  // namespace trevalo::win
