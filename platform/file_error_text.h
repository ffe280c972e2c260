// The texts of file failures that reach the user, the same on every system: the system gives only
// the REASON. The file texts and "Stream write error" are the same in every language too; the
// folder text is the language's (Texts()).
#pragma once

#include <string>
#include <string_view>

namespace trevalo {

// "Unable to open file \"PATH\": REASON": the input could not be opened or read.
std::string OpenFileErrorText(std::string_view path, std::string_view reason);

// "Unable to create file \"PATH\": REASON": an output file could not be created.
std::string CreateFileErrorText(std::string_view path, std::string_view reason);

// Texts().createFolderFailed, "Unable to create folder \"PATH\": REASON" in English: a folder
// for the outputs could not be made.
std::string CreateFolderErrorText(std::string_view path, std::string_view reason);

// Writing an output file or a standard stream failed.
inline constexpr std::string_view StreamWriteErrorText = "Stream write error";

}  // namespace trevalo
