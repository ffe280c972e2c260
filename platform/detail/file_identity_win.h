// Windows only: the identity of a file by an open handle.
#pragma once

#include <windows.h>

#include <optional>

#include "platform/file_identity.h"

namespace trevalo::win {

// The volume's serial number and the file index of the open file; none when the system does not
// tell.
std::optional<TFileIdentity> IdentityOfOpenFile(HANDLE file);

}  // namespace trevalo::win
