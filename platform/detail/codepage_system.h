// The operating system's own code page services, behind the built-in 1251 and UTF-8 tables.
// Implemented once for Windows (codepage_win.cpp) and once for POSIX (codepage_posix.cpp).
#pragma once

#include <string>
#include <string_view>

#include "platform/codepage.h"

namespace trevalo::system_codepage {

// The code page the system uses for non-Unicode text: GetACP() on Windows, 1251 on POSIX.
TCodePage AnsiCodePage();

// Conversions through the system for a code page it supports; the encoder writes the code
// page's replacement character for what it cannot represent. Throw std::invalid_argument for a
// code page the system does not support.
std::string ToUtf8(std::string_view bytes, TCodePage codePage);
std::string FromUtf8(std::string_view text, TCodePage codePage);

}  // namespace trevalo::system_codepage
