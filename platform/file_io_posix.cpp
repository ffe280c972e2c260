#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <time.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/fs.h>
#endif

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "platform/file_error_text.h"
#include "platform/file_io.h"
#include "platform/system_error_text_posix.h"

namespace trevalo {

namespace {

constexpr int TempNameAttempts = 100;
// Keeps ".NAME.XXXXXX" within the usual 255-byte limit of a file name.
constexpr std::size_t TempNameStemBytes = 200;

// In the user's language, as both the window and the converter show it.
std::string ErrorText(int error) {
  return SystemErrorText(error);
}

TFileError OpenError(const std::string& path, std::string_view reason) {
  return TFileError(OpenFileErrorText(path, reason));
}

TFileError CreateError(const std::string& path, int error) {
  return TFileError(CreateFileErrorText(path, ErrorText(error)));
}

TFileError WriteError() {
  return TFileError(std::string(StreamWriteErrorText));
}

int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
  int fd;
  do {
    fd = ::open(path, flags | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// An open file descriptor, closed on destruction.
class TFd {
 public:
  explicit TFd(int fd) : fd_(fd) {}
  TFd(const TFd&) = delete;
  TFd& operator=(const TFd&) = delete;
  ~TFd() {
    if (fd_ >= 0) ::close(fd_);
  }

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }

  // Closes now; false when the system reports a failure (on some file systems the last chance
  // to learn that written data was lost). The descriptor is gone either way.
  bool Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0 || errno == EINTR;
  }

 private:
  int fd_;
};

// Memory for a file's bytes, taken straight from the system: untouched until the bytes are read
// into it, so nothing fills it first.
class TReadBuffer {
 public:
  enum TUse {
    // A file of known size: large buffers ask for huge pages, which cut the page faults of the
    // first touch 512-fold; the system may refuse a size it cannot hold.
    WholeFile,
    // Room for an input of unknown length, which grows as the bytes come (Grow).
    Growing,
  };

