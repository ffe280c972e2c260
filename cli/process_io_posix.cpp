#include <unistd.h>

#include <iostream>
#include <memory>
#include <optional>

#include "cli/process_io.h"
#include "cli/terminal_text_posix.h"

namespace trevalo {

// Standard output on a terminal gets a buffer that shows the TXT list as text in the terminal's
// character set; redirected, it carries the bytes unchanged. Standard error is UTF-8 either way.
struct TStandardStreams::TConsoles {
  std::optional<TTerminalText> out;
  std::streambuf* before = nullptr;

  TConsoles() {
    if (!::isatty(STDOUT_FILENO)) return;
    before = std::cout.rdbuf();
    out.emplace(*before, SystemAnsiCodePage(), TerminalCharset());
    std::cout.rdbuf(&*out);
  }
  ~TConsoles() {
    if (!out) return;
    std::cout.flush();
    std::cout.rdbuf(before);
  }
  TConsoles(const TConsoles&) = delete;
  TConsoles& operator=(const TConsoles&) = delete;
};

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

TStandardStreams::TStandardStreams() : consoles_(std::make_unique<TConsoles>()) {}

TStandardStreams::~TStandardStreams() = default;

void TStandardStreams::SetOutputCodePage(TCodePage codePage) {
  if (consoles_->out) {
    std::cout.flush();
    consoles_->out->SetCodePage(codePage);
  }
}

}  // namespace trevalo
