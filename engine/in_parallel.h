// Work cut into parts that run on every core.
#pragma once

#include <cstddef>
#include <functional>

namespace trevalo {

// The number of cores of the machine, at least 1.
std::size_t Cores();

// Calls work(k) for every k below `parts`: part 0 on the calling thread, after starting every
// other one on a thread of its own; a part that can have no thread runs on the calling thread
// then and there. Built with TREVALO_PARTS_ON_THE_CALLING_THREAD (the fuzz targets, which run
// many small inputs) every part runs so, parts 1 and up in order and then part 0, and no thread
// is started per input.
// Returns once every part has ended; then rethrows the first exception a part threw, if any.
void RunInParallel(std::size_t parts, const std::function<void(std::size_t)>& work);

}  // namespace trevalo
