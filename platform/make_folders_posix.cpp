#include <limits.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>
#include <string_view>

#include "platform/detail/file_errors.h"
#include "platform/make_folders.h"
#include "platform/system_error_text.h"

namespace trevalo {

namespace {

bool IsFolder(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// ENAMETOOLONG when the system would refuse the path or one of its names for its length.
int LengthError(std::string_view path) {
  if (path.size() >= PATH_MAX) return ENAMETOOLONG;
  for (std::size_t start = 0; start < path.size();) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    if (end - start > NAME_MAX) return ENAMETOOLONG;
    start = end + 1;
  }
  return 0;
}

// The system's error, or 0, of making `folder` and the missing folders above it, one after the
// other from the top; the first that cannot be made ends it. A name that is taken, by a folder
// made meanwhile or by a file, goes on to the next: under a file the system's own refusal
// (ENOTDIR) names the fault, and a file in the last place is EEXIST.
int MakeFromTheTop(const std::string& folder) {
  if (const int error = LengthError(folder)) return error;
  for (std::size_t end = folder.find_first_not_of('/');
       end != std::string::npos && end < folder.size();) {
    end = folder.find('/', end);
    if (end == std::string::npos) end = folder.size();
    const std::string part = folder.substr(0, end);
    if (::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) return errno;
    end = folder.find_first_not_of('/', end);
  }
  return IsFolder(folder) ? 0 : EEXIST;
}

}  // namespace

void MakeFolders(const std::string& path) {
  if (path.empty() || IsFolder(path)) return;
  if (const int error = MakeFromTheTop(path)) throw CreateFolderError(path, SystemErrorText(error));
}

}  // namespace trevalo
