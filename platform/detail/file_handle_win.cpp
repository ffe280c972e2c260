/*
 * Writes a byte range through a Windows handle piece by piece, because WriteFile takes a 32-bit
 * length.
 */
#include "platform/detail/file_handle_win.h"

#include <algorithm>
#include <cstddef>

#include "platform/detail/file_errors.h"

namespace trevalo::win {

void WriteAll(HANDLE file, std::string_view bytes) {
  // 16 MiB: 40 MiB goes out as 16, 16 and 8.
  constexpr DWORD Piece = 1 << 24;
  while (!bytes.empty()) {
    const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), Piece));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), piece, &written, nullptr) || written == 0) {
      throw WriteError();
    }
    bytes.remove_prefix(written);
  }
}

}  // namespace trevalo::win
