// POSIX only: overwriting an existing regular file where it lies, for when its folder refuses a
// new file beside it or the replacing rename, or the file would change hands (see WriteWholeFile
// in file_io.h).
#pragma once

#include <string>
#include <string_view>

namespace trevalo {

// How long an in-place save tries to take the file's lock before it gives up.
inline constexpr int InPlaceLockWaitMilliseconds = 3000;

// Takes an exclusive lock (flock) on the file open at `fd`, trying again and again without
// waiting in between tries for up to InPlaceLockWaitMilliseconds; another program that holds a
// lock meanwhile (a save of its own) thus delays the save but never hangs it. Then reserves the
// whole new size, and with the signals of RemoveTemporaryFileOnSignals held back overwrites the
// file and cuts it to the new length. Throws TFileError "Unable to create file \"PATH\":
// Texts().fileInUse" (`path` as given) when the lock stays taken, with the file as it was, and
// "Stream write error" when writing fails; a refusal of the size (no space, a quota, a file-size
// limit) also leaves the file as it was. A crash in the middle leaves a mix of new and old bytes.
void WriteInPlace(const std::string& path, int fd, std::string_view bytes);

}  // namespace trevalo
