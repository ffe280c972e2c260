/*
 * Gives buttons their tooltips and reads them back. Both functions identify a button through
 * ChildWindowTool, by its parent and handle, so its parent must not change in between.
 */
#include "ui/win32/button_tips_win.h"

#include <commctrl.h>

#include <stdexcept>
#include <vector>

#include "platform/system_error_text.h"
#include "platform/wide_text_win.h"
#include "ui/win32/child_tool_win.h"

namespace trevalo::win {

HWND MakeButtonTips(HWND owner, std::span<const TTippedButton> buttons) {
  // TTS_ALWAYSTIP shows tips even while the owner is inactive, and TTS_NOPREFIX keeps an ampersand
  // in the text.
  HWND tips = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner,
                              nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!tips) throw std::runtime_error(SystemErrorText(GetLastError()));
  for (const TTippedButton& tipped : buttons) {
    std::wstring text = WideFromUtf8(ToolTipOf(tipped.name));
    if (text.empty()) continue;
    TOOLINFOW tool = ChildWindowTool(tipped.button);
    // The control copies the text during TTM_ADDTOOLW, so the string may end with this iteration.
    tool.lpszText = text.data();
    SendMessageW(tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
  return tips;
}

std::wstring ButtonTipText(HWND tips, HWND button) {
  // Zeroed, so a button without a tool reads as empty.
  std::vector<wchar_t> text(256, L'\0');
  TOOLINFOW tool = ChildWindowTool(button);
  tool.lpszText = text.data();
  SendMessageW(tips, TTM_GETTEXTW, text.size(), reinterpret_cast<LPARAM>(&tool));
  return text.data();
}

}  // namespace trevalo::win
