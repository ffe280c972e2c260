/*
 * Opens, writes, flushes and closes POSIX descriptors; open and close report failure through what
 * they return, a write by throwing.
 */
#include "platform/detail/file_descriptor_posix.h"

#include <unistd.h>

#include "platform/detail/file_errors.h"

namespace trevalo {

TFd::~TFd() {
  if (valid()) ::close(fd_);
}

// On an empty owner this closes -1, which fails with EBADF, so a second call returns false.
bool TFd::Close() {
  // Never retried: the descriptor is released even when close reports EINTR.
  const int result = ::close(std::exchange(fd_, -1));
  return result == 0 || errno == EINTR;
}

TFd OpenFile(const std::string& path, int flags, mode_t mode) {
  return TFd(RetryOnInterrupt([&] { return ::open(path.c_str(), flags | O_CLOEXEC, mode); }));
}

void WriteAll(int fd, std::string_view bytes, std::optional<off_t> offset) {
  while (!bytes.empty()) {
    const ssize_t n = RetryOnInterrupt([&] {
      return offset ? ::pwrite(fd, bytes.data(), bytes.size(), *offset)
                    : ::write(fd, bytes.data(), bytes.size());
    });
    if (n <= 0) throw WriteError();
    bytes.remove_prefix(static_cast<std::size_t>(n));
    // After a short write both move on: 10 bytes at offset 100, 4 written, leaves 6 for offset
    // 104.
    if (offset) *offset += n;
  }
}

bool FlushToDisk(int fd) {
  return ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
}

}  // namespace trevalo
