// The file errors the reading and writing code throws, with their texts, the same on every
// system: each system gives only the REASON, and the program's own REASONs are those of the
// texts in use (Texts()).
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/error_text.h"
#include "platform/file_io.h"
#include "texts/texts.h"

namespace trevalo {

// "Unable to open file \"PATH\": REASON": the input could not be opened or read.
TFileError OpenError(std::string_view path, std::string_view reason);

// "Unable to create file \"PATH\": REASON": an output file could not be created.
TFileError CreateError(std::string_view path, std::string_view reason);

// Texts().createFolderFailed ("Unable to create folder \"PATH\": REASON" in English): a folder
// for the outputs could not be made.
TFileError CreateFolderError(std::string_view path, std::string_view reason);

// StreamWriteErrorText: writing an output file failed.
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
