// The converter's side of the process: its arguments and its standard streams.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/codepage.h"

namespace trevalo {

// The arguments after the program name, in UTF-8 (on Windows taken from the wide command line,
// since argv holds them in the ANSI code page).
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Standard output and standard error for the life of the object. Redirected to a file or a pipe,
// they carry the bytes written unchanged (no CR LF translation): standard output the TXT list in
// its code page (or the texts of --help and --version, which are ASCII), standard error UTF-8.
// On Windows, one that is a console shows them as text instead (WriteConsoleW), standard
// output's read in its code page and standard error's as UTF-8, whatever the console's own code
// page. On POSIX, standard output on a terminal shows as text in the terminal's character set
// (TTerminalText: the locale's, UTF-8 almost everywhere); standard error stays UTF-8. What is
// still pending shows when the object goes, and the streams are as before.
class TStandardStreams {
 public:
  TStandardStreams();
  ~TStandardStreams();
  TStandardStreams(const TStandardStreams&) = delete;
  TStandardStreams& operator=(const TStandardStreams&) = delete;

  // The code page of what is written to standard output from now on; the system's until set.
  void SetOutputCodePage(TCodePage codePage);

 private:
  struct TConsoles;
  std::unique_ptr<TConsoles> consoles_;
};

}  // namespace trevalo
