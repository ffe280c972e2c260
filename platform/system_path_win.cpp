/*
 * Widens the path, has the system make it full, then adds the extended-length prefix by way of
 * UTF-8.
 */
#include "platform/system_path_win.h"

#include <windows.h>

#include "platform/wide_text_win.h"
#include "platform/windows_path.h"

namespace trevalo::win {

std::wstring SystemPath(std::string_view path) {
  const std::wstring wide = WideFromUtf8(path);
  std::wstring full(MAX_PATH, L'\0');
  DWORD length =
      GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  // A buffer that is too small yields the size needed including the null, which is never below the
  // current size.
  if (length >= full.size()) {
    full.resize(length);
    length = GetFullPathNameW(wide.c_str(), length, full.data(), nullptr);
  }
  if (length == 0 || length >= full.size()) return wide;
  full.resize(length);
  return WideFromUtf8(ExtendedLengthPath(Utf8FromWide(full)));
}

}  // namespace trevalo::win
