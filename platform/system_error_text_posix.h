// The system's description of a failure (an errno value) as the user reads it: the same text for
// the window and the converter.
#pragma once

#include <string>

namespace trevalo {

// The C library's description of `error` in the language of the user's messages (LC_ALL, then
// LC_MESSAGES, then LANG, with LANGUAGE as the C library takes it), always in UTF-8, whatever
// the process's own locale (the converter sets none; Qt sets the user's, which may name another
// character set). English when that locale is not installed or has no translation.
std::string SystemErrorText(int error);

}  // namespace trevalo
