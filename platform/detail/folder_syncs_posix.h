// What the save asks of the thread's TFolderSyncs (platform/folder_syncs.h).
#pragma once

namespace trevalo {

// True when a TFolderSyncs of this thread has taken over the sync of the open folder `folder`,
// false when the caller must sync it now.
bool LeaveFolderSyncToBatch(int folder);

}  // namespace trevalo
