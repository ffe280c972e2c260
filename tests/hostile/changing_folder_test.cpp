// A folder link that another program turns elsewhere while trevalo-convert saves through it: the
// converter is slowed down just after it opened the target's folder with strace's fault
// injection, and the link is changed in that gap, as `ln -sfn` would change it.
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "tests/hostile/slowed_converter.h"
#include "tests/support/file_bytes.h"

namespace trevalo {
namespace {

using testing_support::ReadBytes;
using testing_support::StartSlowedConverter;
using testing_support::Strace;
using testing_support::TTempFolder;
using testing_support::WriteBytes;

// True once the watched folder itself has been opened (not a file in it), within 20 s.
bool WaitForTheFolderToOpen(int inotify) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  alignas(inotify_event) char events[4096];
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd ready{inotify, POLLIN, 0};
    if (::poll(&ready, 1, 1000) != 1) continue;
    const ssize_t size = ::read(inotify, events, sizeof events);
    for (ssize_t at = 0; at < size;) {
      const auto* event = reinterpret_cast<const inotify_event*>(events + at);
      if ((event->mask & IN_OPEN) && (event->mask & IN_ISDIR)) return true;
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  return false;
}

// The output's folder is reached through a link that leads into dir1 when the converter checks
// that the output is none of its INPUTs, and into dir2, where the INPUT of the same name lies,
// when it then makes the temporary file and renames it. The new file must go where the check
// found the output, never over the INPUT.
TEST(ChangingFolderTest, FolderLinkTurnedDuringTheSaveCannotSendTheFileOverAnInput) {
  if (::access(Strace, X_OK) != 0) GTEST_SKIP() << "strace is not installed";
  const TTempFolder folder;
  std::filesystem::create_directory(folder.path() / "dir1");
  std::filesystem::create_directory(folder.path() / "dir2");
  const std::string idx =
      "DATABASE\r\nPOINTS(PointID, East, North, Elevation, CLASS)\r\n"
      "P1, 1000.5, 2000.25, 100.125, MEAS;\r\n";
  const std::string input = folder / "dir2/out.txt";
  WriteBytes(input, idx);
  WriteBytes(folder / "dir1/out.txt", "old\r\n");
  std::filesystem::create_symlink("dir1", folder.path() / "link");
  const int inotify = ::inotify_init1(IN_CLOEXEC);
  ASSERT_GE(inotify, 0);
  ASSERT_GE(::inotify_add_watch(inotify, (folder / "dir1").c_str(), IN_OPEN), 0);

  // The converter opens the output's folder after the check and asks it whether it is
  // append-only (an ioctl) before anything else: that call is held 1.5 s.
  const pid_t converter = StartSlowedConverter({"--txt", folder / "link/out.txt", input},
                                               folder / "stderr", "ioctl", 1'500'000, false);
  ASSERT_GT(converter, 0);
  const bool opened = WaitForTheFolderToOpen(inotify);
  ::close(inotify);
  if (opened) {
    std::filesystem::create_symlink("dir2", folder.path() / "link.new");
    std::filesystem::rename(folder.path() / "link.new", folder.path() / "link");
  }
  int status = 0;
  ASSERT_EQ(::waitpid(converter, &status, 0), converter);
  ASSERT_TRUE(opened) << "the converter never opened the output's folder";
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 127) GTEST_SKIP() << "strace cannot trace here";
  EXPECT_EQ(ReadBytes(input), idx) << "the INPUT was replaced";
  EXPECT_EQ(ReadBytes(folder / "dir1/out.txt"), "1\r\n      P1 2000.250 1000.500 100.125\r\n");
  EXPECT_EQ(WEXITSTATUS(status), 0) << ReadBytes(folder / "stderr");
}

}  // namespace
}  // namespace trevalo
