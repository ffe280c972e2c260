// The system ANSI code page and conversion between it and UTF-8. Windows-1251 and UTF-8 (65001)
// are built in everywhere; on Windows any other code page goes through the system's converter.
// POSIX systems have no ANSI code page of their own: there it is 1251.
#pragma once

#include <string>
#include <string_view>

namespace trevalo {

using TCodePage = unsigned;
inline constexpr TCodePage CodePage1251 = 1251;
inline constexpr TCodePage CodePageUtf8 = 65001;

// GetACP() on Windows; 1251 elsewhere.
TCodePage SystemAnsiCodePage();

// Decodes code-page bytes to UTF-8. Under 1251 every byte maps to one character; the undefined
// byte 0x98 becomes U+0098, so a text round-trips without loss.
std::string AnsiToUtf8(std::string_view bytes, TCodePage codePage);

// Encodes UTF-8 to the code page: a character the code page lacks becomes '?', and so does
// every byte that is not part of a valid UTF-8 sequence. Under 65001 the bytes are unchanged.
std::string Utf8ToAnsi(std::string_view text, TCodePage codePage);

}  // namespace trevalo
