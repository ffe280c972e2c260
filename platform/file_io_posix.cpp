#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/file_io.h"

namespace trevalo {

namespace {

constexpr int kMaxLinkHops = 40;
constexpr int kTempNameAttempts = 100;
// Keeps ".NAME.XXXXXX" within the usual 255-byte limit of a file name.
constexpr std::size_t kTempNameStemBytes = 200;

// strerror_r comes in two forms, GNU (returns the text) and XSI (fills the buffer); only one of
// these is used, depending on the C library.
[[maybe_unused]] const char* ErrorTextFrom(const char* gnuResult, const char*) {
  return gnuResult;
}
[[maybe_unused]] const char* ErrorTextFrom(int xsiResult, const char* buffer) {
  return xsiResult == 0 ? buffer : "Unknown error";
}

std::string ErrorText(int error) {
  char buffer[256] = {};
  return ErrorTextFrom(strerror_r(error, buffer, sizeof buffer), buffer);
}

TFileError OpenError(const std::string& path, const std::string& reason) {
  return TFileError("Unable to open file \"" + path + "\": " + reason);
}

TFileError CreateError(const std::string& path, int error) {
  return TFileError("Unable to create file \"" + path + "\": " + ErrorText(error));
}

TFileError WriteError() {
  return TFileError("Stream write error");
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
    // Room for an input of unknown length: reserved only, so that pages that stay unused cost
    // nothing.
    Stream,
  };