  TReadBuffer(std::size_t capacity, TUse use) : capacity_(capacity) {
    if (capacity_ == 0) return;
    void* const memory =
        ::mmap(nullptr, capacity_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    data_ = static_cast<char*>(memory);
#ifdef MADV_HUGEPAGE
    if (use == WholeFile && capacity_ >= HugePageBytes) ::madvise(data_, capacity_, MADV_HUGEPAGE);
#else
    (void)use;
#endif
  }
  TReadBuffer(const TReadBuffer&) = delete;
  TReadBuffer& operator=(const TReadBuffer&) = delete;
  ~TReadBuffer() {
    if (data_ != nullptr) ::munmap(data_, capacity_);
  }

  char* data() const {
    return data_;
  }
  std::size_t capacity() const {
    return capacity_;
  }

  // Room for `capacity` bytes (more than now), the bytes so far kept. The pages move rather than
  // being copied where the system can do that.
  void Grow(std::size_t capacity) {
#ifdef MREMAP_MAYMOVE
    void* const moved = ::mremap(data_, capacity_, capacity, MREMAP_MAYMOVE);
    if (moved == MAP_FAILED) throw std::bad_alloc();
    data_ = static_cast<char*>(moved);
    capacity_ = capacity;
#else
    TReadBuffer larger(capacity, Growing);
    std::memcpy(larger.data_, data_, capacity_);
    std::swap(data_, larger.data_);
    std::swap(capacity_, larger.capacity_);
#endif
  }

  // Hands the first `size` bytes over; the pages past them go back to the system now.
  TFileBytes Release(std::size_t size) {
    const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::size_t kept = (size + page - 1) / page * page;
    if (kept < capacity_) ::munmap(data_ + kept, capacity_ - kept);
    char* const data = std::exchange(data_, nullptr);
    if (kept == 0) return {};
    // The size handed back to munmap is the kept length, rounded up to whole pages again.
    return TFileBytes(data, size, [](char* bytes, std::size_t length) {
      const std::size_t pageBytes = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
      ::munmap(bytes, (length + pageBytes - 1) / pageBytes * pageBytes);
    });
  }

 private:
  static constexpr std::size_t HugePageBytes = std::size_t{2} << 20;
  std::size_t capacity_;
  char* data_ = nullptr;
};

// Reads up to `room` bytes, fewer only at the end of the input; returns how many.
std::size_t ReadUpTo(int fd, char* into, std::size_t room, const std::string& path) {
  // Pieces of 8 MiB: a read of a whole large file at once gains nothing and would hold up a
  // signal for its whole duration.
  constexpr std::size_t Piece = std::size_t{8} << 20;
  std::size_t filled = 0;
  while (filled < room) {
    const ssize_t n = ::read(fd, into + filled, std::min(room - filled, Piece));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw OpenError(path, ErrorText(errno));
    if (n == 0) break;
    filled += static_cast<std::size_t>(n);
  }
  return filled;
}

// Size and the times of the last change of content and of status: a writer cannot help but
// change them (ctime also catches one that sets the modification time back). A rename or a
// change of permissions changes ctime too, and so counts as a change.
bool SameContentStamp(const struct stat& a, const struct stat& b) {
  return a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
         a.st_mtim.tv_nsec == b.st_mtim.tv_nsec && a.st_ctim.tv_sec == b.st_ctim.tv_sec &&
         a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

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

// A second change within the same tick of the file system's clock as the file's last one would
// leave its stamp as it was, and a mix of two versions would pass for the file. So a file
// changed that recently is read only once that tick is over and its stamp is still the same;
// any change during the read then gives a new stamp. The wait is bounded (at most the
// granularity, or 20 ms), since the clock of a network file system's server may differ from
// ours. Throws the open error when the file changed meanwhile.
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
    throw OpenError(path, FileChangedReason);
}

// Exactly `size` bytes, then the file's end; fewer or more means another program changed it.
TFileBytes ReadKnownSize(int fd, std::size_t size, const std::string& path) {
  TReadBuffer buffer(size, TReadBuffer::WholeFile);
  const std::size_t filled = ReadUpTo(fd, buffer.data(), size, path);
  char probe;
  if (filled != size || ReadUpTo(fd, &probe, 1, path) != 0) {
    throw OpenError(path, FileChangedReason);
  }
  return buffer.Release(size);
}

// An input whose size is unknown, to its end but no further than MaxStreamBytes. The buffer
// grows as the bytes come, so a short input never holds more memory than it needs.
TFileBytes ReadToEnd(int fd, const std::string& path) {
  constexpr std::size_t FirstRoom = std::size_t{64} << 10;
  TReadBuffer buffer(FirstRoom, TReadBuffer::Growing);
  std::size_t filled = 0;
  for (;;) {
    filled += ReadUpTo(fd, buffer.data() + filled, buffer.capacity() - filled, path);
    if (filled < buffer.capacity()) return buffer.Release(filled);
    if (filled == MaxStreamBytes) break;
    buffer.Grow(std::min(2 * buffer.capacity(), MaxStreamBytes));
  }
  char probe;
  if (ReadUpTo(fd, &probe, 1, path) != 0) throw OpenError(path, EndlessInputReason);
  return buffer.Release(filled);
}

// A regular file, whatever its size at the open: its stamp (SameContentStamp) must be the same
// at the end as at the open, or another program changed it meanwhile, and a mix of old and new
// bytes must not pass for the file. A size of 0 is read to the end, since files of /proc have
// content but no size; one that is really empty gets a new size and stamp when written.
TFileBytes ReadRegularFile(int fd, const struct stat& opened, const std::string& path) {
  WaitForASettledStamp(fd, opened, path);
  TFileBytes bytes = opened.st_size > 0
                         ? ReadKnownSize(fd, static_cast<std::size_t>(opened.st_size), path)
                         : ReadToEnd(fd, path);
  struct stat now;
  if (::fstat(fd, &now) != 0 || !SameContentStamp(opened, now))
    throw OpenError(path, FileChangedReason);
  return bytes;
}

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw WriteError();
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void WriteAllAt(int fd, std::string_view bytes, off_t offset) {
  while (!bytes.empty()) {
    const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), offset);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw WriteError();
    bytes.remove_prefix(static_cast<std::size_t>(n));
    offset += n;
  }
}

// Forces the written data to the disk; a file system that cannot do so is no failure.
bool FlushToDisk(int fd) {
  return ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
}

// The path up to and including its last '/', or "" when it has none.
std::string FolderPrefix(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The temporary file of the save in progress, for the signal handler; null when there is none.
// A lock-free atomic pointer may be read from a signal handler.
std::atomic<const char*> gTemporaryPath{nullptr};
static_assert(std::atomic<const char*>::is_always_lock_free);

constexpr int CleanedUpSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

void RemoveTemporaryAndRaise(int signal) {
  if (const char* path = gTemporaryPath.load()) ::unlink(path);
  // The handler was reset to the default action on entry (SA_RESETHAND); the signal stays
  // blocked until the handler returns, and then ends the process as it would have.
  ::raise(signal);
}

// Holds back SIGINT, SIGTERM, SIGHUP and SIGQUIT while it lives: while a temporary file is created
// or handed over, so that the path the handler knows and the disk always agree, and while a file is
// overwritten in place, so that those signals find it either old or complete.
class TSignalsHeldBack {
 public:
  TSignalsHeldBack() {
    sigset_t set;
    ::sigemptyset(&set);
    for (const int signal : CleanedUpSignals)
      ::sigaddset(&set, signal);
    ::pthread_sigmask(SIG_BLOCK, &set, &previous_);
  }
  TSignalsHeldBack(const TSignalsHeldBack&) = delete;
  TSignalsHeldBack& operator=(const TSignalsHeldBack&) = delete;
  ~TSignalsHeldBack() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

 private:
  sigset_t previous_;
};

// A new file with a unique name beside the target, removed again on every path unless it was
// renamed over the target; known to the signal handler while it exists.
class TTempFile {
 public:
  // Creates the file; when none can be made, valid() is false and error() tells why.
  explicit TTempFile(const std::string& target);
  TTempFile(const TTempFile&) = delete;
  TTempFile& operator=(const TTempFile&) = delete;
  ~TTempFile() { Remove(); }

  bool valid() const { return fd_ >= 0; }
  int error() const { return error_; }
  int fd() const { return fd_; }

  // Closes the file; false when the system reports a failure (on some file systems the last
  // chance to learn that written data was lost).
  bool Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0 || errno == EINTR;
  }

  // Renames the finished file over the target; it then no longer belongs to this object.
  // Sets errno and keeps the file when the rename fails.
  bool RenameTo(const std::string& target) {
    const TSignalsHeldBack heldBack;
    if (::rename(path_.c_str(), target.c_str()) != 0) return false;
    Forget();
    return true;
  }

  void Remove() {
    if (fd_ >= 0) Close();
    if (path_.empty()) return;
    const TSignalsHeldBack heldBack;
    ::unlink(path_.c_str());
    Forget();
  }

 private:
  void Forget() {
    gTemporaryPath.store(nullptr);
    path_.clear();
  }

  int fd_ = -1;
  int error_ = 0;
  std::string path_;
};

TTempFile::TTempFile(const std::string& target) {
  const std::string folder = FolderPrefix(target);
  const std::string stem = target.substr(folder.size(), TempNameStemBytes);
  static constexpr char Letters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device device;
  std::uniform_int_distribution<std::size_t> pick(0, sizeof Letters - 2);
  for (int attempt = 0; attempt < TempNameAttempts; ++attempt) {
    std::string candidate = folder + "." + stem + ".";
    for (int i = 0; i < 6; ++i)
      candidate += Letters[pick(device)];
    const TSignalsHeldBack heldBack;
    // 0666 lets the umask decide the permissions of a new file, as for any file we create.
    fd_ = OpenRetrying(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (fd_ >= 0) {
      path_ = std::move(candidate);
      gTemporaryPath.store(path_.c_str());
      return;
    }
    error_ = errno;
    if (error_ != EEXIST) return;
  }
}

// Makes the rename itself durable; a failure here changes nothing the user could act on.
void SyncFolder(const std::string& target) {
  const std::string folder = FolderPrefix(target);
  const TFd fd(OpenRetrying(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY));
  if (fd.valid()) ::fsync(fd.get());
}

// Where the open file `fd` (described by `status`) lies, as a path that names that very file:
// `path` itself unless it is a symbolic link, else what the system reports for the descriptor.
// None when neither names it any more (the file was moved or deleted meanwhile) or the system
// does not tell (no /proc).
std::optional<std::string> PathOfOpenFile(int fd, const struct stat& status,
                                          const std::string& path) {
  struct stat found;
  if (::lstat(path.c_str(), &found) == 0 && SameFile(found, status)) return path;
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  std::string target(256, '\0');
  for (;;) {
    const ssize_t n = ::readlink(link.c_str(), target.data(), target.size());
    if (n < 0) return std::nullopt;
    if (static_cast<std::size_t>(n) < target.size()) {
      target.resize(static_cast<std::size_t>(n));
      break;
    }
    target.resize(target.size() * 2);
  }
  if (!target.starts_with('/') || ::lstat(target.c_str(), &found) != 0 || !SameFile(found, status))
    return std::nullopt;
  return target;
}

// Holds an exclusive lock on an open file until destroyed. Where the file system offers no
// locks the writing goes on without one.
class TExclusiveLock {
 public:
  explicit TExclusiveLock(int fd) : fd_(fd) {
    while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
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
        WriteAllAt(fd, std::string(static_cast<std::size_t>(size - oldSize), '\0'), oldSize);
      reserved = true;
    } catch (const TFileError&) {
    }
  }
  // A refusal part-way may have made the file longer.
  if (!reserved) (void)::ftruncate(fd, oldSize);
  return reserved;
}

// Overwrites an existing regular file where it lies, for when the folder refuses a new file
// beside it or the replacing rename: reserve the whole new size, then, under an exclusive lock,
// overwrite and cut to the new length. A crash in the middle leaves a mix of new and old bytes.
void WriteInPlace(int fd, std::string_view bytes) {
  const TExclusiveLock lock(fd);
  const TSignalsHeldBack heldBack;
  struct stat status;
  if (::fstat(fd, &status) != 0) throw WriteError();
  const auto size = static_cast<off_t>(bytes.size());
  if (!Reserve(fd, status.st_size, size)) throw WriteError();
  WriteAllAt(fd, bytes, 0);
  if (::ftruncate(fd, size) != 0 || !FlushToDisk(fd)) throw WriteError();
}

// Opens without waiting: a FIFO without a reader is refused at once (ENXIO) instead of blocking
// until one comes. Writing then waits as usual. -1 with errno set when the open fails.
int OpenForWritingWithoutWaiting(const std::string& path) {
  const int fd = OpenRetrying(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return fd;
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
  }
  return fd;
}

// The target opened for writing, as the system resolves the path: symbolic links are followed
// by the system, which refuses those it protects. A dangling link gets the file it names
// created, empty (`created` is then set). -1 when nothing is at the path.
int OpenTarget(const std::string& path, bool& created) {
  created = false;
  int fd = OpenForWritingWithoutWaiting(path);
  if (fd >= 0) return fd;
  if (errno != ENOENT) throw CreateError(path, errno);
  struct stat link;
  if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return -1;
  fd = OpenRetrying(path.c_str(), O_WRONLY | O_NOCTTY | O_CREAT, 0666);
  if (fd < 0) throw CreateError(path, errno);
  created = true;
  return fd;
}

// Removes a target this save created through a dangling link, unless the save succeeds.
class TCreatedTarget {
 public:
  TCreatedTarget(bool created, const std::optional<std::string>& path)
      : path_(created && path ? *path : std::string()) {}
  TCreatedTarget(const TCreatedTarget&) = delete;
  TCreatedTarget& operator=(const TCreatedTarget&) = delete;
  ~TCreatedTarget() {
    if (!path_.empty()) ::unlink(path_.c_str());
  }
  void Keep() { path_.clear(); }

