// POSIX only: what a replacing file takes over from the file it replaces besides the content.
#pragma once

#include <sys/stat.h>

namespace trevalo {

// Gives the file open at `to` the owner and group of `old`. True when it has them afterwards
// (set here, which needs root for another owner, or had already); false when the process may
// not give them, and the file would then change hands if it replaced `old`.
bool KeepOwnerAndGroup(const struct stat& old, int to);

// Gives the file open at `to` the access rights of the file open at `from`, described by `old`,
// and its other extended attributes, in an order that never grants anyone more than `old` did:
// first the POSIX ACL (system.posix_acl_access) of `from`, or none where `from` has none (one
// inherited from the folder's default ACL is removed), then user.* (and security.*, trusted.*
// where the process may set them), last the permissions of `old`, which agree with its ACL.
// An attribute the system refuses is left out, so the file then lacks it, as a file made afresh
// would. Returns false, with errno set, when the permissions cannot be set. Call it while `to`
// is private to the process (0600).
bool TakeOverPermissionsAndAttributes(const struct stat& old, int from, int to);

}  // namespace trevalo
