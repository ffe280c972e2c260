// Windows only: UTF-8 <-> UTF-16 for the wide system calls, and the system's description of an
// error code.
#pragma once

#include <string>
#include <string_view>

namespace trevalo::win {

// UTF-8 to UTF-16; a byte that is not part of a valid UTF-8 sequence becomes U+FFFD.
std::wstring WideFromUtf8(std::string_view text);

// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Utf8FromWide(std::wstring_view text);

// FormatMessageW's text for a Win32 error code in the user's language, as UTF-8, without the
// line break the system puts at its end; "System error N" when the system has no text for it.
std::string SystemErrorText(unsigned long errorCode);

}  // namespace trevalo::win
