// Reading an open input whole, by the same rules on every system; each system gives its own read.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/file_io.h"

namespace trevalo {

// Reads up to `room` bytes into `into`, fewer only at the end of the input; returns how many.
// Throws the open error when the system fails.
using TReadUpTo = std::function<std::size_t(char* into, std::size_t room)>;

// Exactly `size` bytes, then the end of the input. Fewer or more means the file changed while it
// was read: the open error of `path` with Texts().fileChanged.
TFileBytes ReadKnownSize(std::size_t size, const TReadUpTo& readUpTo, const std::string& path);

// An input whose size is unknown (pipe, FIFO, device, console), to its end but no further than
// MaxStreamBytes: a longer one is the open error of `path` with Texts().endlessInput. The buffer
// grows as the bytes come, so a short input never holds more memory than it needs.
TFileBytes ReadToEnd(const TReadUpTo& readUpTo, const std::string& path);

}  // namespace trevalo
