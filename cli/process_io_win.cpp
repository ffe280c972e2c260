// windows.h must come before the other Windows headers.
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>

#include "cli/console_text_win.h"
#include "cli/process_io.h"
#include "platform/wide_text_win.h"

namespace trevalo {

// A console stream buffer in place of a stream's own while the stream writes to a console.
struct TStandardStreams::TConsoles {
  struct TOnConsole {
    std::ostream& stream;
    // Empty when the stream does not write to a console; the destructor and SetOutputCodePage test
    // this to leave such a stream alone.
    std::optional<TConsoleText> text;
    std::streambuf* before = nullptr;

    TOnConsole(std::ostream& on, DWORD handle, TCodePage codePage) : stream(on) {
      const HANDLE console = GetStdHandle(handle);
      if (!IsConsole(console)) return;
      text.emplace(console, codePage);
      // The stream now holds the address of `text`, so this object must stay where it is; copying
      // is deleted for that reason.
      before = stream.rdbuf(&*text);
    }
    ~TOnConsole() {
      if (!text) return;
      // Pending text must reach the console buffer before the old one returns, and the stream must
      // let go of `text` before it is destroyed.
      stream.flush();
      stream.rdbuf(before);
    }
    TOnConsole(const TOnConsole&) = delete;
    TOnConsole& operator=(const TOnConsole&) = delete;
  };

  TOnConsole out{std::cout, STD_OUTPUT_HANDLE, SystemAnsiCodePage()};
  TOnConsole err{std::cerr, STD_ERROR_HANDLE, CodePageUtf8};
};

std::vector<std::string> ProgramArguments(int, char**) {
  int count = 0;
  // The array comes from CommandLineToArgvW and is released with LocalFree. If the call fails, the
  // pointer is null and the list stays empty.
  const std::unique_ptr<LPWSTR, decltype(&LocalFree)> wide(
      CommandLineToArgvW(GetCommandLineW(), &count), &LocalFree);
  std::vector<std::string> args;
  for (int i = 1; wide && i < count; ++i)
    args.push_back(win::Utf8FromWide(wide.get()[i]));
  return args;
}

TStandardStreams::TStandardStreams() {
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  consoles_ = std::make_unique<TConsoles>();
}

TStandardStreams::~TStandardStreams() = default;

void TStandardStreams::SetOutputCodePage(TCodePage codePage) {
  if (consoles_->out.text) {
    // What is pending was written in the old code page, so it has to go out before the change.
    std::cout.flush();
    consoles_->out.text->SetCodePage(codePage);
  }
}

}  // namespace trevalo
