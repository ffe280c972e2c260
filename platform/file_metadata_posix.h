// POSIX only: what a replacing file takes over from the file it replaces besides the content.
#pragma once

#include <sys/stat.h>

namespace trevalo {

// Gives the file open at `to` the owner and group of `old` where the process may set them (as
// root; else the group where the process belongs to it), the permissions of `old`, and the
// extended attributes of the file open at `from`: the POSIX ACL (system.posix_acl_access) and
// user.*, also security.* and trusted.* where the process may set them. An attribute the system
// refuses is left out, so the file then lacks it, as a file made afresh would. Returns false,
// with errno set, when the permissions cannot be set.
bool TakeOverOwnerPermissionsAndAttributes(const struct stat& old, int from, int to);

}  // namespace trevalo
