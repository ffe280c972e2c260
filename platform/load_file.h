// Reading a chosen file into decoded lines.
#pragma once

#include <memory>
#include <string>

#include "engine/loaded_lines.h"
#include "platform/codepage.h"

namespace trevalo {

// Reads the whole file, makes it UTF-8 text as InputTextOf does (platform/input_text.h: a
// Unicode file is recognised, any other is decoded from the code page) and splits it into lines.
// Throws TFileError (see ReadWholeFile) when the file cannot be opened or read.
std::unique_ptr<const TLoadedLines> LoadFileLines(const std::string& path, TCodePage codePage);

}  // namespace trevalo