 private:
  std::string path_;
};

// True when the folder of `target` is append-only (chattr +a): a file can be made there but
// never renamed nor removed again, so no temporary file may be made in it.
bool FolderIsAppendOnly(const std::string& target) {
#if defined(FS_IOC_GETFLAGS) && defined(FS_APPEND_FL)
  const std::string folder = FolderPrefix(target);
  const TFd fd(OpenRetrying(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY));
  int flags = 0;
  return fd.valid() && ::ioctl(fd.get(), FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_APPEND_FL);
#else
  (void)target;
  return false;
#endif
}

// The names of the file's extended attributes, each ended by a zero byte.
std::string AttributeNames(int fd) {
  std::string names;
  for (;;) {
    const ssize_t size = ::flistxattr(fd, nullptr, 0);
    if (size <= 0) return {};
    names.resize(static_cast<std::size_t>(size));
    const ssize_t got = ::flistxattr(fd, names.data(), names.size());
    if (got >= 0) {
      names.resize(static_cast<std::size_t>(got));
      return names;
    }
    if (errno != ERANGE) return {};  // ERANGE: one was added meanwhile
  }
}

// Copies the extended attributes of `from` to `to`: the POSIX ACL (system.posix_acl_access)
// and user.*, also security.* and trusted.* where the process may set them. One the system
// refuses is left out, so the new file then lacks it, as a file made afresh would.
void CopyExtendedAttributes(int from, int to) {
  const std::string names = AttributeNames(from);
  std::string value;
  for (std::size_t at = 0; at < names.size();) {
    const char* const name = names.c_str() + at;
    at += std::strlen(name) + 1;
    const ssize_t size = ::fgetxattr(from, name, nullptr, 0);
    if (size < 0) continue;
    value.resize(static_cast<std::size_t>(size));
    const ssize_t got = ::fgetxattr(from, name, value.data(), value.size());
    if (got >= 0) (void)::fsetxattr(to, name, value.data(), static_cast<std::size_t>(got), 0);
  }
}

// The existing target a save replaces: its open descriptor and what it was.
struct TOldTarget {
  int fd;
  struct stat status;
};

// Writes the bytes to a new temporary file beside `target` and renames it over `target`.
// Returns false, having removed the temporary file or made none, when the folder refuses the
// new file or the rename (no permission, a sticky folder, an append-only folder, a target that
// is a mount point), and an old target exists: the caller then writes in place, where it can.
bool ReplaceByRename(const std::string& path, const std::string& target, std::string_view bytes,
                     const TOldTarget* old) {
  if (FolderIsAppendOnly(target)) {
    if (old) return false;
    throw CreateError(path, EPERM);
  }
  TTempFile temp(target);
  if (!temp.valid()) {
    if (old && (temp.error() == EACCES || temp.error() == EPERM)) return false;
    throw CreateError(path, temp.error());
  }
  if (old) {
    // Keeps owner and group where the process may set them (as root), then the permissions,
    // since a change of owner may clear some of them, then the ACL, which has the last word on
    // what the group may do.
    if (::fchown(temp.fd(), old->status.st_uid, old->status.st_gid) != 0)
      (void)::fchown(temp.fd(), static_cast<uid_t>(-1), old->status.st_gid);
    if (::fchmod(temp.fd(), old->status.st_mode & 0777) != 0) throw CreateError(path, errno);
    CopyExtendedAttributes(old->fd, temp.fd());
  }
  WriteAll(temp.fd(), bytes);
  if (!FlushToDisk(temp.fd()) || !temp.Close()) throw WriteError();
  if (!temp.RenameTo(target)) {
    // A sticky folder lets only a file's owner replace it, though others may write it; a file
    // bind-mounted over the target (as in containers) cannot be renamed over (EBUSY); EXDEV is
    // kept with them for a target that turns out to lie on another mount.
    if (old && (errno == EPERM || errno == EACCES || errno == EBUSY || errno == EXDEV))
      return false;
    throw CreateError(path, errno);
  }
  SyncFolder(target);
  return true;
}

}  // namespace

