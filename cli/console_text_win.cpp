#include "cli/console_text_win.h"

#include <algorithm>

#include "engine/utf8.h"
#include "platform/wide_text_win.h"

namespace trevalo {

namespace {

// Bytes gathered before they are shown without a flush.
constexpr std::size_t ShownAtOnce = 16 * 1024;
// UTF-16 units a call of WriteConsoleW takes at most: older consoles refuse large writes.
constexpr std::size_t UnitsAtOnce = 8 * 1024;

bool IsHighSurrogate(wchar_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}

// How many of `bytes` form whole characters: UTF-8 may end inside one; a code page of one byte a
// character never does; in a code page of two, LF is never part of a character, so the bytes up
// to the last LF do.
std::size_t WholeCharacters(std::string_view bytes, TCodePage codePage) {
  if (codePage == CodePageUtf8) return Utf8CompleteLength(bytes);
  CPINFO info{};
  if (codePage == CodePage1251 || (GetCPInfo(codePage, &info) && info.MaxCharSize == 1)) {
    return bytes.size();
  }
  const std::size_t lastBreak = bytes.rfind('\n');
  return lastBreak == std::string_view::npos ? 0 : lastBreak + 1;
}

}  // namespace

bool IsConsole(HANDLE handle) {
  DWORD mode = 0;
  return handle && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode);
}

TConsoleText::TConsoleText(HANDLE console, TCodePage codePage)
    : console_(console), codePage_(codePage) {}

TConsoleText::~TConsoleText() {
  Show(true);
}

void TConsoleText::SetCodePage(TCodePage codePage) {
  Show(true);
  codePage_ = codePage;
}

TConsoleText::int_type TConsoleText::overflow(int_type byte) {
  if (traits_type::eq_int_type(byte, traits_type::eof())) return traits_type::not_eof(byte);
  pending_.push_back(traits_type::to_char_type(byte));
  if (pending_.size() >= ShownAtOnce && !Show(false)) return traits_type::eof();
  return byte;
}

std::streamsize TConsoleText::xsputn(const char* bytes, std::streamsize count) {
  pending_.append(bytes, static_cast<std::size_t>(count));
  if (pending_.size() >= ShownAtOnce && !Show(false)) return 0;
  return count;
}

int TConsoleText::sync() {
  return Show(false) ? 0 : -1;
}

bool TConsoleText::Show(bool all) {
  const std::size_t whole = all ? pending_.size() : WholeCharacters(pending_, codePage_);
  const std::string_view bytes(pending_.data(), whole);
  const std::wstring text = codePage_ == CodePageUtf8
                                ? win::WideFromUtf8(bytes)
                                : win::WideFromUtf8(AnsiToUtf8(bytes, codePage_));
  pending_.erase(0, whole);
  for (std::size_t at = 0; at < text.size();) {
    std::size_t units = std::min(UnitsAtOnce, text.size() - at);
    if (at + units < text.size() && IsHighSurrogate(text[at + units - 1])) --units;
    DWORD written = 0;
    if (!WriteConsoleW(console_, text.data() + at, static_cast<DWORD>(units), &written, nullptr) ||
        written == 0) {
      return false;
    }
    at += written;
  }
  return true;
}

}  // namespace trevalo
