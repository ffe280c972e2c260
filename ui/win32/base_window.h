// The window procedure of every window class of the Win32 view, written once: a window made by
// TBaseWindow<T>::Create passes its object to WM_NCCREATE, which keeps it with the window, and
// every later message goes to the object's member HandleMessage under the window's general
// error handling. One C++ class per window class: the main window, the preview.
#pragma once

#include <windows.h>

#include <string>

#include "workflow/dialogs.h"
#include "workflow/guarded_call.h"

namespace trevalo::win {

// The program's module, whose window classes and resources the view uses.
HINSTANCE Instance();

// Registers a window class of this name, with the program's icon, once per process.
void RegisterWindowClass(const wchar_t* name, WNDPROC procedure);

// CreateWindowExW at `place` (left, top, right, bottom); throws the system's text on failure.
HWND CreateOrThrow(DWORD exStyle, const wchar_t* windowClass, const std::wstring& text, DWORD style,
                   RECT place, HWND parent, HMENU menuOrId, void* parameter);

// T derives from TBaseWindow<T> and has LRESULT HandleMessage(UINT, WPARAM, LPARAM), which ends
// in DefWindowProcW for what it does not handle itself. Window() is the window from
// WM_NCCREATE to WM_NCDESTROY, else null: T's destructor destroys it when it is still there.
template <typename T>
class TBaseWindow {
 public:
  TBaseWindow(const TBaseWindow&) = delete;
  TBaseWindow& operator=(const TBaseWindow&) = delete;

  HWND Window() const { return window_; }

 protected:
  // Errors that leave HandleMessage are shown through `errors`, which must outlive the window:
  // no exception may pass through the system's code that called the window procedure.
  explicit TBaseWindow(TDialogs& errors) : errors_(errors) {}
  ~TBaseWindow() = default;

  // Registers the class `className` with this procedure and makes the window; Window() is set
  // before the first message HandleMessage gets.
  void Create(const wchar_t* className, DWORD exStyle, const std::wstring& text, DWORD style,
              RECT place, HWND parentOrOwner) {
    RegisterWindowClass(className, &Procedure);
    CreateOrThrow(exStyle, className, text, style, place, parentOrOwner, nullptr, this);
  }

  TDialogs& Errors() const { return errors_; }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
      auto* created =
          static_cast<TBaseWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
      created->window_ = window;
      SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
    }
    auto* self = reinterpret_cast<TBaseWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // The few messages before WM_NCCREATE (WM_GETMINMAXINFO) have no object yet.
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    LRESULT result = 0;
    RunGuarded(self->errors_,
               [&] { result = static_cast<T*>(self)->HandleMessage(message, wParam, lParam); });
    if (message == WM_NCDESTROY) {
      SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      self->window_ = nullptr;
    }
    return result;
  }

  TDialogs& errors_;
  HWND window_ = nullptr;
};

}  // namespace trevalo::win
