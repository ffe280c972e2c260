// Making the folder an output goes into, as `mkdir -p` does.
#pragma once

#include <string>

namespace trevalo {

// Makes the folder `path` (UTF-8) and every missing folder above it; an existing folder is
// taken as it is. Throws TFileError "Unable to create file \"PATH\": REASON" (PATH as given,
// REASON the system's for the folder that could not be made) when one cannot be made, also
// when a file that is not a folder has one of their names: that file is left alone.
void MakeFolders(const std::string& path);

}  // namespace trevalo
