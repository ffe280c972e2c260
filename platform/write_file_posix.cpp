// Writing a whole file on POSIX systems (WriteWholeFile): a temporary file renamed over the
// target, or, where the folder refuses that, the target overwritten in place.
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/fs.h>
#endif

#include <cerrno>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_descriptor_posix.h"
#include "platform/file_errors.h"
#include "platform/file_io.h"
#include "platform/file_metadata_posix.h"
#include "platform/system_error_text_posix.h"
#include "platform/temporary_file_posix.h"
#include "platform/write_in_place_posix.h"

namespace trevalo {

namespace {

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The folder of `target`, open for reading; not valid when it cannot be opened.
TFd OpenFolderOf(const std::string& target) {
  const std::string folder = FolderPrefix(target);
  return OpenFile(folder.empty() ? "." : folder, O_RDONLY | O_DIRECTORY);
}

// Makes the rename itself durable; a failure here changes nothing the user could act on.
void SyncFolder(const std::string& target) {
  const TFd folder = OpenFolderOf(target);
  if (folder.valid()) ::fsync(folder.get());
}

// True when the folder of `target` is append-only (chattr +a): a file can be made there but
// never renamed nor removed again, so no temporary file may be made in it.
bool FolderIsAppendOnly(const std::string& target) {
#if defined(FS_IOC_GETFLAGS) && defined(FS_APPEND_FL)
  const TFd folder = OpenFolderOf(target);
  int flags = 0;
  return folder.valid() && ::ioctl(folder.get(), FS_IOC_GETFLAGS, &flags) == 0 &&
         (flags & FS_APPEND_FL);
#else
  (void)target;
  return false;
#endif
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

// Opens without waiting: a FIFO without a reader is refused at once (ENXIO) instead of blocking
// until one comes. Writing then waits as usual. Not valid, with errno set, when the open fails.
TFd OpenForWritingWithoutWaiting(const std::string& path) {
  TFd fd = OpenFile(path, O_WRONLY | O_NOCTTY | O_NONBLOCK);
  if (!fd.valid()) return fd;
  const int flags = ::fcntl(fd.get(), F_GETFL);
  if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
    const int error = errno;
    fd.Close();
    errno = error;
  }
  return fd;
}

// The target opened for writing, as the system resolves the path: symbolic links are followed
// by the system, which refuses those it protects. A dangling link gets the file it names
// created, empty (`created` is then set). Not valid when nothing is at the path.
TFd OpenTarget(const std::string& path, bool& created) {
  created = false;
  TFd fd = OpenForWritingWithoutWaiting(path);
  if (fd.valid()) return fd;
  if (errno != ENOENT) throw CreateError(path, SystemErrorText(errno));
  struct stat link;
  if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return fd;
  fd = OpenFile(path, O_WRONLY | O_NOCTTY | O_CREAT, 0666);
  if (!fd.valid()) throw CreateError(path, SystemErrorText(errno));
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
    throw CreateError(path, SystemErrorText(EPERM));
  }
  // In place of an existing file the temporary one is private to us (0600) until its content
  // is complete: only then does it get the old file's owner, permissions and ACL, so nobody
  // whom the old file kept out can open it meanwhile and read on. A new file is made with the
  // permissions any file we create gets (0666 less the umask, or the folder's default ACL).
  TTempFile temp(target, old ? 0600 : 0666);
  if (!temp.valid()) {
    if (old && (temp.error() == EACCES || temp.error() == EPERM)) return false;
    throw CreateError(path, SystemErrorText(temp.error()));
  }
  WriteAll(temp.fd(), bytes);
  if (old && !TakeOverOwnerPermissionsAndAttributes(old->status, old->fd, temp.fd()))
    throw CreateError(path, SystemErrorText(errno));
  if (!FlushToDisk(temp.fd()) || !temp.Close()) throw WriteError();
  if (!temp.RenameTo(target)) {
    // A sticky folder lets only a file's owner replace it, though others may write it; a file
    // bind-mounted over the target (as in containers) cannot be renamed over (EBUSY); EXDEV is
    // kept with them for a target that turns out to lie on another mount.
    if (old && (errno == EPERM || errno == EACCES || errno == EBUSY || errno == EXDEV))
      return false;
    throw CreateError(path, SystemErrorText(errno));
  }
  SyncFolder(target);
  return true;
}

}  // namespace

void WriteWholeFile(const std::string& path, std::string_view bytes,
                    const TReplaceCheck& mayReplace) {
  bool created = false;
  TFd target = OpenTarget(path, created);
  if (!target.valid()) {
    ReplaceByRename(path, path, bytes, nullptr);
    return;
  }
  TOldTarget old{target.get(), {}};
  if (::fstat(target.get(), &old.status) != 0) throw CreateError(path, SystemErrorText(errno));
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

}  // namespace trevalo
