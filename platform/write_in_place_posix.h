// POSIX only: overwriting an existing regular file where it lies, for when its folder refuses a
// new file beside it or the replacing rename (see WriteWholeFile in file_io.h).
#pragma once

#include <string_view>

namespace trevalo {

// Reserves the whole new size first, then, under an exclusive lock (flock) and with the signals
// of RemoveTemporaryFileOnSignals held back, overwrites the file open at `fd` and cuts it to the
// new length. A refusal of the size (no space, a quota, a file-size limit) leaves the file as it
// was. Throws "Stream write error". A crash in the middle leaves a mix of new and old bytes.
void WriteInPlace(int fd, std::string_view bytes);

}  // namespace trevalo
