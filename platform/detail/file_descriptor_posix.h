// POSIX only: an open file descriptor as one owner, and the system calls on it that reading and
// writing share, each retried when a signal interrupts it.
#pragma once

#include <fcntl.h>
#include <sys/types.h>

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace trevalo {

// Makes the system call `call` again for as long as it fails with EINTR: a signal came before
// it could do anything, which is no failure of the call. Returns what the last call returned.
template <typename Call>
auto RetryOnInterrupt(Call&& call) {
  for (;;) {
    const auto result = call();
    if (!(result == -1 && errno == EINTR)) return result;
  }
}

// An open file descriptor, closed once: by Close, or when the owner goes. Movable.
class TFd {
 public:
  TFd() = default;
  explicit TFd(int fd) : fd_(fd) {}
  TFd(TFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  TFd& operator=(TFd&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  ~TFd();

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }

  // Closes now; false when the system reports a failure (on some file systems the last chance
  // to learn that written data was lost). The descriptor is gone either way.
  bool Close();

 private:
  int fd_ = -1;
};

// Opens `path` with `flags` (close-on-exec added) and, for a new file, `mode`; not valid, with
// errno set, when the open fails.
TFd OpenFile(const std::string& path, int flags, mode_t mode = 0);

// Writes all of `bytes`: at `offset` when one is given (the file position stays), else at the
// file position. Throws "Stream write error" when the system refuses or writes nothing.
void WriteAll(int fd, std::string_view bytes, std::optional<off_t> offset = std::nullopt);

// Forces the written data to the disk; a file system that cannot do so is no failure.
bool FlushToDisk(int fd);

}  // namespace trevalo
