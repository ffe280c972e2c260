#include "platform/save_signals_posix.h"

#include <pthread.h>
#include <unistd.h>

#include <atomic>

#include "platform/file_io.h"

namespace trevalo {

namespace {

// The temporary file of the save in progress, for the signal handler; null when there is none.
// A lock-free atomic pointer may be read from a signal handler.
std::atomic<const char*> gTemporaryPath{nullptr};
static_assert(std::atomic<const char*>::is_always_lock_free);

constexpr int CleanedUpSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

void RemoveTemporaryAndRaise(int signal) {
  if (const char* path = gTemporaryPath.load()) ::unlink(path);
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

void SetTemporaryFileOfSave(const char* path) {
  gTemporaryPath.store(path);
}

void RemoveTemporaryFileOnSignals() {
  for (const int signal : CleanedUpSignals) {
    struct sigaction current {};
    // A signal the caller ignores (nohup) stays ignored.
    if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = RemoveTemporaryAndRaise;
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
