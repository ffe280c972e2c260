/*
 * Takes a file's identity from the device and inode numbers that stat reports, for a path or for
 * descriptor 1.
 */
#include <sys/stat.h>

#include "platform/file_identity.h"

namespace trevalo {

std::optional<TFileIdentity> FileIdentityOf(const std::string& path) {
  struct stat status;
  // stat follows links, so a dangling link gives no identity, just as a missing file does.
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return TFileIdentity{static_cast<std::uint64_t>(status.st_dev),
                       static_cast<std::uint64_t>(status.st_ino)};
}

std::optional<TFileIdentity> StandardOutputFileIdentity() {
  struct stat status;
  if (::fstat(1, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return TFileIdentity{static_cast<std::uint64_t>(status.st_dev),
                       static_cast<std::uint64_t>(status.st_ino)};
}

std::string FileNameKey(std::string_view name) {
  return std::string(name);
}

}  // namespace trevalo
