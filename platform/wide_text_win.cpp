/*
 * Both conversions work in a loop: cut a piece, ask the system how much room it needs, grow the
 * result and convert into the new tail. Each piece is converted alone, so a character split
 * between two pieces would be lost to replacement characters.
 */
#include "platform/wide_text_win.h"

#include <windows.h>

#include <cstddef>

#include "engine/utf8.h"

namespace trevalo::win {
namespace {

bool IsHighSurrogate(wchar_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}

}  // namespace

std::size_t NextUtf8Piece(std::string_view text) {
  if (text.size() <= ConversionPiece) return text.size();
  const std::size_t lastBreak = text.substr(0, ConversionPiece).rfind('\n');
  // An LF byte never occurs inside a multi-byte UTF-8 sequence, so a cut after it splits no
  // character.
  if (lastBreak != std::string_view::npos) return lastBreak + 1;
  return Utf8CutPoint(text, ConversionPiece);
}

std::wstring WideFromUtf8(std::string_view text) {
  std::wstring wide;
  while (!text.empty()) {
    const std::size_t length = NextUtf8Piece(text);
    const int bytes = static_cast<int>(length);
    // With no output buffer the call only counts units; with no flags, invalid bytes are replaced
    // instead of failing the call.
    const int units = MultiByteToWideChar(CP_UTF8, 0, text.data(), bytes, nullptr, 0);
    const std::size_t start = wide.size();
    wide.resize(start + units);
    MultiByteToWideChar(CP_UTF8, 0, text.data(), bytes, wide.data() + start, units);
    text.remove_prefix(length);
  }
  return wide;
}

std::string Utf8FromWide(std::wstring_view text) {
  std::string utf8;
  while (!text.empty()) {
    std::size_t length = text.size();
    if (length > ConversionPiece) {
      length = ConversionPiece;
      // Leaves the high surrogate to start the next piece, together with its low half.
      if (IsHighSurrogate(text[length - 1])) --length;
    }
    const int units = static_cast<int>(length);
    const int bytes =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), units, nullptr, 0, nullptr, nullptr);
    const std::size_t start = utf8.size();
    utf8.resize(start + bytes);
    WideCharToMultiByte(CP_UTF8, 0, text.data(), units, utf8.data() + start, bytes, nullptr,
                        nullptr);
    text.remove_prefix(length);
  }
  return utf8;
}

}  // namespace trevalo::win
