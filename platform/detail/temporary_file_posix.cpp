/*
 * Makes the temporary file under a random name beside the target, then either renames it over the
 * target or removes it. The constructor registers the file with SetTemporaryFileOfSave; RenameTo
 * and Remove withdraw it through Forget. These steps run with the signals held back, so that the
 * registration and the disk agree whenever a handler runs.
 */
#include "platform/detail/temporary_file_posix.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <random>
#include <utility>

namespace trevalo {

namespace {

constexpr int TempNameAttempts = 100;
// Keeps ".NAME.XXXXXX" within the usual 255-byte limit of a file name.
constexpr std::size_t TempNameStemBytes = 200;

}  // namespace

TTempFile::TTempFile(int folder, const std::string& target, mode_t mode) {
  known_.folder = folder;
  const std::string stem = target.substr(0, TempNameStemBytes);
  static constexpr char Letters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device device;
  // sizeof counts the closing zero as well: 63 - 2 = 61, the index of '9'.
  std::uniform_int_distribution<std::size_t> pick(0, sizeof Letters - 2);
  for (int attempt = 0; attempt < TempNameAttempts; ++attempt) {
    std::string candidate = "." + stem + ".";
    for (int i = 0; i < 6; ++i)
      candidate += Letters[pick(device)];
    const TSignalsHeldBack heldBack;
    file_ = TFd(RetryOnInterrupt([&] {
      return ::openat(folder, candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    }));
    if (file_.valid()) {
      name_ = std::move(candidate);
      known_.name = name_.c_str();
      SetTemporaryFileOfSave(&known_);
      return;
    }
    error_ = errno;
    // Just a name already taken is worth another draw.
    if (error_ != EEXIST) return;
  }
}

bool TTempFile::RenameTo(const std::string& target) {
  const TSignalsHeldBack heldBack;
  if (::renameat(known_.folder, name_.c_str(), known_.folder, target.c_str()) != 0) return false;
  Forget();
  return true;
}

void TTempFile::Remove() {
  if (file_.valid()) file_.Close();
  if (name_.empty()) return;
  const TSignalsHeldBack heldBack;
  RemoveFileOfSave(known_);
  Forget();
}

void TTempFile::Forget() {
  // known_.name points into name_, so the registration must go before that text is cleared.
  SetTemporaryFileOfSave(nullptr);
  name_.clear();
}

}  // namespace trevalo
