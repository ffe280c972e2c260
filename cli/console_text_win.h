// Windows only: what the converter writes, shown on a console as text. A console shows UTF-16
// text (WriteConsoleW); bytes written to it as to a file would be read in the console's own code
// page (866 in a Russian cmd.exe), and Russian text would show as box-drawing characters.
#pragma once

#include <windows.h>

#include <streambuf>
#include <string>

#include "platform/codepage.h"

namespace trevalo {

// True when the handle is a console, not a file, a pipe or another device.
bool IsConsole(HANDLE handle);

// A stream buffer that shows the bytes written to it on the console `console`, read in
// `codePage` (UTF-8, or the code page of a TXT list). The end of a character of several bytes
// that is still to come is held back until it is whole. What is pending shows at each flush
// and when the buffer goes.
class TConsoleText final : public std::streambuf {
 public:
  TConsoleText(HANDLE console, TCodePage codePage);
  ~TConsoleText() override;
  TConsoleText(const TConsoleText&) = delete;
  TConsoleText& operator=(const TConsoleText&) = delete;

  // What follows is read in this code page; what is pending shows first.
  void SetCodePage(TCodePage codePage);

 protected:
  int_type overflow(int_type byte) override;
  std::streamsize xsputn(const char* bytes, std::streamsize count) override;
  int sync() override;

 private:
  // Shows the pending bytes, all of them or up to the last whole character; false when the
  // console refused them.
  bool Show(bool all);

  HANDLE console_;
  TCodePage codePage_;
  std::string pending_;
};

}  // namespace trevalo
