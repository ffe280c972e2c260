#include "platform/detail/file_stamp_posix.h"

#include <time.h>

#include <algorithm>
#include <cstdint>

#include "platform/detail/file_errors.h"

namespace trevalo {

namespace {

using TNanoseconds = std::int64_t;
constexpr TNanoseconds NanosecondsPerSecond = 1'000'000'000;

TNanoseconds Nanoseconds(const timespec& time) {
  return TNanoseconds{time.tv_sec} * NanosecondsPerSecond + time.tv_nsec;
}

// The clock the kernel stamps files with: the coarse one, which moves once a tick.
TNanoseconds StampClockNow() {
  timespec now{};
#ifdef CLOCK_REALTIME_COARSE
  ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
#else
  ::clock_gettime(CLOCK_REALTIME, &now);
#endif
  return Nanoseconds(now);
}

// How far apart two changes must be for the file system to stamp them differently. Times
// without a fraction of a second come from one that keeps whole seconds (ext4 with small
// inodes) or even seconds (FAT); one that keeps fractions stamps with the clock's tick, so any
// later tick differs.
TNanoseconds StampGranularity(const struct stat& status) {
  if (status.st_mtim.tv_nsec == 0 && status.st_ctim.tv_nsec == 0) return 2 * NanosecondsPerSecond;
  return 1;
}

}  // namespace

bool SameContentStamp(const struct stat& a, const struct stat& b) {
  return a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
         a.st_mtim.tv_nsec == b.st_mtim.tv_nsec && a.st_ctim.tv_sec == b.st_ctim.tv_sec &&
         a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

void WaitForASettledStamp(int fd, const struct stat& opened, const std::string& path) {
  const TNanoseconds settled =
      std::max(Nanoseconds(opened.st_mtim), Nanoseconds(opened.st_ctim)) + StampGranularity(opened);
  TNanoseconds now = StampClockNow();
  if (now >= settled) return;
  constexpr TNanoseconds ShortestWait = 1'000'000;
  const TNanoseconds deadline = now + std::max(StampGranularity(opened), 20 * ShortestWait);
  while (now < settled && now < deadline) {
    const TNanoseconds wait = std::max(std::min(settled, deadline) - now, ShortestWait);
    const timespec pause{static_cast<time_t>(wait / NanosecondsPerSecond),
                         static_cast<long>(wait % NanosecondsPerSecond)};
    ::nanosleep(&pause, nullptr);
    now = StampClockNow();
  }
  struct stat again;
  if (::fstat(fd, &again) != 0 || !SameContentStamp(opened, again))
    throw OpenError(path, Texts().fileChanged.text());
}

}  // namespace trevalo
