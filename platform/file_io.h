// Reading and writing whole files, with the operating system's own description of a failure.
// Paths are UTF-8.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace trevalo {

// A failure to read or write a file; what() is the text the user sees.
class TFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The whole file. Others may read it meanwhile but not write it (Windows share mode).
// Throws TFileError "Unable to open file \"PATH\": REASON" when it cannot be opened or read,
// and when memory runs out.
std::string ReadWholeFile(const std::string& path);

// Replaces the file's content with `bytes`, safely: the bytes go to a temporary file in the same
// folder that is renamed over the target only once everything is written and flushed, so a
// failure leaves an existing target as it was. A symbolic link is followed; an existing target
// that is not a regular file is written directly; the new file keeps the old one's permissions.
// Throws TFileError "Unable to create file \"PATH\": REASON" when the file cannot be created
// (an existing target that may not be opened for writing included) and "Stream write error"
// when writing fails.
void WriteWholeFile(const std::string& path, std::string_view bytes);

}  // namespace trevalo
