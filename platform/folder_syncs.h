// Syncing the folders of many saves once each, rather than once per save.
#pragma once

#include <cstddef>
#include <memory>

namespace trevalo {

// While one lives on a thread, WriteWholeFile on that thread still flushes each new file to the
// disk before renaming it into place, but leaves the sync that makes the rename itself durable
// to this object: each folder renamed into is synced once, when it ends. A run that writes many
// outputs into one folder so makes one folder sync instead of one per output. Does nothing on
// Windows, where a save's rename is written through at once. Not copyable; one at a time per
// thread (a second one made while the first lives takes no folders).
class TFolderSyncs {
 public:
  TFolderSyncs();
  TFolderSyncs(const TFolderSyncs&) = delete;
  TFolderSyncs& operator=(const TFolderSyncs&) = delete;
  ~TFolderSyncs();

  // The number of different folders waiting for their sync.
  std::size_t pending() const;

  struct TState;

 private:
  std::unique_ptr<TState> state_;
};

}  // namespace trevalo
