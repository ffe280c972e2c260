#include "cli/terminal_text_posix.h"

#include <langinfo.h>
#include <locale.h>

#include <cerrno>

#include "engine/utf8.h"

namespace trevalo {

namespace {

// Bytes gathered before they are passed on without a flush.
constexpr std::size_t PassedAtOnce = 16 * 1024;

const iconv_t NoConverter = reinterpret_cast<iconv_t>(-1);

bool IsUtf8Name(std::string_view charset) {
  return charset == "UTF-8" || charset == "utf8" || charset == "UTF8";
}

}  // namespace

std::string TerminalCharset() {
  const locale_t user = ::newlocale(LC_CTYPE_MASK, "", locale_t{});
  if (user == locale_t{}) return "UTF-8";
  std::string charset = ::nl_langinfo_l(CODESET, user);
  ::freelocale(user);
  if (charset.empty() || charset == "ANSI_X3.4-1968") return "UTF-8";
  return charset;
}

TTerminalText::TTerminalText(std::streambuf& terminal, TCodePage codePage,
                             const std::string& charset)
    : terminal_(terminal),
      codePage_(codePage),
      converter_(IsUtf8Name(charset) ? NoConverter : ::iconv_open(charset.c_str(), "UTF-8")) {}

TTerminalText::~TTerminalText() {
  Pass(true);
  terminal_.pubsync();
  if (converter_ != NoConverter) ::iconv_close(converter_);
}

void TTerminalText::SetCodePage(TCodePage codePage) {
  Pass(true);
  codePage_ = codePage;
}

TTerminalText::int_type TTerminalText::overflow(int_type byte) {
  if (traits_type::eq_int_type(byte, traits_type::eof())) return traits_type::not_eof(byte);
  pending_.push_back(traits_type::to_char_type(byte));
  if (pending_.size() >= PassedAtOnce && !Pass(false)) return traits_type::eof();
  return byte;
}

std::streamsize TTerminalText::xsputn(const char* bytes, std::streamsize count) {
  pending_.append(bytes, static_cast<std::size_t>(count));
  if (pending_.size() >= PassedAtOnce && !Pass(false)) return 0;
  return count;
}

int TTerminalText::sync() {
  return Pass(false) && terminal_.pubsync() == 0 ? 0 : -1;
}

bool TTerminalText::Pass(bool all) {
  // Only UTF-8 has characters of several bytes among the code pages of a list.
  const std::size_t whole =
      all || codePage_ != CodePageUtf8 ? pending_.size() : Utf8CompleteLength(pending_);
  const std::string_view bytes(pending_.data(), whole);
  const std::string text = InCharset(AnsiToUtf8(bytes, codePage_));
  pending_.erase(0, whole);
  return terminal_.sputn(text.data(), static_cast<std::streamsize>(text.size())) ==
         static_cast<std::streamsize>(text.size());
}

std::string TTerminalText::InCharset(std::string_view text) {
  // A charset iconv does not know is taken for UTF-8, which most terminals are.
  if (converter_ == NoConverter) return std::string(text);
  std::string out;
  char buffer[4096];
  char* in = const_cast<char*>(text.data());
  std::size_t inLeft = text.size();
  while (inLeft > 0) {
    char* at = buffer;
    std::size_t room = sizeof buffer;
    const std::size_t done = ::iconv(converter_, &in, &inLeft, &at, &room);
    out.append(buffer, static_cast<std::size_t>(at - buffer));
    if (done != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
    // A character the charset lacks, or a byte that is no UTF-8 (EILSEQ, or EINVAL for a
    // sequence cut off at the end): one '?' for it.
    out += '?';
    const std::size_t skipped = DecodeUtf8Char(std::string_view(in, inLeft)).length;
    in += skipped;
    inLeft -= skipped;
  }
  return out;
}

}  // namespace trevalo