TFileBytes ReadWholeFile(const std::string& path) {
  // Opened without waiting: a FIFO would otherwise block here until a writer comes, and a
  // terminal must not become the program's controlling one.
  const TFd fd(OpenRetrying(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY));
  if (!fd.valid()) throw OpenError(path, ErrorText(errno));
  struct stat status;
  if (::fstat(fd.get(), &status) != 0) throw OpenError(path, ErrorText(errno));
  if (S_ISDIR(status.st_mode)) throw OpenError(path, ErrorText(EISDIR));
  // Reading then waits for data as usual; a FIFO that has no writer reads as empty.
  const int flags = ::fcntl(fd.get(), F_GETFL);
  if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
    throw OpenError(path, ErrorText(errno));
  try {
    if (S_ISREG(status.st_mode)) {
      if (static_cast<std::uintmax_t>(status.st_size) > PTRDIFF_MAX) throw std::bad_alloc();
      return ReadRegularFile(fd.get(), status, path);
    }
    // Pipes, FIFOs and devices have no size to check.
    return ReadToEnd(fd.get(), path);
  } catch (const std::bad_alloc&) {
    throw OpenError(path, NotEnoughMemoryText);
  }
}

void WriteWholeFile(const std::string& path, std::string_view bytes,
                    const TReplaceCheck& mayReplace) {
  bool created = false;
  TFd target(OpenTarget(path, created));
  if (!target.valid()) {
    ReplaceByRename(path, path, bytes, nullptr);
    return;
  }
  TOldTarget old{target.get(), {}};
  if (::fstat(target.get(), &old.status) != 0) throw CreateError(path, errno);
  if (!S_ISREG(old.status.st_mode)) {
    // Devices and pipes cannot be replaced, only written.
    WriteAll(target.get(), bytes);
    if (!target.Close()) throw WriteError();
    return;
  }
  if (mayReplace && !created) {
    mayReplace(TFileIdentity{static_cast<std::uint64_t>(old.status.st_dev),
                             static_cast<std::uint64_t>(old.status.st_ino)});
  }
  const std::optional<std::string> opened = PathOfOpenFile(target.get(), old.status, path);
  TCreatedTarget createdTarget(created, opened);
  if (!opened || !ReplaceByRename(path, *opened, bytes, &old)) {
    WriteInPlace(target.get(), bytes);
    if (!target.Close()) throw WriteError();
  }
  createdTarget.Keep();
}

void RemoveTemporaryFileOnSignals() {
  for (const int signal : CleanedUpSignals) {
    struct sigaction current {};
    // A signal the caller ignores (nohup) stays ignored.
    if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = RemoveTemporaryAndRaise;
    action.sa_flags = SA_RESETHAND;
    ::sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
  }
  ::signal(SIGXFSZ, SIG_IGN);
}

void IgnoreWriteFailureSignals() {
  ::signal(SIGXFSZ, SIG_IGN);
  ::signal(SIGPIPE, SIG_IGN);
}

}  // namespace trevalo
