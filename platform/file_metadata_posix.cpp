#include "platform/file_metadata_posix.h"

#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace trevalo {

namespace {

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

}  // namespace

bool TakeOverOwnerPermissionsAndAttributes(const struct stat& old, int from, int to) {
  // Owner and group first, then the permissions, since a change of owner may clear some of
  // them, then the ACL, which has the last word on what the group may do.
  if (::fchown(to, old.st_uid, old.st_gid) != 0)
    (void)::fchown(to, static_cast<uid_t>(-1), old.st_gid);
  if (::fchmod(to, old.st_mode & 0777) != 0) return false;
  CopyExtendedAttributes(from, to);
  return true;
}

}  // namespace trevalo
