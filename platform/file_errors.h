// The file errors the reading and writing code throws, with the texts of file_error_text.h, the
// same on every system: each system gives only the REASON, and the program's own REASONs are
// those of the texts in use (Texts()).
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/error_text.h"
#include "platform/file_error_text.h"
#include "platform/file_io.h"
#include "texts/texts.h"

namespace trevalo {

inline TFileError OpenError(const std::string& path, std::string_view reason) {
  return TFileError(OpenFileErrorText(path, reason));
}

inline TFileError CreateError(const std::string& path, std::string_view reason) {
  return TFileError(CreateFileErrorText(path, reason));
}

inline TFileError CreateFolderError(const std::string& path, std::string_view reason) {
  return TFileError(CreateFolderErrorText(path, reason));
}

inline TFileError WriteError() {
  return TFileError(std::string(StreamWriteErrorText));
}

// Runs `read`, the reading of the file at `path`, and returns what it returns. A TFileError
// leaves as it is; any other failure (memory running out while the bytes are held or decoded)
// leaves as the open error of `path` with the text ErrorTextOf gives it, so that it is reported
// as a file that could not be opened, never as a crash.
template <typename Read>
auto AsOpenFailure(const std::string& path, Read&& read) -> decltype(read()) {
  try {
    return read();
  } catch (const TFileError&) {
    throw;
  } catch (...) {
    throw OpenError(path, ErrorTextOf(std::current_exception()));
  }
}

}  // namespace trevalo
