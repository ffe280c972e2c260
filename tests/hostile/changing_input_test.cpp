// An input that another program writes while trevalo-convert opens it: the converter is slowed
// down between its open and its read with strace's fault injection, and the file is written in
// that gap, as a copy in progress would be.
#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/hostile/slowed_converter.h"
#include "tests/support/file_bytes.h"

namespace trevalo {
namespace {

using testing_support::ReadBytes;
using testing_support::StartSlowedConverter;
using testing_support::Strace;
using testing_support::TTempFolder;
using testing_support::WaitUntilHeldIn;
using testing_support::WriteBytes;

// An IDX text with `rows` acceptable MEAS rows.
std::string IdxWithRows(int rows) {
  std::string text = "DATABASE\r\nPointID,East,North,Elevation,Class\r\n";
  for (int i = 1; i <= rows; ++i)
    text += "P" + std::to_string(i) + ",1000.5,2000.25,100.125,MEAS\r\n";
  return text;
}

// True once the file has been opened by someone, within 20 s.
bool WaitForAnOpen(int inotify) {
  pollfd ready{inotify, POLLIN, 0};
  if (::poll(&ready, 1, 20'000) != 1) return false;
  char event[sizeof(inotify_event) + 256];
  return ::read(inotify, event, sizeof event) > 0;
}

TEST(ChangingInputTest, FileEmptyAtTheOpenAndWrittenBeforeTheReadIsRefused) {
  if (::access(Strace, X_OK) != 0) GTEST_SKIP() << "strace is not installed";
  const TTempFolder folder;
  const std::string input = folder / "g.idx";
  const std::string output = folder / "g.txt";
  WriteBytes(input, "");
  const int inotify = ::inotify_init1(IN_CLOEXEC);
  ASSERT_GE(inotify, 0);
  ASSERT_GE(::inotify_add_watch(inotify, input.c_str(), IN_OPEN), 0);

  // Each fcntl call is held 1 s: the converter makes two between its open and its first read,
  // and a busy machine still writes within that gap.
  const pid_t converter =
      StartSlowedConverter({"--txt", output, input}, folder / "stderr", "fcntl", 1'000'000, true);
  ASSERT_GT(converter, 0);
  const bool opened = WaitForAnOpen(inotify);
  ::close(inotify);
  // The open wakes us before the converter has taken the file's size and times: write only once
  // it is held in its first fcntl, after them (where /proc cannot tell, at once as before).
  if (opened) WaitUntilHeldIn(converter, SYS_fcntl);
  // The first half of the table arrives while the converter is between its open and its read.
  const std::string table = IdxWithRows(3000);
  if (opened) WriteBytes(input, table.substr(0, table.size() / 2));
  int status = 0;
  ASSERT_EQ(::waitpid(converter, &status, 0), converter);
  ASSERT_TRUE(opened) << "the converter never opened its input";
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 127) GTEST_SKIP() << "strace cannot trace here";
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_EQ(ReadBytes(folder / "stderr"), "Не удалось открыть файл: Unable to open file \"" +
                                              input + "\": The file changed while it was read\n");
  EXPECT_FALSE(std::filesystem::exists(output)) << "nothing is written from a part of the file";
}

}  // namespace
}  // namespace trevalo
