/*
 * Creates a temporary file beside the target, which is later either renamed over the target or
 * unlinked. Creation, rename and removal each run under TSignalsHeldBack together with the
 * matching SetTemporaryFileOfSave call. The registered pointer is the buffer of path_, so path_
 * must not change until Forget withdraws it.
 */
#include "platform/temporary_file_posix.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <random>
#include <utility>

#include "platform/save_signals_posix.h"

namespace trevalo {

namespace {

constexpr int TempNameAttempts = 100;
// Keeps ".NAME.XXXXXX" within the usual 255-byte limit of a file name.
constexpr std::size_t TempNameStemBytes = 200;

}  // namespace

std::string FolderPrefix(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

TTempFile::TTempFile(const std::string& target, mode_t mode) {
  const std::string folder = FolderPrefix(target);
  const std::string stem = target.substr(folder.size(), TempNameStemBytes);
  static constexpr char Letters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device device;
  // The bounds are inclusive: 62 letters and the null make sizeof 63, so 61 is the last letter's
  // index.
  std::uniform_int_distribution<std::size_t> pick(0, sizeof Letters - 2);
  for (int attempt = 0; attempt < TempNameAttempts; ++attempt) {
    std::string candidate = folder + "." + stem + ".";
    for (int i = 0; i < 6; ++i)
      candidate += Letters[pick(device)];
    const TSignalsHeldBack heldBack;
    // O_EXCL makes an existing name fail with EEXIST instead of being opened.
    file_ = OpenFile(candidate, O_WRONLY | O_CREAT | O_EXCL, mode);
    if (file_.valid()) {
      path_ = std::move(candidate);
      SetTemporaryFileOfSave(path_.c_str());
      return;
    }
    error_ = errno;
    if (error_ != EEXIST) return;
  }
}

bool TTempFile::RenameTo(const std::string& target) {
  const TSignalsHeldBack heldBack;
  if (::rename(path_.c_str(), target.c_str()) != 0) return false;
  Forget();
  return true;
}

void TTempFile::Remove() {
  if (file_.valid()) file_.Close();
  // An empty path means no file was made or RenameTo handed it over, so nothing is unlinked.
  if (path_.empty()) return;
  const TSignalsHeldBack heldBack;
  ::unlink(path_.c_str());
  Forget();
}

void TTempFile::Forget() {
  // Withdrawn before the clear, which would change the text the pointer refers to.
  SetTemporaryFileOfSave(nullptr);
  path_.clear();
}

}  // namespace trevalo
