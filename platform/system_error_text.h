// The system's description of a failure as the user reads it, in UTF-8: the same text for the
// window and the converter. Each system counts its failures in its own numbers.
#pragma once

#include <string>

#ifdef _WIN32
namespace trevalo::win {

// FormatMessageW's text for a Win32 error code in the user's language, without the line break
// the system puts at its end; "System error N" when the system has no text for it.
std::string SystemErrorText(unsigned long errorCode);

}  // namespace trevalo::win
#else
namespace trevalo {

// The C library's description of `error` (an errno value) in the language of the user's messages
// (LC_ALL, then LC_MESSAGES, then LANG, with LANGUAGE as the C library takes it), whatever the
// process's own locale (the converter sets none; Qt sets the user's, which may name another
// character set). English when that locale is not installed or has no translation.
std::string SystemErrorText(int error);

}  // namespace trevalo
#endif
