// Reading a whole file on POSIX systems: files whose size is not their content, streams, and a
// file that another program changes while it is read. The rules of the read itself, run over
// scripted inputs, are in detail/read_input_test.cpp.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "platform/file_io.h"
#include "platform/load_file.h"
#include "tests/support/file_bytes.h"
#include "tests/support/file_error_of.h"
#include "tests/support/loop_mount.h"

namespace trevalo {
namespace {

using testing_support::FileErrorOf;
using testing_support::ReadBytes;
using testing_support::TLoopMount;
using testing_support::TTempFolder;

struct stat StatusOf(const std::string& path) {
  struct stat status {};
  ::stat(path.c_str(), &status);
  return status;
}

TEST(ReadWholeFilePosixTest, ReadsPastASizeOfZero) {
  // Files of /proc report a size of 0 but have content.
  EXPECT_NE(ReadWholeFile("/proc/self/status").view().find("Name:"), std::string::npos);
  EXPECT_EQ(ReadWholeFile("/dev/null").view(), "");
}

// A file of sysfs reports a page as its size and holds a few bytes: that is no file that
// changed while it was read.
TEST(ReadWholeFilePosixTest, KernelFileWhoseSizeIsNotItsContentIsReadWhole) {
  const std::string path = "/sys/kernel/mm/transparent_hugepage/enabled";
  const std::string content = ReadBytes(path);
  if (content.empty() || StatusOf(path).st_size == static_cast<off_t>(content.size()))
    GTEST_SKIP() << path << " is missing or reports its size";
  EXPECT_EQ(FileErrorOf([&] { EXPECT_EQ(ReadWholeFile(path).view(), content); }), "no error");
}

TEST(ReadWholeFilePosixTest, FifoWithoutWriterReadsAsEmptyWithoutWaiting) {
  const TTempFolder folder;
  ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
  EXPECT_EQ(ReadWholeFile(folder / "fifo").view(), "");
}

TEST(ReadWholeFilePosixTest, EndlessDeviceIsRefused) {
  EXPECT_EQ(FileErrorOf([] { ReadWholeFile("/dev/zero"); }),
            "Unable to open file \"/dev/zero\": The input does not end within 256 MiB");
}

// Run in a child process: reads a pipe of 1000 bytes while the process may map only 128 MiB
// more than it has, well under the most a pipe may hold; exits with 0 when it got them. Unused
// under AddressSanitizer, which reserves more address space than the limit allows.
[[noreturn, maybe_unused]] void ReadShortPipeUnderAddressSpaceLimit() {
  int ends[2];
  if (::pipe(ends) != 0) std::_Exit(3);
  const std::string bytes(1000, 'x');
  if (::write(ends[1], bytes.data(), bytes.size()) != 1000) std::_Exit(3);
  ::close(ends[1]);
  std::ifstream status("/proc/self/status");
  rlim_t mapped = 0;
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmSize:")) mapped = std::stoull(line.substr(7)) * 1024;
  }
  const rlimit limit{mapped + (rlim_t{128} << 20), RLIM_INFINITY};
  if (mapped == 0 || ::setrlimit(RLIMIT_AS, &limit) != 0) std::_Exit(3);
  std::_Exit(ReadWholeFile("/dev/fd/" + std::to_string(ends[0])).view() == bytes ? 0 : 1);
}

// A pipe's bytes are read into a buffer that grows as they come: a short input needs little
// memory, not the whole room a pipe may fill.
TEST(ReadWholeFilePosixTest, ShortPipeReadsUnderATightAddressSpaceLimit) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit here allows";
#else
  EXPECT_EXIT(ReadShortPipeUnderAddressSpaceLimit(), testing::ExitedWithCode(0), "");
#endif
}

// How many bytes this process has read so far (/proc/self/io), or none.
std::optional<std::uint64_t> BytesReadSoFar() {
  std::ifstream io("/proc/self/io");
  for (std::string line; std::getline(io, line);) {
    if (line.starts_with("rchar: ")) return std::stoull(line.substr(7));
  }
  return std::nullopt;
}

