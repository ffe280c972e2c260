#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "platform/file_error_text.h"
#include "platform/file_io.h"
#include "platform/make_folders.h"
#include "platform/system_error_text_posix.h"

namespace trevalo {

namespace {

// The kind of what `path` names (S_IFDIR, S_IFREG, ...), 0 when nothing is there.
mode_t KindOf(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

// The system's error, or 0, of making `folder` after the folders above it.
int MakeWithParents(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/')
    folder.pop_back();
  if (folder.empty() || KindOf(folder) == S_IFDIR) return 0;
  // Only a missing folder above is made: under a file of that name the system's own refusal
  // names the fault.
  const std::size_t slash = folder.rfind('/');
  if (slash != std::string::npos) {
    const std::string parent = folder.substr(0, slash == 0 ? 1 : slash);
    if (KindOf(parent) == 0) {
      if (const int error = MakeWithParents(parent)) return error;
    }
  }
  if (::mkdir(folder.c_str(), 0777) == 0) return 0;
  // Made meanwhile by someone else: as good as made here.
  const int error = errno;
  return error == EEXIST && KindOf(folder) == S_IFDIR ? 0 : error;
}

}  // namespace

void MakeFolders(const std::string& path) {
  if (const int error = MakeWithParents(path))
    throw TFileError(CreateFileErrorText(path, SystemErrorText(error)));
}

}  // namespace trevalo
