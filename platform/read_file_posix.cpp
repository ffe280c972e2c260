// Reading a whole file on POSIX systems (ReadWholeFile).
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/magic.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>

#include "platform/detail/file_descriptor_posix.h"
#include "platform/detail/file_errors.h"
#include "platform/detail/file_stamp_posix.h"
#include "platform/detail/read_input.h"
#include "platform/file_io.h"
#include "platform/system_error_text.h"

namespace trevalo {

namespace {

// Reads up to `room` bytes, fewer only at the end of the input; returns how many.
std::size_t ReadUpTo(int fd, char* into, std::size_t room, const std::string& path) {
  // Pieces of 8 MiB: a read of a whole large file at once gains nothing and would hold up a
  // signal for its whole duration.
  constexpr std::size_t Piece = std::size_t{8} << 20;
  std::size_t filled = 0;
  while (filled < room) {
    const ssize_t n =
        RetryOnInterrupt([&] { return ::read(fd, into + filled, std::min(room - filled, Piece)); });
    if (n < 0) throw OpenError(path, SystemErrorText(errno));
    if (n == 0) break;
    filled += static_cast<std::size_t>(n);
  }
  return filled;
}

// A regular file, whatever its size at the open: its stamp (SameContentStamp) must be the same
// at the end as at the open, or another program changed it meanwhile, and a mix of old and new
// bytes must not pass for the file. A size of 0 is read to the end, as files of some file
// systems have content but no size; one that is really empty gets a new size and stamp when
// written.
TFileBytes ReadRegularFile(int fd, const struct stat& opened, const TReadUpTo& readUpTo,
                           const std::string& path) {
  if (static_cast<std::uintmax_t>(opened.st_size) > PTRDIFF_MAX) throw std::bad_alloc();
  WaitForASettledStamp(fd, opened, path);
  TFileBytes bytes = opened.st_size > 0
                         ? ReadKnownSize(static_cast<std::size_t>(opened.st_size), readUpTo, path)
                         : ReadToEnd(readUpTo, path);
  struct stat now;
  if (::fstat(fd, &now) != 0 || !SameContentStamp(opened, now))
    throw OpenError(path, Texts().fileChanged.text());
  return bytes;
}

// True for a file of a file system whose files the kernel makes up as they are read (procfs,
// sysfs and their kin): the size such a file reports is not its content (0, or a page for
// "/sys/kernel/mm/transparent_hugepage/enabled"), and nobody writes it as a copy is written.
// The file system's own type tells it, not the size, so a regular file on an ordinary file
// system that shrinks while it is read is still caught.
bool IsMadeUpByTheKernel(int fd) {
#ifdef __linux__
  struct statfs system;
  if (::fstatfs(fd, &system) != 0) return false;
  switch (static_cast<unsigned long>(system.f_type)) {
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case DEBUGFS_MAGIC:
    case TRACEFS_MAGIC:
    case SECURITYFS_MAGIC:
    case CGROUP_SUPER_MAGIC:
    case CGROUP2_SUPER_MAGIC:
    case BPF_FS_MAGIC:
    case PSTOREFS_MAGIC:
    case EFIVARFS_MAGIC:
      return true;
  }
#else
  (void)fd;
#endif
  return false;
}

}  // namespace

TFileBytes ReadWholeFile(const std::string& path) {
  // Opened without waiting: a FIFO would otherwise block here until a writer comes, and a
  // terminal must not become the program's controlling one.
  const TFd fd = OpenFile(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
  if (!fd.valid()) throw OpenError(path, SystemErrorText(errno));
  struct stat status;
  if (::fstat(fd.get(), &status) != 0) throw OpenError(path, SystemErrorText(errno));
  if (S_ISDIR(status.st_mode)) throw OpenError(path, SystemErrorText(EISDIR));
  // Reading then waits for data as usual; a FIFO that has no writer reads as empty.
  const int flags = ::fcntl(fd.get(), F_GETFL);
  if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
    throw OpenError(path, SystemErrorText(errno));
  return AsOpenFailure(path, [&] {
    const TReadUpTo readUpTo = [&](char* into, std::size_t room) {
      return ReadUpTo(fd.get(), into, room, path);
    };
    if (S_ISREG(status.st_mode) && !IsMadeUpByTheKernel(fd.get()))
      return ReadRegularFile(fd.get(), status, readUpTo, path);
    // Pipes, FIFOs, devices and the kernel's made-up files have no size to check.
    return ReadToEnd(readUpTo, path);
  });
}

}  // namespace trevalo
