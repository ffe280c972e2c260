// Writing a whole file on POSIX systems (WriteWholeFile): a temporary file renamed over the
// target, or, where the folder refuses that, the target overwritten in place; a path that names
// one of the process's own descriptors is written through it.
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

#include "engine/path_pieces.h"
#include "platform/detail/file_descriptor_posix.h"
#include "platform/detail/file_errors.h"
#include "platform/detail/file_metadata_posix.h"
#include "platform/detail/folder_syncs_posix.h"
#include "platform/detail/own_descriptor_posix.h"
#include "platform/detail/save_signals_posix.h"
#include "platform/detail/temporary_file_posix.h"
#include "platform/detail/write_in_place_posix.h"
#include "platform/file_io.h"
#include "platform/system_error_text.h"

namespace trevalo {

namespace {

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

TFileIdentity IdentityOf(const struct stat& status) {
  return TFileIdentity{static_cast<std::uint64_t>(status.st_dev),
                       static_cast<std::uint64_t>(status.st_ino)};
}

// Where a file lies: the folder, open, and the name in it. Everything a save does to the
// folder goes through this one descriptor, so a folder link changed meanwhile cannot send the
// new file elsewhere.
struct TPlace {
  TFd folder;
  std::string name;
  int error = 0;  // why the folder could not be opened
};

// The folder of `path` (the part up to its last '/', or ".") open, and the name after it; the
// folder not valid, with `error` set, when it cannot be opened.
TPlace PlaceOf(const std::string& path) {
  const std::string_view folder = FolderPrefixOfPath(path, TPathStyle::Posix);
  TPlace place;
  place.folder = OpenFile(folder.empty() ? "." : std::string(folder), O_RDONLY | O_DIRECTORY);
  place.error = place.folder.valid() ? 0 : errno;
  place.name = FileNameOfPath(path, TPathStyle::Posix);
  return place;
}

// What the system reports as the path of the open descriptor (/proc), or none.
std::optional<std::string> ReportedPathOf(int fd) {
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  std::string target(256, '\0');
  for (;;) {
    const ssize_t n = ::readlink(link.c_str(), target.data(), target.size());
    if (n < 0) return std::nullopt;
    if (static_cast<std::size_t>(n) < target.size()) {
      target.resize(static_cast<std::size_t>(n));
      return target.starts_with('/') ? std::optional(target) : std::nullopt;
    }
    target.resize(target.size() * 2);
  }
}

// Where the open file `fd` (described by `status`) lies: the folder of `path` unless `path` is
// a symbolic link, else the folder the system reports for the descriptor; in either case only
// when that folder holds the very file under that name. None when neither does any more (the
// file was moved or deleted meanwhile) or the system does not tell (no /proc).
std::optional<TPlace> PlaceOfOpenFile(int fd, const struct stat& status, const std::string& path) {
  const auto holdsTheFile = [&](const TPlace& place) {
    struct stat found;
    return place.folder.valid() &&
           ::fstatat(place.folder.get(), place.name.c_str(), &found, AT_SYMLINK_NOFOLLOW) == 0 &&
           SameFile(found, status);
  };
  TPlace place = PlaceOf(path);
  if (holdsTheFile(place)) return place;
  const std::optional<std::string> reported = ReportedPathOf(fd);
  if (!reported) return std::nullopt;
  place = PlaceOf(*reported);
  if (holdsTheFile(place)) return place;
  return std::nullopt;
}

// Makes the rename itself durable, now or when the thread's TFolderSyncs ends; a failure here
// changes nothing the user could act on.
void SyncFolder(int folder) {
  if (!LeaveFolderSyncToBatch(folder)) ::fsync(folder);
}

// True when the folder is append-only (chattr +a): a file can be made there but never renamed
// nor removed again, so no temporary file may be made in it.
bool FolderIsAppendOnly(int folder) {
#if defined(FS_IOC_GETFLAGS) && defined(FS_APPEND_FL)
  int flags = 0;
  return ::ioctl(folder, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_APPEND_FL);
#else
  (void)folder;
  return false;
#endif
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

// A target this save made through a dangling link, removed unless the save succeeds, also when
// a signal ends the process (RemoveTemporaryFileOnSignals), and then only while the name still
// leads to the file made, not to the new content renamed over it.
class TCreatedTarget {
 public:
  TCreatedTarget(const TPlace& place, const struct stat& status) : name_(place.name) {
    file_.folder = place.folder.get();
    file_.name = name_.c_str();
    file_.onlyIfInode = true;
    file_.device = status.st_dev;
    file_.inode = status.st_ino;
    SetCreatedTargetOfSave(&file_);
  }
  TCreatedTarget(const TCreatedTarget&) = delete;
  TCreatedTarget& operator=(const TCreatedTarget&) = delete;
  ~TCreatedTarget() {
    const TSignalsHeldBack heldBack;
    if (!kept_) RemoveFileOfSave(file_);
    SetCreatedTargetOfSave(nullptr);
  }
  void Keep() {
    const TSignalsHeldBack heldBack;
    kept_ = true;
    SetCreatedTargetOfSave(nullptr);
  }

 private:
  std::string name_;
  TFileToRemove file_;
  bool kept_ = false;
};

// The target opened for writing, as the system resolves the path: symbolic links are followed
// by the system, which refuses those it protects. Not valid when nothing is at the path. A
// dangling link gets the file it names created, empty, and `created` located and known to the
// signal handlers before they may come.
TFd OpenTarget(const std::string& path, std::optional<TCreatedTarget>& created,
               std::optional<TPlace>& place) {
  TFd fd = OpenForWritingWithoutWaiting(path);
  if (fd.valid()) return fd;
  if (errno != ENOENT) throw CreateError(path, SystemErrorText(errno));
  struct stat link;
  if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return fd;
  const TSignalsHeldBack heldBack;
  fd = OpenFile(path, O_WRONLY | O_NOCTTY | O_CREAT, 0666);
  if (!fd.valid()) throw CreateError(path, SystemErrorText(errno));
  struct stat status;
  if (::fstat(fd.get(), &status) == 0) place = PlaceOfOpenFile(fd.get(), status, path);
  if (place) created.emplace(*place, status);
  return fd;
}

// The existing target a save replaces: its open descriptor and what it was.
struct TOldTarget {
  int fd;
  struct stat status;
};

// Writes the bytes to a new temporary file beside the target in `place` and renames it over the
// target. Returns false, having removed the temporary file or made none, when an old target
// exists and the folder refuses the new file or the rename (no permission, a sticky folder, an
// append-only folder, a target that is a mount point), or the new file could not have the old
// one's owner and group: the caller then writes in place.
bool ReplaceByRename(const std::string& path, const TPlace& place, std::string_view bytes,
                     const TOldTarget* old) {
  if (!place.folder.valid()) throw CreateError(path, SystemErrorText(place.error));
  const int folder = place.folder.get();
  if (FolderIsAppendOnly(folder)) {
    if (old) return false;
    throw CreateError(path, SystemErrorText(EPERM));
  }
  // In place of an existing file the temporary one is private to us (0600) until its content
  // is complete: only then does it get the old file's ACL and permissions, so nobody whom the
  // old file kept out can open it meanwhile and read on. A new file is made with the
  // permissions any file we create gets (0666 less the umask, or the folder's default ACL).
  TTempFile temp(folder, place.name, old ? 0600 : 0666);
  if (!temp.valid()) {
    if (old && (temp.error() == EACCES || temp.error() == EPERM)) return false;
    throw CreateError(path, SystemErrorText(temp.error()));
  }
  // Replaced by a file of ours, another user's file would change hands: its owner might no
  // longer read it, and our group might.
  if (old && !KeepOwnerAndGroup(old->status, temp.fd())) return false;
  WriteAll(temp.fd(), bytes);
  if (old && !TakeOverPermissionsAndAttributes(old->status, old->fd, temp.fd()))
    throw CreateError(path, SystemErrorText(errno));
  if (!FlushToDisk(temp.fd()) || !temp.Close()) throw WriteError();
  if (!temp.RenameTo(place.name)) {
    // A sticky folder lets only a file's owner replace it, though others may write it; a file
    // bind-mounted over the target (as in containers) cannot be renamed over (EBUSY); EXDEV is
    // kept with them for a target that turns out to lie on another mount.
    if (old && (errno == EPERM || errno == EACCES || errno == EBUSY || errno == EXDEV))
      return false;
    throw CreateError(path, SystemErrorText(errno));
  }
  SyncFolder(folder);
  return true;
}

// Writes through the descriptor `fd`, at its position (at the end where it was opened for
// appending); the file behind it is neither replaced nor cut.
void WriteThroughDescriptor(const std::string& path, int fd, std::string_view bytes,
                            const TReplaceCheck& mayWrite) {
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0) throw CreateError(path, SystemErrorText(errno));
  if ((flags & O_ACCMODE) == O_RDONLY) throw CreateError(path, SystemErrorText(EBADF));
  struct stat status;
  if (::fstat(fd, &status) != 0) throw CreateError(path, SystemErrorText(errno));
  if (mayWrite && S_ISREG(status.st_mode)) mayWrite(IdentityOf(status));
  WriteAll(fd, bytes);
}

}  // namespace

void WriteWholeFile(const std::string& path, std::string_view bytes,
                    const TReplaceCheck& mayReplace) {
  if (const std::optional<int> own = OwnDescriptorNamedBy(path)) {
    WriteThroughDescriptor(path, *own, bytes, mayReplace);
    return;
  }
  std::optional<TPlace> place;
  std::optional<TCreatedTarget> created;
  TFd target = OpenTarget(path, created, place);
  if (!target.valid()) {
    ReplaceByRename(path, PlaceOf(path), bytes, nullptr);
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
  if (mayReplace && !created) mayReplace(IdentityOf(old.status));
  if (!place) place = PlaceOfOpenFile(target.get(), old.status, path);
  if (!place || !ReplaceByRename(path, *place, bytes, &old)) {
    WriteInPlace(path, target.get(), bytes);
    if (!target.Close()) throw WriteError();
  }
  if (created) created->Keep();
}

}  // namespace trevalo
