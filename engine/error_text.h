// Which failure reaches the user as which text: the one rule for every place that catches an
// error to show it, in the windows, the converter and the reading of a file alike.
#pragma once

#include <exception>
#include <string>

namespace trevalo {

// The text the user sees for `error` (not null), in the language of the texts in use (Texts()):
// notEnoughMemory for std::bad_alloc and for std::length_error (a size beyond what a string or
// a list may hold: to the user, too little memory, whatever the library's words), what() for
// any other std::exception (a TFileError's "Unable to open file \"PATH\": REASON" among them),
// and unknownError for anything else. Call it in a catch block with std::current_exception().
std::string ErrorTextOf(const std::exception_ptr& error);

}  // namespace trevalo
