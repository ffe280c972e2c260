// POSIX only: the TXT list shown on a terminal as text. A terminal shows text in the character
// set of the user's locale (UTF-8 almost everywhere); the list's bytes are in its code page, so
// the Russian IDs of a Windows-1251 list would show as garbage there.
#pragma once

#include <iconv.h>

#include <streambuf>
#include <string>
#include <string_view>

#include "platform/codepage.h"

namespace trevalo {

// The character set of the user's locale as iconv names it: CODESET of LC_CTYPE, found as
// setlocale(LC_CTYPE, "") would find it (LC_ALL, then LC_CTYPE, then LANG); "UTF-8" for the C
// and POSIX locales, which name no character set beyond ASCII and so say nothing of the
// terminal (most are UTF-8 then, as Python's UTF-8 mode assumes).
std::string TerminalCharset();

// A stream buffer that passes the bytes written to it, read in `codePage` (UTF-8 or the code page
// of a TXT list), on to `terminal` as text in `charset`: a character the charset lacks, and a
// byte that is not valid UTF-8 where UTF-8 is converted, becomes '?'; under a UTF-8 charset the
// text is passed as it is. The end of a character of several bytes that is still to come is held
// back until it is whole. What is pending is passed on at each flush and when the buffer goes.
class TTerminalText final : public std::streambuf {
 public:
  TTerminalText(std::streambuf& terminal, TCodePage codePage, const std::string& charset);
  ~TTerminalText() override;
  TTerminalText(const TTerminalText&) = delete;
  TTerminalText& operator=(const TTerminalText&) = delete;

  // What follows is read in this code page; what is pending is passed on first.
  void SetCodePage(TCodePage codePage);

 protected:
  int_type overflow(int_type byte) override;
  std::streamsize xsputn(const char* bytes, std::streamsize count) override;
  int sync() override;

 private:
  // Passes the pending bytes on, all of them or up to the last whole character; false when the
  // terminal refused them.
  bool Pass(bool all);
  // UTF-8 text in the terminal's charset.
  std::string InCharset(std::string_view text);

  std::streambuf& terminal_;
  TCodePage codePage_;
  iconv_t converter_;  // (iconv_t)-1 under a UTF-8 charset
  std::string pending_;
};

}  // namespace trevalo
