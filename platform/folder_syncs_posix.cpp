#include "platform/folder_syncs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "platform/detail/file_descriptor_posix.h"
#include "platform/detail/folder_syncs_posix.h"
#include "platform/file_identity.h"

namespace trevalo {

// A descriptor of its own for each folder, so the folder synced is the one renamed into even
// when its path has changed meanwhile.
struct TFolderSyncs::TState {
  struct TFolder {
    TFileIdentity identity;
    TFd fd;
  };
  std::vector<TFolder> folders;
};

namespace {
thread_local TFolderSyncs::TState* active = nullptr;
}

TFolderSyncs::TFolderSyncs() : state_(std::make_unique<TState>()) {
  if (active == nullptr) active = state_.get();
}

TFolderSyncs::~TFolderSyncs() {
  if (active == state_.get()) active = nullptr;
  // A failure changes nothing the user could act on: every file was flushed before its rename.
  for (const TState::TFolder& folder : state_->folders)
    ::fsync(folder.fd.get());
}

std::size_t TFolderSyncs::pending() const {
  return state_->folders.size();
}

bool LeaveFolderSyncToBatch(int folder) {
  if (active == nullptr) return false;
  struct stat status;
  if (::fstat(folder, &status) != 0) return false;
  const TFileIdentity identity{static_cast<std::uint64_t>(status.st_dev),
                               static_cast<std::uint64_t>(status.st_ino)};
  for (const TFolderSyncs::TState::TFolder& known : active->folders) {
    if (known.identity == identity) return true;
  }
  TFd own(::fcntl(folder, F_DUPFD_CLOEXEC, 0));
  if (!own.valid()) return false;
  active->folders.push_back({identity, std::move(own)});
  return true;
}

}  // namespace trevalo
