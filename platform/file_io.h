// Reading and writing whole files, with the operating system's own description of a failure.
// Paths are UTF-8. The program's own REASONs are those of the texts in use (texts/texts.h).
#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "platform/file_identity.h"

namespace trevalo {

// A failure to read or write a file; what() is the text the user sees.
class TFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file's bytes in memory, owned; movable, not copyable. The memory was never filled before
// the bytes were read into it.
class TFileBytes {
 public:
  using TRelease = void (*)(char* data, std::size_t size);

  TFileBytes() = default;
  // Takes `data` of `size` bytes over; `release` gives it back (not called for nullptr).
  TFileBytes(char* data, std::size_t size, TRelease release)
      : data_(data), size_(size), release_(release) {}
  TFileBytes(TFileBytes&& other) noexcept
      : data_(std::exchange(other.data_, nullptr)),
        size_(std::exchange(other.size_, 0)),
        release_(other.release_) {}
  TFileBytes& operator=(TFileBytes&& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(release_, other.release_);
    return *this;
  }
  ~TFileBytes() {
    if (data_ != nullptr) release_(data_, size_);
  }

  std::string_view view() const { return {data_, size_}; }

 private:
  char* data_ = nullptr;
  std::size_t size_ = 0;
  TRelease release_ = nullptr;
};

// The whole file. Others may read it meanwhile but not write it (Windows share mode).
// Throws TFileError "Unable to open file \"PATH\": REASON" when it cannot be opened or read,
// and when memory runs out. The open never waits: a FIFO without a writer reads as empty.
// A regular file, whatever its size at the open, must keep its size and its times of last
// change (of content and of status) until it has been read: otherwise the REASON is
// Texts().fileChanged (POSIX; on Windows the share mode keeps writers out). A file last
// changed so recently that a further change could keep those times (within the file system's
// timestamp granularity: the clock's tick, or 2 s where times have no fraction of a second) is
// read once that granularity has passed, so any change during the read shows; that waits up to
// 2 s. A regular file of size 0 is read to its end, since some files have content but no
// size. The files the kernel makes up as they are read (procfs, sysfs and their kin; Linux),
// whose reported size is not their content, are read as a stream is, told by their file system,
// not by their size. An input of unknown size (pipe, FIFO, device) is read to its end, its
// buffer growing as the bytes come, but only up to MaxStreamBytes: a longer one is refused with
// the REASON Texts().endlessInput, so an endless device cannot take all
// memory. On Windows a path whose file name is a device's (Texts().reservedDeviceName) is refused,
// and paths of any length work (extended-length form).
TFileBytes ReadWholeFile(const std::string& path);
inline constexpr std::size_t MaxStreamBytes = std::size_t{256} << 20;
// The text of a failed write of an output file or a standard stream.
inline constexpr std::string_view StreamWriteErrorText = "Stream write error";

// Decides, just before an existing regular file is replaced or written (overwritten in place,
// or written through a descriptor), whether it may be: called with the identity of the file the
// path leads to, as opened for writing; throws to refuse, and then nothing is written. Never
// called for a new file, a device or a pipe.
using TReplaceCheck = std::function<void(const TFileIdentity&)>;

// Replaces the file's content with `bytes`. The path is opened as given, so the system resolves
// symbolic links, and refuses those it protects (a link planted by someone else in a shared
// sticky folder, with fs.protected_symlinks); the file actually opened is the one written, and a
// link stays a link (a dangling one gets the file it names created, which goes again when the
// save fails or a signal of RemoveTemporaryFileOnSignals ends it).
// - A new file, or an existing regular file: the bytes go to a temporary file beside it that is
//   renamed over it only once everything is written and flushed, so a failure leaves an
//   existing target as it was and no new one. The folder is then synced, so the rename lasts
//   (POSIX; while a TFolderSyncs lives on the thread, once per folder when it ends). The folder is
//   opened once, and the check that it holds the file opened, the temporary file and the rename all
//   go through that descriptor (POSIX), so a folder link changed meanwhile cannot send the new file
//   into another folder. The new file keeps the old one's owner and group, its extended attributes
//   (the POSIX ACL and user.* among them) where the system lets them be set, and its permissions;
//   until its content is complete it is private to the process (0600), and then gets the ACL before
//   the permissions, so at no moment may anyone open it whom the old file kept out. A file whose
//   old one had no ACL gets none, even in a folder with a default ACL. Another hard link to the
//   old file keeps the old content.
// - A path that names one of the process's own descriptors (/dev/stdout, /dev/stderr,
//   /dev/fd/N, /proc/self/fd/N; POSIX) is written through that descriptor at its position,
//   appending where it was opened for appending (`>>`); the file behind it is not replaced.
// - A device or a pipe is written directly; a FIFO without a reader is refused at once.
// - In place: when the folder refuses a new file beside an existing target, or refuses to let
//   it be replaced (a sticky folder and someone else's file, an append-only folder, a target
//   bind-mounted over), or the new file could not keep the old one's owner and group (another
//   user saves a file that its owner lets them write), but the target itself may be written, it
//   is overwritten where it lies, and keeps its owner, group, ACL and permissions.
//   Its whole new size is reserved first, and a refusal (no space, a quota, a file-size limit)
//   leaves it as it was and throws "Stream write error"; an exclusive lock (flock) is held while
//   it is overwritten and then cut to the new length, so two such saves never mix. The lock is
//   tried for a few seconds (InPlaceLockWaitMilliseconds), never waited for without end: a file
//   that another program keeps locked throws "Unable to create file \"PATH\": Texts().fileInUse"
//   and stays as it was. What this path cannot promise: a crash, a power loss or SIGKILL in the
//   middle leaves a mix of new and old bytes; on copy-on-write file systems the reservation may
//   not cover the overwrite; programs that take no lock are not held off. A new file in an
//   append-only folder is refused (EPERM), since a temporary file there could never be removed
//   again.
// The temporary file is removed on every path out of this call (and, after
// RemoveTemporaryFileOnSignals, when the process is interrupted).
// On Windows a path whose file name is a device's (Texts().reservedDeviceName) is refused, and
// paths of any length work (extended-length form).
// `mayReplace`, when given, is asked first about an existing regular target (TReplaceCheck).
// Throws TFileError "Unable to create file \"PATH\": REASON" when the file cannot be created
// (an existing target that may not be opened for writing included) and "Stream write error"
// when writing fails.
void WriteWholeFile(const std::string& path, std::string_view bytes,
                    const TReplaceCheck& mayReplace = {});

// For a program without handlers of its own for these signals (the converter): SIGINT,
// SIGTERM, SIGHUP and SIGQUIT (unless ignored) first remove the temporary file of a save in
// progress, and a target it made through a dangling link, and then end the process as they
// would have; while a file is overwritten in place
// they wait until it is complete. SIGXFSZ is ignored, so that a file-size limit fails the write
// ("Stream write error") instead of ending the process. Does nothing on Windows.
void RemoveTemporaryFileOnSignals();

// For the window: SIGXFSZ and SIGPIPE are ignored, so that a file-size limit, or a FIFO whose
// reader goes away, fails the save ("Stream write error", the temporary file removed) instead
// of ending the program. Does nothing on Windows.
void IgnoreWriteFailureSignals();

}  // namespace trevalo
