// POSIX only: the temporary file a save writes before it takes the target's place.
#pragma once

#include <sys/types.h>

#include <string>

#include "platform/file_descriptor_posix.h"

namespace trevalo {

// The path up to and including its last '/', or "" when it has none.
std::string FolderPrefix(const std::string& path);

// A new file with a unique name beside the target, removed again on every path unless it was
// renamed over the target; known to the signal handlers (SetTemporaryFileOfSave) while it
// exists.
class TTempFile {
 public:
  // Creates the file with the permissions `mode` (less the umask); when none can be made,
  // valid() is false and error() tells why.
  TTempFile(const std::string& target, mode_t mode);
  TTempFile(const TTempFile&) = delete;
  TTempFile& operator=(const TTempFile&) = delete;
  ~TTempFile() { Remove(); }

  bool valid() const { return file_.valid(); }
  int error() const { return error_; }
  int fd() const { return file_.get(); }

  // Closes the file; false when the system reports a failure (TFd::Close).
  bool Close() { return file_.Close(); }

  // Renames the finished file over the target; it then no longer belongs to this object.
  // Sets errno and keeps the file when the rename fails.
  bool RenameTo(const std::string& target);

 private:
  void Remove();
  void Forget();

  TFd file_;
  int error_ = 0;
  std::string path_;
};

}  // namespace trevalo
