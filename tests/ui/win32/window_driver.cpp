// trevalo-driver.exe: drives and reads trevalo.exe from inside the same Wine session with Win32
// messages, one step per run, for the end-to-end test, the screenshot and the benchmark. Typing
// through the X server would drop Cyrillic letters; messages carry any text. Every wait polls
// with a generous time-out and fails the step when it runs out.
//
// Usage: trevalo-driver STEP ARGS...   (texts are UTF-8; windows are named by their exact title)
//   wait TITLE                  until a visible top-level window has the title
//   gone TITLE                  until no visible top-level window has the title
//   click TITLE ID              posts a click to the control ID inside the window
//   text TITLE ID               prints the control's text
//   count TITLE ID              prints the number of items of the list view ID
//   enabled TITLE ID            prints 1 when the control is enabled, else 0
//   file-dialog TITLE PATH      in the file dialog owned by the window: PATH into the file-name
//                               box, OK, and waits until the dialog has closed
//   message TITLE               prints the text of the message box owned by the window, presses
//                               OK and waits until the box has closed
//   box TITLE                   the same for a message box of its own titled TITLE (one that no
//                               window owns)
//   dump-dialog TITLE          lists the controls of the dialog owned by the window: id, class,
//                               text (to see what a step failed on)
//   move TITLE X Y              moves the window and waits until it and its owner are redrawn
//   frame TITLE                 prints where the window's frame is: LEFT TOP RIGHT BOTTOM
//   key TITLE ID KEY...         posts each key (END, HOME, LEFT, RIGHT, UP, DOWN, TAB or a
//                               virtual-key number) to the control, as typed keys arrive
//   focus TITLE                 prints the id of the control that has the keyboard focus
//   sideways TITLE ID           prints how far the list view ID is scrolled sideways, and how
//                               far it can be: "SCROLL END", in pixels
//   row TITLE ID ITEM FILE      writes the pixels the screen shows of the list view's row ITEM
//                               to FILE, once they hold still; prints how many are not the
//                               background
//   text-end TITLE ID WIDTH FILE  writes the pixels the screen shows of the control's last WIDTH
//                               columns that are not the background to FILE, once they hold
//                               still; prints where that text ends and the control's width
//   close TITLE                 asks the window to close
//   decimal-symbol SYMBOL       sets the user's decimal symbol and announces the change to every
//                               window (WM_SETTINGCHANGE "intl"), as Control Panel does
//   timed-open TITLE PATH DONE  as file-dialog, then waits until a window titled DONE is visible
//                               and TITLE answers messages again, pressing OK in any message box
//                               on the way; prints the milliseconds from pressing OK to the first
//                               message box (or "-") and to the end
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/wide_text_win.h"
#include "tests/support/owned_dialog_win.h"
#include "tests/ui/win32/remote_message_win.h"
#include "tests/ui/win32/screen_pixels_win.h"

namespace {

using trevalo::win::Utf8FromWide;
using Clock = std::chrono::steady_clock;

constexpr auto TimeOut = std::chrono::seconds(120);
constexpr auto PollInterval = std::chrono::milliseconds(20);
constexpr int FileNameBox = 1148;    // the common file dialog's file-name box
constexpr int MessageText = 0xFFFF;  // the static text of a message box

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what);
}

void Print(const std::string& text) {
  const std::string line = text + "\n";
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line.data(), static_cast<DWORD>(line.size()), &written,
            nullptr);
}

// Polls `found` until it gives a window; fails with `what` after the time-out.
HWND WaitFor(const std::function<HWND()>& found, const std::string& what) {
  const auto end = Clock::now() + TimeOut;
  while (Clock::now() < end) {
    if (HWND window = found()) return window;
    std::this_thread::sleep_for(PollInterval);
  }
  Fail("timed out waiting for " + what);
}

// The title of a top-level window, as the system keeps it: read without waiting for a busy
// program.
std::wstring TitleOf(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// The text of a control, asked of the control itself (GetWindowText does not ask controls of
// another process).
std::wstring TextOf(HWND control) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(control, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 10000, &length)) {
    Fail("a control does not answer");
  }
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                      SMTO_ABORTIFHUNG, 10000, &copied);
  text.resize(copied);
  return text;
}

