#include <windows.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <stdexcept>

#include "platform/detail/codepage_system.h"
#include "platform/system_error_text.h"
#include "platform/wide_text_win.h"

namespace trevalo::system_codepage {
namespace {

void RequireSupported(TCodePage codePage) {
  if (!IsValidCodePage(codePage)) {
    throw std::invalid_argument("Code page " + std::to_string(codePage) + " is not available");
  }
}

[[noreturn]] void ThrowConversionError() {
  throw std::runtime_error("Code page conversion failed: " + win::SystemErrorText(GetLastError()));
}

// Length of the next piece of code-page bytes: the whole rest when it is small, else up to and
// including the last LF within ConversionPiece (LF is never part of a multi-byte character),
// else a cut on a character boundary.
std::size_t NextBytePiece(std::string_view bytes, TCodePage codePage, unsigned maxCharSize) {
  if (bytes.size() <= win::ConversionPiece) return bytes.size();
  const std::size_t lastBreak = bytes.substr(0, win::ConversionPiece).rfind('\n');
  if (lastBreak != std::string_view::npos) return lastBreak + 1;
  if (maxCharSize == 1) return win::ConversionPiece;
  if (maxCharSize == 2) {
    std::size_t i = 0;
    while (i < win::ConversionPiece - 1) {
      i += IsDBCSLeadByteEx(codePage, static_cast<BYTE>(bytes[i])) ? 2 : 1;
    }
    return i;
  }
  // A code page of longer characters without a line break for a whole piece: take as much as
  // the system accepts in one call.
  return std::min<std::size_t>(bytes.size(), INT_MAX);
}

std::string WideToCodePage(std::wstring_view wide, TCodePage codePage) {
  const int units = static_cast<int>(wide.size());
  // No best fit: a character the code page lacks becomes its replacement character instead of a
  // look-alike. Some code pages refuse every flag; they convert without it.
  DWORD flags = WC_NO_BEST_FIT_CHARS;
  int bytes =
      WideCharToMultiByte(codePage, flags, wide.data(), units, nullptr, 0, nullptr, nullptr);
  if (bytes == 0 && GetLastError() == ERROR_INVALID_FLAGS) {
    flags = 0;
    bytes = WideCharToMultiByte(codePage, flags, wide.data(), units, nullptr, 0, nullptr, nullptr);
  }
  if (bytes == 0) ThrowConversionError();
  std::string result(bytes, '\0');
  if (WideCharToMultiByte(codePage, flags, wide.data(), units, result.data(), bytes, nullptr,
                          nullptr) == 0) {
    ThrowConversionError();
  }
  return result;
}

}  // namespace

TCodePage AnsiCodePage() {
  return GetACP();
}

std::string ToUtf8(std::string_view bytes, TCodePage codePage) {
  RequireSupported(codePage);
  CPINFO info{};
  if (!GetCPInfo(codePage, &info)) ThrowConversionError();
  std::string text;
  text.reserve(bytes.size());
  while (!bytes.empty()) {
    const std::size_t length = NextBytePiece(bytes, codePage, info.MaxCharSize);
    const int size = static_cast<int>(length);
    const int units = MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0);
    if (units == 0) ThrowConversionError();
    std::wstring wide(units, L'\0');
    if (MultiByteToWideChar(codePage, 0, bytes.data(), size, wide.data(), units) == 0) {
      ThrowConversionError();
    }
    text += win::Utf8FromWide(wide);
    bytes.remove_prefix(length);
  }
  return text;
}

std::string FromUtf8(std::string_view text, TCodePage codePage) {
  RequireSupported(codePage);
  std::string bytes;
  bytes.reserve(text.size());
  while (!text.empty()) {
    const std::size_t length = win::NextUtf8Piece(text);
    bytes += WideToCodePage(win::WideFromUtf8(text.substr(0, length)), codePage);
    text.remove_prefix(length);
  }
  return bytes;
}

}  // namespace trevalo::system_codepage
