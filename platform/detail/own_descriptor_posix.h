// POSIX only: a path that names one of the process's own open descriptors, such as /dev/stdout,
// /dev/fd/N or /proc/self/fd/N.
#pragma once

#include <optional>
#include <string>

namespace trevalo {

// The descriptor N when `path`, with its symbolic links followed as the system follows them,
// leads to the descriptor folder of this very process (/proc/PID/fd/N, of the process or of one
// of its threads); none otherwise, also where the system has no such folder. Such a path stands
// for the descriptor itself: opening it would open the file anew, at its start and without the
// descriptor's O_APPEND.
std::optional<int> OwnDescriptorNamedBy(const std::string& path);

}  // namespace trevalo
