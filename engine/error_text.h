// Which failure reaches the user as which text: the one rule for every place that catches an
// error to show it, in the windows, the converter and the reading of a file alike.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace trevalo {

// The reason given when memory runs out, in reading as in converting.
inline constexpr std::string_view NotEnoughMemoryText = "Not enough memory";

// The text of an error that is no std::exception, and so has none of its own.
inline constexpr std::string_view UnknownErrorText = "Unknown error";

// The text the user sees for `error` (not null): NotEnoughMemoryText for std::bad_alloc and
// for std::length_error (a size beyond what a string or a list may hold: to the user, too
// little memory, whatever the library's words), what() for any other std::exception (a
// TFileError's "Unable to open file \"PATH\": REASON" among them), and UnknownErrorText for
// anything else. Call it in a catch block with std::current_exception().
std::string ErrorTextOf(const std::exception_ptr& error);

}  // namespace trevalo
