#include "platform/folder_syncs.h"

namespace trevalo {

// A save's rename is written through at once (MOVEFILE_WRITE_THROUGH, ReplaceFileW): there is
// no folder sync to gather.
struct TFolderSyncs::TState {};

TFolderSyncs::TFolderSyncs() : state_(std::make_unique<TState>()) {}

TFolderSyncs::~TFolderSyncs() = default;

std::size_t TFolderSyncs::pending() const {
  return 0;
}

}  // namespace trevalo
