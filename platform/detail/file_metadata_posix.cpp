#include "platform/detail/file_metadata_posix.h"

#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

namespace trevalo {

namespace {

constexpr char AccessAcl[] = "system.posix_acl_access";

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

// The value of the attribute `name`, or none.
std::optional<std::string> AttributeValue(int fd, const char* name) {
  std::string value;
  for (;;) {
    const ssize_t size = ::fgetxattr(fd, name, nullptr, 0);
    if (size < 0) return std::nullopt;
    value.resize(static_cast<std::size_t>(size));
    const ssize_t got = ::fgetxattr(fd, name, value.data(), value.size());
    if (got >= 0) {
      value.resize(static_cast<std::size_t>(got));
      return value;
    }
    if (errno != ERANGE) return std::nullopt;  // ERANGE: it grew meanwhile
  }
}

void CopyAttribute(int from, int to, const char* name) {
  if (const std::optional<std::string> value = AttributeValue(from, name))
    (void)::fsetxattr(to, name, value->data(), value->size(), 0);
}

// The ACL of `from` on `to`, or none on `to` either: a file made in a folder with a default ACL
// inherits one, which would grant through the mask what the old file never granted.
void TakeOverAccessAcl(int from, int to) {
  if (const std::optional<std::string> acl = AttributeValue(from, AccessAcl)) {
    (void)::fsetxattr(to, AccessAcl, acl->data(), acl->size(), 0);
  } else {
    (void)::fremovexattr(to, AccessAcl);
  }
}

}  // namespace

bool KeepOwnerAndGroup(const struct stat& old, int to) {
  if (::fchown(to, old.st_uid, old.st_gid) == 0) return true;
  struct stat now;
  return ::fstat(to, &now) == 0 && now.st_uid == old.st_uid && now.st_gid == old.st_gid;
}

bool TakeOverPermissionsAndAttributes(const struct stat& old, int from, int to) {
  // The ACL first: setting the permissions first would let the group bits, which are the ACL's
  // mask, apply to the owning group until the ACL says otherwise.
  TakeOverAccessAcl(from, to);
  const std::string names = AttributeNames(from);
  for (std::size_t at = 0; at < names.size();) {
    const char* const name = names.c_str() + at;
    at += std::strlen(name) + 1;
    if (std::strcmp(name, AccessAcl) != 0) CopyAttribute(from, to, name);
  }
  return ::fchmod(to, old.st_mode & 0777) == 0;
}

}  // namespace trevalo
