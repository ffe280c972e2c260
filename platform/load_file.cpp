#include "platform/load_file.h"

#include <new>

#include "platform/file_io.h"

namespace trevalo {

std::unique_ptr<const TLoadedLines> LoadFileLines(const std::string& path, TCodePage codePage) {
  try {
    std::string bytes = ReadWholeFile(path);
    return std::make_unique<const TLoadedLines>(DecodeFileText(std::move(bytes), codePage));
  } catch (const std::bad_alloc&) {
    // Decoding and splitting belong to the reading: a file too big for memory is reported as
    // one that could not be opened, never as a crash.
    throw TFileError("Unable to open file \"" + path + "\": " + std::string(NotEnoughMemoryText));
  }
}

}  // namespace trevalo