  TReadBuffer(std::size_t capacity, TUse use) : capacity_(capacity) {
    if (capacity_ == 0) return;
    const int reserveOnly = use == Stream ? MAP_NORESERVE : 0;
    void* const memory = ::mmap(nullptr, capacity_, PROT_READ | PROT_WRITE,
                                MAP_PRIVATE | MAP_ANONYMOUS | reserveOnly, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    data_ = static_cast<char*>(memory);
#ifdef MADV_HUGEPAGE
    if (use == WholeFile && capacity_ >= kHugePageBytes) ::madvise(data_, capacity_, MADV_HUGEPAGE);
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
  static constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;
  std::size_t capacity_;
  char* data_ = nullptr;
};

// Reads up to `room` bytes, fewer only at the end of the input; returns how many.
std::size_t ReadUpTo(int fd, char* into, std::size_t room, const std::string& path) {
  // Pieces of 8 MiB: a read of a whole large file at once gains nothing and would hold up a
  // signal for its whole duration.
  constexpr std::size_t kPiece = std::size_t{8} << 20;
  std::size_t filled = 0;
  while (filled < room) {
    const ssize_t n = ::read(fd, into + filled, std::min(room - filled, kPiece));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw OpenError(path, ErrorText(errno));
    if (n == 0) break;
    filled += static_cast<std::size_t>(n);
  }
  return filled;
}

// Size and time of last modification; a rename or a change of permissions is no change.
bool SameContentStamp(const struct stat& a, const struct stat& b) {
  return a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
         a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// A regular file of known size: exactly that many bytes, then its end, and its size and time of
// last modification the same as at the open; anything else means another program changed it
// meanwhile, and a mix of old and new bytes must not pass for the file.
TFileBytes ReadSizedFile(int fd, const struct stat& opened, const std::string& path) {
  const auto size = static_cast<std::size_t>(opened.st_size);
  TReadBuffer buffer(size, TReadBuffer::WholeFile);
  const std::size_t filled = ReadUpTo(fd, buffer.data(), size, path);
  char probe;
  struct stat now;
  if (filled != size || ReadUpTo(fd, &probe, 1, path) != 0 || ::fstat(fd, &now) != 0 ||
      !SameContentStamp(opened, now)) {
    throw OpenError(path, FileChangedReason);
  }
  return buffer.Release(size);
}

// An input of unknown size, to its end: pipes, FIFOs, devices, files of /proc.
TFileBytes ReadStream(int fd, const std::string& path) {
  TReadBuffer buffer(MaxStreamBytes, TReadBuffer::Stream);
  const std::size_t filled = ReadUpTo(fd, buffer.data(), MaxStreamBytes, path);
  char probe;
  if (filled == MaxStreamBytes && ReadUpTo(fd, &probe, 1, path) != 0) {
    throw OpenError(path, EndlessInputReason);
  }
  return buffer.Release(filled);
}

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw WriteError();
    bytes.remove_prefix(static_cast<std::size_t>(n));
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

std::string ReadLink(const std::string& link, const std::string& path) {
  std::string target(256, '\0');
  for (;;) {
    const ssize_t n = ::readlink(link.c_str(), target.data(), target.size());
    if (n < 0) throw CreateError(path, errno);
    if (static_cast<std::size_t>(n) < target.size()) {
      target.resize(static_cast<std::size_t>(n));
      return target;
    }
    target.resize(target.size() * 2);
  }
}

// The path with every symbolic link at its end replaced by what it points to, so that the file
// behind a link is replaced and the link stays. A path that does not exist is returned as is.
std::string FollowLinks(const std::string& path) {
  std::string current = path;
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat status;
    if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return current;
    const std::string target = ReadLink(current, path);
    current = target.starts_with('/') ? target : FolderPrefix(current) + target;
  }
  throw CreateError(path, ELOOP);
}

// Creates a new file with a unique name beside the target; returns its descriptor and sets
// `tempPath`, or returns -1 and sets `error`.
int CreateTempBeside(const std::string& target, std::string& tempPath, int& error) {
  const std::string folder = FolderPrefix(target);
  const std::string stem = target.substr(folder.size(), kTempNameStemBytes);
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device device;
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
    tempPath = folder + "." + stem + ".";
    for (int i = 0; i < 6; ++i)
      tempPath += kLetters[pick(device)];
    // 0666 lets the umask decide the permissions of a new file, as for any file we create.
    const int fd = OpenRetrying(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (fd >= 0) return fd;
    error = errno;
    if (error != EEXIST) return -1;
  }
  return -1;
}

// The temporary file, removed again unless it was renamed over the target.
class TTempFile {
 public:
  TTempFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  TTempFile(const TTempFile&) = delete;
  TTempFile& operator=(const TTempFile&) = delete;
  ~TTempFile() {
    if (!path_.empty()) ::unlink(path_.c_str());
  }

  TFd& fd() { return fd_; }

  // Renames the finished file over the target; it then no longer belongs to this object.
  bool RenameTo(const std::string& target) {
    if (::rename(path_.c_str(), target.c_str()) != 0) return false;
    path_.clear();
    return true;
  }

 private:
  TFd fd_;
  std::string path_;
};

// Opens the target itself, emptied, and writes it: for devices and pipes, which cannot be
// replaced, and for a file whose folder does not let us create a new one beside it.
void WriteInPlace(const std::string& path, const std::string& target, std::string_view bytes) {
  TFd fd(OpenRetrying(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666));
  if (!fd.valid()) throw CreateError(path, errno);
  WriteAll(fd.get(), bytes);
  if (!fd.Close()) throw WriteError();
}

// Makes the rename itself durable; a failure here changes nothing the user could act on.
void SyncFolder(const std::string& target) {
  const std::string folder = FolderPrefix(target);
  const TFd fd(OpenRetrying(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY));
  if (fd.valid()) ::fsync(fd.get());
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
    if (S_ISREG(status.st_mode) && status.st_size > 0) {
      if (static_cast<std::uintmax_t>(status.st_size) > PTRDIFF_MAX) throw std::bad_alloc();
      return ReadSizedFile(fd.get(), status, path);
    }
    return ReadStream(fd.get(), path);
  } catch (const std::bad_alloc&) {
    throw OpenError(path, "Not enough memory");
  }
}

void WriteWholeFile(const std::string& path, std::string_view bytes) {
  const std::string target = FollowLinks(path);
  struct stat status;
  const bool exists = ::stat(target.c_str(), &status) == 0;
  if (!exists && errno != ENOENT) throw CreateError(path, errno);
  if (exists) {
    // rename would report a directory differently; the user must read that it is one.
    if (S_ISDIR(status.st_mode)) throw CreateError(path, EISDIR);
    if (!S_ISREG(status.st_mode)) return WriteInPlace(path, target, bytes);
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
      throw CreateError(path, errno);
  }

  std::string tempPath;
  int error = 0;
  const int tempFd = CreateTempBeside(target, tempPath, error);
  if (tempFd < 0) {
    if (exists && (error == EACCES || error == EPERM)) return WriteInPlace(path, target, bytes);
    throw CreateError(path, error);
  }
  TTempFile temp(tempFd, std::move(tempPath));
  if (exists && ::fchmod(temp.fd().get(), status.st_mode & 0777) != 0)
    throw CreateError(path, errno);
  WriteAll(temp.fd().get(), bytes);
  if (!FlushToDisk(temp.fd().get()) || !temp.fd().Close()) throw WriteError();
  if (!temp.RenameTo(target)) throw CreateError(path, errno);
  SyncFolder(target);
}

}  // namespace trevalo
