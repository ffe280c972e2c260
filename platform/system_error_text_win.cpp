/*
 * Fetches the system's message as UTF-16, trims its end and converts it to UTF-8, falling back to
 * the bare number when no text remains.
 */
#include "platform/system_error_text.h"

#include <windows.h>

#include <memory>
#include <string_view>

#include "platform/wide_text_win.h"

namespace trevalo::win {

namespace {

struct TLocalFree {
  void operator()(wchar_t* buffer) const { LocalFree(buffer); }
};

}  // namespace

std::string SystemErrorText(unsigned long errorCode) {
  wchar_t* buffer = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, errorCode, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  // Frees the buffer FormatMessageW allocated. On failure it is still null and the length is 0, so
  // the view is empty and the fallback text results.
  const std::unique_ptr<wchar_t, TLocalFree> owner(buffer);
  std::wstring_view text(buffer, length);
  while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ')) {
    text.remove_suffix(1);
  }
  return text.empty() ? "System error " + std::to_string(errorCode) : Utf8FromWide(text);
}

}  // namespace trevalo::win
