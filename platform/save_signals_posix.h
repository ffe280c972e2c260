// POSIX only: what the signals that end a process do to a save in progress (see
// RemoveTemporaryFileOnSignals in file_io.h).
#pragma once

#include <signal.h>

namespace trevalo {

// Holds back SIGINT, SIGTERM, SIGHUP and SIGQUIT while it lives: while a temporary file is
// created or handed over, so that the path the handler knows and the disk always agree, and
// while a file is overwritten in place, so that those signals find it either old or complete.
class TSignalsHeldBack {
 public:
  TSignalsHeldBack();
  TSignalsHeldBack(const TSignalsHeldBack&) = delete;
  TSignalsHeldBack& operator=(const TSignalsHeldBack&) = delete;
  ~TSignalsHeldBack();

 private:
  sigset_t previous_;
};

// Tells the handlers of RemoveTemporaryFileOnSignals which temporary file to remove: `path`,
// which must stay valid until the next call, or none (null). Call it while the signals are held
// back (TSignalsHeldBack).
void SetTemporaryFileOfSave(const char* path);

}  // namespace trevalo
