#include "platform/file_io.h"

namespace trevalo {

// Both are about POSIX signals (see file_io.h): nothing to set up on Windows.
void RemoveTemporaryFileOnSignals() {}

void IgnoreWriteFailureSignals() {}

}  // namespace trevalo
