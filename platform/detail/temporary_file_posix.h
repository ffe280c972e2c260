// POSIX only: the temporary file a save writes before it takes the target's place.
#pragma once

#include <sys/types.h>

#include <string>

#include "platform/detail/file_descriptor_posix.h"
#include "platform/detail/save_signals_posix.h"

namespace trevalo {

// A new file with a unique name (".NAME.XXXXXX") beside the target NAME in the folder open at a
// descriptor, removed again on every path unless it was renamed over the target; known to the
// signal handlers (SetTemporaryFileOfSave) while it exists. The folder's descriptor must stay
// open while the object lives.
class TTempFile {
 public:
  // Creates the file with the permissions `mode` (less the umask); when none can be made,
  // valid() is false and error() tells why.
  TTempFile(int folder, const std::string& target, mode_t mode);
  TTempFile(const TTempFile&) = delete;
  TTempFile& operator=(const TTempFile&) = delete;
  ~TTempFile() { Remove(); }

  bool valid() const { return file_.valid(); }
  int error() const { return error_; }
  int fd() const { return file_.get(); }

  // Closes the file; false when the system reports a failure (TFd::Close).
  bool Close() { return file_.Close(); }

  // Renames the finished file over `target` in the same folder; it then no longer belongs to
  // this object. Sets errno and keeps the file when the rename fails.
  bool RenameTo(const std::string& target);

 private:
  void Remove();
  void Forget();

  TFd file_;
  int error_ = 0;
  std::string name_;
  TFileToRemove known_;
};

}  // namespace trevalo
