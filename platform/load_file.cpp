#include "platform/load_file.h"

#include <utility>
#include <variant>

#include "platform/detail/file_errors.h"
#include "platform/file_io.h"
#include "platform/input_text.h"

namespace trevalo {

std::unique_ptr<const TLoadedLines> LoadFileLines(const std::string& path, TCodePage codePage) {
  // Decoding and splitting belong to the reading: they fail as the opening of the file does.
  return AsOpenFailure(path, [&]() -> std::unique_ptr<const TLoadedLines> {
    TFileBytes bytes = ReadWholeFile(path);
    TInputText text = InputTextOf(bytes.view(), codePage);
    if (const std::string_view* asRead = std::get_if<std::string_view>(&text)) {
      // The file's own bytes are the text: the lines keep them instead of a copy.
      return std::make_unique<const TLoadedLines>(
          *asRead, std::make_shared<const TFileBytes>(std::move(bytes)));
    }
    bytes = TFileBytes();
    return std::make_unique<const TLoadedLines>(std::get<std::string>(std::move(text)));
  });
}

}  // namespace trevalo
