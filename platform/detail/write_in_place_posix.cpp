#include "platform/detail/write_in_place_posix.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

#include "platform/detail/file_descriptor_posix.h"
#include "platform/detail/file_errors.h"
#include "platform/detail/save_signals_posix.h"

namespace trevalo {

namespace {

// Holds an exclusive lock on an open file until destroyed; throws when another holds one for
// longer than InPlaceLockWaitMilliseconds. Where the file system offers no locks the writing goes
// on without one.
class TExclusiveLock {
 public:
  TExclusiveLock(const std::string& path, int fd) : fd_(fd) {
    constexpr auto Pause = std::chrono::milliseconds(50);
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(InPlaceLockWaitMilliseconds);
    while (RetryOnInterrupt([&] { return ::flock(fd_, LOCK_EX | LOCK_NB); }) != 0 &&
           errno == EWOULDBLOCK) {
      if (std::chrono::steady_clock::now() >= deadline)
        throw CreateError(path, Texts().fileInUse.text());
      std::this_thread::sleep_for(Pause);
    }
  }
  TExclusiveLock(const TExclusiveLock&) = delete;
  TExclusiveLock& operator=(const TExclusiveLock&) = delete;
  ~TExclusiveLock() { ::flock(fd_, LOCK_UN); }

 private:
  int fd_;
};

// Reserves room for the file to hold `size` bytes, holes included, without changing any of its
// bytes; false, with the file as it was, when the disk, a quota or a file-size limit refuses.
// Where the file system cannot reserve, the part beyond the old end is written with zeros.
bool Reserve(int fd, off_t oldSize, off_t size) {
  if (size == 0) return true;
  const int result = ::posix_fallocate(fd, 0, size);
  if (result == 0) return true;
  bool reserved = false;
  if (result == EOPNOTSUPP || result == ENOSYS || result == EINVAL || result == EBADF ||
      result == ENODEV) {
    try {
      if (size > oldSize)
        WriteAll(fd, std::string(static_cast<std::size_t>(size - oldSize), '\0'), oldSize);
      reserved = true;
    } catch (const TFileError&) {
    }
  }
  // A refusal part-way may have made the file longer.
  if (!reserved) (void)::ftruncate(fd, oldSize);
  return reserved;
}

}  // namespace

void WriteInPlace(const std::string& path, int fd, std::string_view bytes) {
  const TExclusiveLock lock(path, fd);
  const TSignalsHeldBack heldBack;
  struct stat status;
  if (::fstat(fd, &status) != 0) throw WriteError();
  const auto size = static_cast<off_t>(bytes.size());
  if (!Reserve(fd, status.st_size, size)) throw WriteError();
  WriteAll(fd, bytes, 0);
  if (::ftruncate(fd, size) != 0 || !FlushToDisk(fd)) throw WriteError();
}

}  // namespace trevalo
