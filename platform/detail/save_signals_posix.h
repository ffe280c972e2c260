// POSIX only: what the signals that end a process do to a save in progress (see
// RemoveTemporaryFileOnSignals in file_io.h).
#pragma once

#include <signal.h>
#include <sys/types.h>

namespace trevalo {

// Holds back SIGINT, SIGTERM, SIGHUP and SIGQUIT while it lives: while a file of a save is
// created or handed over, so that what the handler knows and the disk always agree, and while a
// file is overwritten in place, so that those signals find it either old or complete.
class TSignalsHeldBack {
 public:
  TSignalsHeldBack();
  TSignalsHeldBack(const TSignalsHeldBack&) = delete;
  TSignalsHeldBack& operator=(const TSignalsHeldBack&) = delete;
  ~TSignalsHeldBack();

 private:
  sigset_t previous_;
};

// A file that the handlers of RemoveTemporaryFileOnSignals remove: `name` in the folder open at
// `folder`. With `onlyIfInode` set, only while that name still leads to the file `device` and
// `inode` (a file the save made that its new content may since have replaced).
struct TFileToRemove {
  int folder = -1;
  const char* name = nullptr;
  bool onlyIfInode = false;
  dev_t device = 0;
  ino_t inode = 0;
};

// Tells the handlers which temporary file to remove, or none (null); and which target the save
// made through a dangling link, or none. What is given must stay valid until the next call. Call
// them while the signals are held back (TSignalsHeldBack).
void SetTemporaryFileOfSave(const TFileToRemove* file);
void SetCreatedTargetOfSave(const TFileToRemove* file);

// Removes `file` as the handlers would (unlinkat, with the inode check when asked for).
void RemoveFileOfSave(const TFileToRemove& file);

}  // namespace trevalo
