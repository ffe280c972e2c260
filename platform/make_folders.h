// Making the folder an output goes into, as `mkdir -p` does.
#pragma once

#include <string>

namespace trevalo {

// Makes the folder `path` (UTF-8) and every missing folder above it, from the top down, and stops
// at the first that cannot be made; an existing folder is taken as it is. Throws TFileError
// "Unable to create folder \"PATH\": REASON" (PATH as given, REASON the system's for the first
// folder that could not be made) when one cannot be made, also when a file that is not a folder
// has one of their names: that file is left alone. A path the system cannot take (too long, or
// a name too long; POSIX) is refused before any folder is made.
void MakeFolders(const std::string& path);

}  // namespace trevalo
