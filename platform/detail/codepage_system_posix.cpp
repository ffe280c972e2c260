#include <stdexcept>

#include "platform/detail/codepage_system.h"

namespace trevalo::system_codepage {

namespace {

[[noreturn]] void ThrowUnsupported(TCodePage codePage) {
  throw std::invalid_argument("Code page " + std::to_string(codePage) + " is not supported");
}

}  // namespace

// A POSIX system has no ANSI code page; the tool's Russian texts and files fit 1251.
TCodePage AnsiCodePage() {
  return CodePage1251;
}

std::string ToUtf8(std::string_view, TCodePage codePage) {
  ThrowUnsupported(codePage);
}

std::string FromUtf8(std::string_view, TCodePage codePage) {
  ThrowUnsupported(codePage);
}

}  // namespace trevalo::system_codepage
