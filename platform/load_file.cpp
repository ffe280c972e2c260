#include "platform/load_file.h"

#include <optional>
#include <utility>

#include "platform/file_errors.h"
#include "platform/file_io.h"

namespace trevalo {

std::unique_ptr<const TLoadedLines> LoadFileLines(const std::string& path, TCodePage codePage) {
  // Decoding and splitting belong to the reading: they fail as the opening of the file does.
  return AsOpenFailure(path, [&]() -> std::unique_ptr<const TLoadedLines> {
    TFileBytes bytes = ReadWholeFile(path);
    const std::optional<std::string_view> text = TextWithoutDecoding(bytes.view(), codePage);
    if (text) {
      // The file's own bytes are the text: the lines keep them instead of a copy.
      return std::make_unique<const TLoadedLines>(
          *text, std::make_shared<const TFileBytes>(std::move(bytes)));
    }
    std::string decoded = AnsiToUtf8(bytes.view(), codePage);
    bytes = TFileBytes();
    return std::make_unique<const TLoadedLines>(std::move(decoded));
  });
}

}  // namespace trevalo