// Another program overwrites the file's first byte, keeping its size, once a quarter of it has
// been read: only the file's times show that change (read_input_test shows a size that changes).
// The load either ends before the change (the whole file) or reports the change; it never
// crashes or passes off a mix as the file. Repeated until the change has come in time, which
// takes one run as a rule.
TEST(ReadWholeFilePosixTest, FileOverwrittenWhileLoadingGivesTheOpenFailure) {
  if (!BytesReadSoFar()) GTEST_SKIP() << "/proc/self/io is not available";
  const TTempFolder folder;
  const std::string path = folder / "survey.idx";
  constexpr off_t Size = off_t{128} << 20;
  const std::string expected =
      "Unable to open file \"" + path + "\": The file changed while it was read";
  bool reported = false;
  for (int attempt = 0; attempt < 20 && !reported; ++attempt) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "DATABASE\n", 9), 9);
    ASSERT_EQ(::ftruncate(fd, Size), 0);
    std::atomic<bool> loaded = false;
    const std::uint64_t start = *BytesReadSoFar();
    std::thread other([&] {
      while (!loaded && *BytesReadSoFar() < start + Size / 4) {
      }
      if (!loaded) {
        EXPECT_EQ(::pwrite(fd, "X", 1, 0), 1);
      }
    });
    std::string error = "no error";
    try {
      const auto lines = LoadFileLines(path, CodePage1251);
      EXPECT_EQ(lines->size(), 2u);  // DATABASE and a line of zero bytes
    } catch (const TFileError& failure) {
      error = failure.what();
    }
    loaded = true;
    other.join();
    ::close(fd);
    if (error != "no error") {
      EXPECT_EQ(error, expected);
      reported = true;
    }
  }
  EXPECT_TRUE(reported) << "the change never came before the end of the load";
}

// ext4 with 128-byte inodes keeps whole seconds, so a change of the same size within the second
// of the file's last change leaves its stamp as it was. The read must then give one version of
// the file whole, or the open failure, never the first rows of one and the last of the other.
TEST(ReadWholeFilePosixTest, SameSizeChangeWithinTheTimestampsGranularityIsSeen) {
  if (!BytesReadSoFar()) GTEST_SKIP() << "/proc/self/io is not available";
  const TTempFolder folder;
  const TLoopMount ext4(folder.path(), "mkfs.ext4 -q -F -I 128", "ext4", 160);
  if (ext4.skipReason) GTEST_SKIP() << *ext4.skipReason;
  const std::string path = testing_support::Utf8Of(ext4.path() / "survey.idx");
  constexpr std::size_t Size = std::size_t{64} << 20;
  const std::string oldBytes(Size, 'a');
  std::string newBytes = oldBytes;
  newBytes.replace(0, 8, "bbbbbbbb");
  newBytes.replace(Size - 8, 8, "bbbbbbbb");
  bool reported = false;
  for (int attempt = 0; attempt < 8 && !reported; ++attempt) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, oldBytes.data(), Size), static_cast<ssize_t>(Size));
    std::atomic<bool> loaded = false;
    const std::uint64_t start = *BytesReadSoFar();
    std::thread other([&] {
      while (!loaded && *BytesReadSoFar() < start + Size / 8)
        std::this_thread::yield();
      if (!loaded) {
        EXPECT_EQ(::pwrite(fd, "bbbbbbbb", 8, 0), 8);
        EXPECT_EQ(::pwrite(fd, "bbbbbbbb", 8, Size - 8), 8);
      }
    });
    std::string error = "no error";
    bool whole = true;
    try {
      const TFileBytes read = ReadWholeFile(path);
      whole = read.view() == oldBytes || read.view() == newBytes;
    } catch (const TFileError& failure) {
      error = failure.what();
    }
    loaded = true;
    other.join();
    ::close(fd);
    ASSERT_TRUE(whole) << "two versions of the file were mixed";
    if (error != "no error") {
      EXPECT_EQ(error, "Unable to open file \"" + path + "\": The file changed while it was read");
      reported = true;
    }
  }
  EXPECT_TRUE(reported) << "the change never came before the end of the read";
}

}  // namespace
}  // namespace trevalo
