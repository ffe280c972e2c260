#include "platform/detail/save_signals_posix.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>

#include "platform/file_io.h"

namespace trevalo {

namespace {

// The files of the save in progress, for the signal handler; null when there is none. A
// lock-free atomic pointer may be read from a signal handler.
std::atomic<const TFileToRemove*> gTemporaryFile{nullptr};
std::atomic<const TFileToRemove*> gCreatedTarget{nullptr};
static_assert(std::atomic<const TFileToRemove*>::is_always_lock_free);

constexpr int CleanedUpSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

void RemoveFilesAndRaise(int signal) {
  // Only calls that are safe in a signal handler: fstatat, unlinkat, raise.
  if (const TFileToRemove* file = gTemporaryFile.load()) RemoveFileOfSave(*file);
  if (const TFileToRemove* file = gCreatedTarget.load()) RemoveFileOfSave(*file);
  // The handler was reset to the default action on entry (SA_RESETHAND); the signal stays
  // blocked until the handler returns, and then ends the process as it would have.
  ::raise(signal);
}

}  // namespace

TSignalsHeldBack::TSignalsHeldBack() {
  sigset_t set;
  ::sigemptyset(&set);
  for (const int signal : CleanedUpSignals)
    ::sigaddset(&set, signal);
  ::pthread_sigmask(SIG_BLOCK, &set, &previous_);
}

TSignalsHeldBack::~TSignalsHeldBack() {
  ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

void SetTemporaryFileOfSave(const TFileToRemove* file) {
  gTemporaryFile.store(file);
}

void SetCreatedTargetOfSave(const TFileToRemove* file) {
  gCreatedTarget.store(file);
}

void RemoveFileOfSave(const TFileToRemove& file) {
  if (file.onlyIfInode) {
    struct stat status;
    if (::fstatat(file.folder, file.name, &status, AT_SYMLINK_NOFOLLOW) != 0 ||
        status.st_dev != file.device || status.st_ino != file.inode)
      return;
  }
  ::unlinkat(file.folder, file.name, 0);
}

void RemoveTemporaryFileOnSignals() {
  for (const int signal : CleanedUpSignals) {
    struct sigaction current {};
    // A signal the caller ignores (nohup) stays ignored.
    if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = RemoveFilesAndRaise;
    action.sa_flags = SA_RESETHAND;
    ::sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
  }
  ::signal(SIGXFSZ, SIG_IGN);
}

void IgnoreWriteFailureSignals() {
  ::signal(SIGXFSZ, SIG_IGN);
  ::signal(SIGPIPE, SIG_IGN);
}

}  // namespace trevalo