HWND VisibleTopLevel(const std::wstring& title) {
  struct TSearch {
    const std::wstring* title;
    HWND found;
  } search{&title, nullptr};
  EnumWindows(
      [](HWND window, LPARAM parameter) -> BOOL {
        auto* s = reinterpret_cast<TSearch*>(parameter);
        if (IsWindowVisible(window) && TitleOf(window) == *s->title) {
          s->found = window;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND Window(const std::wstring& title) {
  return WaitFor([&] { return VisibleTopLevel(title); }, "window " + Utf8FromWide(title));
}

// The first control with this id inside `parent` (and of this window class, when given: in the
// file dialog the file-name box, its combo box and its edit field all have id 1148, and the file
// list has the id of the OK button).
HWND Descendant(HWND parent, int id, const wchar_t* windowClass = nullptr) {
  struct TSearch {
    int id;
    const wchar_t* windowClass;
    HWND found;
  } search{id, windowClass, nullptr};
  EnumChildWindows(
      parent,
      [](HWND window, LPARAM parameter) -> BOOL {
        auto* s = reinterpret_cast<TSearch*>(parameter);
        wchar_t className[64] = {};
        GetClassNameW(window, className, 64);
        if (GetDlgCtrlID(window) == s->id &&
            (!s->windowClass || _wcsicmp(className, s->windowClass) == 0)) {
          s->found = window;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  if (!search.found) Fail("no control " + std::to_string(id));
  return search.found;
}

// A visible dialog box owned by `owner`, in the program this driver drives.
HWND OwnedDialog(HWND owner) {
  using trevalo::testing_support::TDialogSearch;
  return trevalo::testing_support::OwnedDialog(owner, TDialogSearch::AllWindows);
}

void WaitClosed(HWND dialog) {
  WaitFor([&] { return (!IsWindow(dialog) || !IsWindowVisible(dialog)) ? dialog : nullptr; },
          "a dialog to close");
}

void PressOk(HWND dialog) {
  PostMessageW(Descendant(dialog, IDOK, L"Button"), BM_CLICK, 0, 0);
}

// Puts the path into the file dialog of `owner` and presses OK; the dialog is left closing.
HWND AnswerFileDialog(HWND owner, const std::wstring& path) {
  HWND dialog = WaitFor([&] { return OwnedDialog(owner); }, "the file dialog");
  HWND nameBox = Descendant(dialog, FileNameBox, L"Edit");
  // The dialog fills its boxes after it appears: set the name until it holds.
  WaitFor(
      [&] {
        SendMessageW(nameBox, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
        return TextOf(nameBox) == path ? nameBox : nullptr;
      },
      "the file-name box to take the path");
  PressOk(dialog);
  return dialog;
}

using trevalo::testing_support::PixelOf;
using trevalo::testing_support::ReadScreen;
using trevalo::testing_support::TScreenPixels;

UINT VirtualKey(const std::wstring& name) {
  static const std::map<std::wstring, UINT> keys = {
      {L"END", VK_END}, {L"HOME", VK_HOME}, {L"LEFT", VK_LEFT}, {L"RIGHT", VK_RIGHT},
      {L"UP", VK_UP},   {L"DOWN", VK_DOWN}, {L"TAB", VK_TAB},
  };
  const auto known = keys.find(name);
  return known != keys.end() ? known->second : static_cast<UINT>(std::stoi(name));
}

// A control's client area on the screen, or of `part` of it (client coordinates).
RECT OnScreen(HWND control, RECT part) {
  RECT client;
  GetClientRect(control, &client);
  IntersectRect(&part, &part, &client);
  MapWindowPoints(control, HWND_DESKTOP, reinterpret_cast<POINT*>(&part), 2);
  return part;
}

// What the screen shows of `area` once it holds still: the program has drawn it.
TScreenPixels SteadyScreen(HWND control, RECT area) {
  RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  TScreenPixels last = ReadScreen(area);
  const auto end = Clock::now() + TimeOut;
  while (Clock::now() < end) {
    std::this_thread::sleep_for(PollInterval * 5);
    TScreenPixels now = ReadScreen(area);
    if (now.pixels == last.pixels) return now;
    last = std::move(now);
  }
  Fail("the screen did not hold still");
}

void WritePixels(const std::wstring& path, const TScreenPixels& shown) {
  std::ofstream file(std::filesystem::path(path), std::ios::binary);
  file.write(reinterpret_cast<const char*>(shown.pixels.data()),
             static_cast<std::streamsize>(shown.pixels.size() * sizeof(std::uint32_t)));
  if (!file) Fail("cannot write " + Utf8FromWide(path));
}

// The bounds of a list view's row in the list's client area.
RECT RowBounds(HWND list, int item) {
  RECT bounds{};
  bounds.left = 0;  // LVIR_BOUNDS
  if (!trevalo::testing_support::SendWithBuffer(list, 0x100E /*LVM_GETITEMRECT*/,
                                                static_cast<WPARAM>(item), bounds)) {
    Fail("no row " + std::to_string(item));
  }
  return bounds;
}

int Run(int count, wchar_t** arguments) {
  if (count < 3) Fail("usage: trevalo-driver STEP TITLE ...");
  const std::wstring step = arguments[1];
  const std::wstring title = arguments[2];
  const auto argument = [&](int index) -> std::wstring {
    if (index >= count) Fail("missing argument for " + Utf8FromWide(step));
    return arguments[index];
  };
  const auto number = [&](int index) { return std::stoi(argument(index)); };

  if (step == L"wait") {
    Window(title);
  } else if (step == L"gone") {
    WaitFor([&] { return VisibleTopLevel(title) ? nullptr : GetDesktopWindow(); },
            "window " + Utf8FromWide(title) + " to go");
  } else if (step == L"click") {
    PostMessageW(Descendant(Window(title), number(3)), BM_CLICK, 0, 0);
  } else if (step == L"text") {
    Print(Utf8FromWide(TextOf(Descendant(Window(title), number(3)))));
  } else if (step == L"count") {
    Print(std::to_string(
        SendMessageW(Descendant(Window(title), number(3)), 0x1004 /*LVM_GETITEMCOUNT*/, 0, 0)));
  } else if (step == L"enabled") {
    Print(IsWindowEnabled(Descendant(Window(title), number(3))) ? "1" : "0");
  } else if (step == L"file-dialog") {
    WaitClosed(AnswerFileDialog(Window(title), argument(3)));
  } else if (step == L"message") {
    HWND owner = Window(title);
    HWND box = WaitFor([&] { return OwnedDialog(owner); }, "a message box");
    Print(Utf8FromWide(TextOf(Descendant(box, MessageText))));
    PressOk(box);
    WaitClosed(box);
  } else if (step == L"box") {
    HWND box = WaitFor(
        [&] {
          HWND found = VisibleTopLevel(title);
          wchar_t className[16] = {};
          if (found) GetClassNameW(found, className, 16);
          return std::wstring(className) == L"#32770" ? found : nullptr;
        },
        "a message box " + Utf8FromWide(title));
    Print(Utf8FromWide(TextOf(Descendant(box, MessageText))));
    PressOk(box);
    WaitClosed(box);
  } else if (step == L"dump-dialog") {
    HWND owner = Window(title);
    HWND dialog = WaitFor([&] { return OwnedDialog(owner); }, "a dialog");
    EnumChildWindows(
        dialog,
        [](HWND child, LPARAM) -> BOOL {
          wchar_t className[64] = {};
          GetClassNameW(child, className, 64);
          Print(std::to_string(GetDlgCtrlID(child)) + " " + Utf8FromWide(className) + " «" +
                Utf8FromWide(TextOf(child)) + "»");
          return TRUE;
        },
        0);
  } else if (step == L"move") {
    HWND window = Window(title);
    SetWindowPos(window, nullptr, number(3), number(4), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Returns once the program has drawn the window and its owner anew.
    for (HWND drawn : {window, GetWindow(window, GW_OWNER)}) {
      if (drawn)
        RedrawWindow(drawn, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    }
  } else if (step == L"frame") {
    RECT frame;
    GetWindowRect(Window(title), &frame);
    Print(std::to_string(frame.left) + " " + std::to_string(frame.top) + " " +
          std::to_string(frame.right) + " " + std::to_string(frame.bottom));
  } else if (step == L"key") {
    HWND control = Descendant(Window(title), number(3));
    for (int i = 4; i < count; ++i) {
      const UINT key = VirtualKey(arguments[i]);
      PostMessageW(control, WM_KEYDOWN, key, 1);
      PostMessageW(control, WM_KEYUP, key, 0xC0000001);
    }
  } else if (step == L"focus") {
    HWND window = Window(title);
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread);
    Print(std::to_string(thread.hwndFocus ? GetDlgCtrlID(thread.hwndFocus) : 0));
  } else if (step == L"sideways") {
    HWND list = Descendant(Window(title), number(3));
    RECT client;
    GetClientRect(list, &client);
    const LRESULT width = SendMessageW(list, 0x101D /*LVM_GETCOLUMNWIDTH*/, 0, 0);
    Print(std::to_string(-RowBounds(list, 0).left) + " " +
          std::to_string(std::max<LRESULT>(width - client.right, 0)));
  } else if (step == L"row") {
    HWND list = Descendant(Window(title), number(3));
    const TScreenPixels shown = SteadyScreen(list, OnScreen(list, RowBounds(list, number(4))));
    WritePixels(argument(5), shown);
    const std::uint32_t background = PixelOf(GetSysColor(COLOR_WINDOW));
    Print(std::to_string(std::count_if(shown.pixels.begin(), shown.pixels.end(),
                                       [&](std::uint32_t pixel) { return pixel != background; })));
  } else if (step == L"text-end") {
    HWND control = Descendant(Window(title), number(3));
    RECT client;
    GetClientRect(control, &client);
    const TScreenPixels shown = SteadyScreen(control, OnScreen(control, client));
    const std::uint32_t background = PixelOf(GetSysColor(COLOR_BTNFACE));
    int end = 0;  // the column after the last one that is not the background
    for (int y = 0; y < shown.height; ++y) {
      for (int x = end; x < shown.width; ++x) {
        if (shown.At(x, y) != background) end = x + 1;
      }
    }
    const int width = std::min(number(4), end);
    TScreenPixels tail;
    tail.width = width;
    tail.height = shown.height;
    for (int y = 0; y < shown.height; ++y) {
      for (int x = end - width; x < end; ++x)
        tail.pixels.push_back(shown.At(x, y));
    }
    WritePixels(argument(5), tail);
    Print(std::to_string(end) + " " + std::to_string(shown.width));
  } else if (step == L"close") {
    PostMessageW(Window(title), WM_CLOSE, 0, 0);
  } else if (step == L"decimal-symbol") {
    if (!SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, title.c_str()))
      Fail("the decimal symbol cannot be set");
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"),
                        SMTO_ABORTIFHUNG, 10000, &ignored);
  } else if (step == L"timed-open") {
    HWND owner = Window(title);
    const std::wstring done = argument(4);
    HWND dialog = AnswerFileDialog(owner, argument(3));
    const auto start = Clock::now();
    const auto since = [&] {
      return std::to_string(
          std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
    };
    WaitClosed(dialog);
    std::string firstMessage = "-";
    WaitFor(
        [&] {
          if (HWND box = OwnedDialog(owner)) {
            if (firstMessage == "-") firstMessage = since();
            PressOk(box);
            WaitClosed(box);
          }
          return VisibleTopLevel(done);
        },
        "window " + Utf8FromWide(done));
    DWORD_PTR ignored = 0;
    WaitFor(
        [&] {
          return SendMessageTimeoutW(owner, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 50, &ignored)
                     ? owner
                     : nullptr;
        },
        "the window to answer");
    Print(firstMessage + " " + since());
  } else {
    Fail("unknown step " + Utf8FromWide(step));
  }
  return 0;
}

}  // namespace

int wmain(int count, wchar_t** arguments) {
  try {
    return Run(count, arguments);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "trevalo-driver: %s\n", error.what());
    return 1;
  }
}
