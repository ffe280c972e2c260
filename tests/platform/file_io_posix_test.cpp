/*
 * Exercises whole-file reading, loading and replacing on POSIX systems against real files, pipes,
 * devices and /proc. Steps that change the user, lower a limit or end in a signal run in a child
 * process, whose exit status carries the verdict, and the parent then inspects what is left on
 * disk. Tests that need a second user skip unless run by root. The load test instead races a
 * thread of its own process against the reader.
 */
#ifndef _WIN32

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/file_io.h"
#include "platform/load_file.h"
#include "tests/support/file_bytes.h"
#include "tests/support/file_error_of.h"

namespace trevalo {
namespace {

using testing_support::FileErrorOf;
using testing_support::ReadBytes;
using testing_support::TTempFolder;
using testing_support::WriteBytes;

mode_t PermissionsOf(const std::string& path) {
  struct stat status {};
  ::stat(path.c_str(), &status);
  // The mask drops the file type and keeps the set-id and sticky bits. stat follows links, so for
  // a link these are the permissions of its target.
  return status.st_mode & 07777;
}

struct stat StatusOf(const std::string& path) {
  struct stat status {};
  ::stat(path.c_str(), &status);
  return status;
}

const passwd& Nobody() {
  // Looked up once and dereferenced unchecked, so the user must exist: callers get here only after
  // SKIP_UNLESS_ROOT.
  static const passwd* const nobody = ::getpwnam("nobody");
  return *nobody;
}

// Root passes over permissions, so whatever another user meets is tried as "nobody".
#define SKIP_UNLESS_ROOT()                                 \
  if (::geteuid() != 0 || ::getpwnam("nobody") == nullptr) \
  GTEST_SKIP() << "acting as another user (nobody) needs root and that user"

// In a child process: becomes nobody, runs `action` and exits with 0 when it returned true.
[[noreturn]] void AsNobody(const std::function<bool()>& action) {
  // Groups go first and the user last, because after setuid the process is no longer root and may
  // not change its groups. Status 3 tells a failed switch from an action that returned false,
  // which gives 1.
  if (::setgroups(0, nullptr) != 0 || ::setgid(Nobody().pw_gid) != 0 ||
      ::setuid(Nobody().pw_uid) != 0)
    std::_Exit(3);
  std::_Exit(action() ? 0 : 1);
}

// A folder the test process owns in which nobody may not create files, holding `name`, which
// nobody may write.
std::string FileNobodyMayOnlyWrite(const TTempFolder& folder, const std::string& name,
                                   const std::string& bytes) {
  // The folder stays root's with mode 0755: nobody can pass through it to the file but can neither
  // create a temporary file beside it nor rename one over it.
  std::filesystem::create_directory(folder / "closed");
  const std::string path = folder / ("closed/" + name);
  WriteBytes(path, bytes);
  ::chown(path.c_str(), Nobody().pw_uid, Nobody().pw_gid);
  ::chmod((folder / "closed").c_str(), 0755);
  return path;
}

// The order of a directory listing is unspecified, so comparing the result with a list is sound
// only for a single name, as the callers here do.
std::vector<std::string> NamesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  return names;
}

TEST(ReadWholeFilePosixTest, ReadsPastASizeOfZero) {
  // Files of /proc report a size of 0 but have content.
  EXPECT_NE(ReadWholeFile("/proc/self/status").view().find("Name:"), std::string::npos);
  EXPECT_EQ(ReadWholeFile("/dev/null").view(), "");
}

TEST(ReadWholeFilePosixTest, FifoWithoutWriterReadsAsEmptyWithoutWaiting) {
  const TTempFolder folder;
  ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
  // A plain blocking open of a pipe for reading waits for a writer, and none ever comes here, so a
  // reader that waited would hang the test.
  EXPECT_EQ(ReadWholeFile(folder / "fifo").view(), "");
}

TEST(ReadWholeFilePosixTest, EndlessDeviceIsRefused) {
  EXPECT_EQ(FileErrorOf([] { ReadWholeFile("/dev/zero"); }),
            "Unable to open file \"/dev/zero\": The input does not end within 256 MiB");
}

// How many bytes this process has read so far (/proc/self/io), or none.
std::optional<std::uint64_t> BytesReadSoFar() {
  std::ifstream io("/proc/self/io");
  for (std::string line; std::getline(io, line);) {
    // "rchar: " is 7 characters long, so the number starts at place 7. The counter covers the
    // whole process, other threads and the reads of /proc/self/io itself included, so it marks
    // progress only roughly.
    if (line.starts_with("rchar: ")) return std::stoull(line.substr(7));
  }
  return std::nullopt;
}

struct ChangeCase {
  const char* name;
  // A plain function pointer, so the cases must be lambdas without captures. It gets a descriptor
  // open for reading and writing and the file's size before the change.
  void (*change)(int fd, off_t size);
};

void PrintTo(const ChangeCase& c, std::ostream* os) {
  *os << c.name;
}

class ChangeWhileLoadingTest : public testing::TestWithParam<ChangeCase> {};

// Another program changes the file once a quarter of it has been read. The load either ends
// before the change (the whole file) or reports the change; it never crashes or passes off a
// mix as the file. Repeated until the change has come in time, which takes one run as a rule.
TEST_P(ChangeWhileLoadingTest, GivesTheOpenFailure) {
  // The later calls dereference the result without a check and rely on this one.
  if (!BytesReadSoFar()) GTEST_SKIP() << "/proc/self/io is not available";
  const TTempFolder folder;
  const std::string path = folder / "survey.idx";
  constexpr off_t Size = off_t{128} << 20;
  const std::string expected =
      "Unable to open file \"" + path + "\": The file changed while it was read";
  bool reported = false;
  for (int attempt = 0; attempt < 20 && !reported; ++attempt) {
    // O_TRUNC makes each attempt start from an empty file, so nothing of an earlier attempt's
    // change remains.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "DATABASE\n", 9), 9);
    // Extends the 9 bytes to 128 MiB with zeros without writing them. They contain no line break,
    // hence the two lines expected of an undisturbed load.
    ASSERT_EQ(::ftruncate(fd, Size), 0);
    std::atomic<bool> loaded = false;
    // The counter runs from the start of the process, so the quarter is measured from here: the
    // change is due at start + 32 MiB.
    const std::uint64_t start = *BytesReadSoFar();
    std::thread other([&] {
      // `loaded` ends the wait when the load finishes first. The change is then skipped, and the
      // attempt counts as neither success nor failure.
      while (!loaded && *BytesReadSoFar() < start + Size / 4) {
      }
      if (!loaded) GetParam().change(fd, Size);
    });
    std::string error = "no error";
    try {
      const auto lines = LoadFileLines(path, CodePage1251);
      EXPECT_EQ(lines->size(), 2u);  // DATABASE and a line of zero bytes
    } catch (const TFileError& failure) {
      error = failure.what();
    }
    // Set before the join, so that the waiting thread can stop. The join comes before the close
    // because the change still uses the descriptor.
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

// Truncated halves the file and Appended adds one byte, but Overwritten leaves the length as it
// was, so a check of the size alone would miss it.
INSTANTIATE_TEST_SUITE_P(
    Changes, ChangeWhileLoadingTest,
    testing::Values(
        ChangeCase{"Truncated",
                   [](int fd, off_t size) { ASSERT_EQ(::ftruncate(fd, size / 2), 0); }},
        ChangeCase{"Appended",
                   [](int fd, off_t size) { ASSERT_EQ(::pwrite(fd, "x", 1, size), 1); }},
        ChangeCase{"Overwritten", [](int fd, off_t) { ASSERT_EQ(::pwrite(fd, "X", 1, 0), 1); }}),
    [](const testing::TestParamInfo<ChangeCase>& info) { return info.param.name; });

TEST(WriteWholeFilePosixTest, ReplacedFileKeepsItsPermissionsAndANewOneFollowsTheUmask) {
  const TTempFolder folder;
  WriteBytes(folder / "old.txt", "old");
  ::chmod((folder / "old.txt").c_str(), 0604);
  // The umask tells the two files apart: 0604 passed through 027 would become 0600, so the old
  // file must get its mode back explicitly, while a new one gets 0666 less 027, which is 0640. It
  // is process-wide and is therefore restored before the checks.
  const mode_t previous = ::umask(027);
  WriteWholeFile(folder / "old.txt", "new");
  WriteWholeFile(folder / "new.txt", "new");
  ::umask(previous);
  EXPECT_EQ(ReadBytes(folder / "old.txt"), "new");
  EXPECT_EQ(PermissionsOf(folder / "old.txt"), 0604u);
  EXPECT_EQ(PermissionsOf(folder / "new.txt"), 0640u);
}

TEST(WriteWholeFilePosixTest, SymbolicLinkIsFollowedAndStays) {
  const TTempFolder folder;
  std::filesystem::create_directory(folder / "data");
  WriteBytes(folder / "data/real.txt", "old");
  // Both links have relative targets, which count from the folder holding the link and not from
  // the working directory: data/dangling.txt leads to data/absent.txt, which the save has to
  // create.
  std::filesystem::create_symlink("data/real.txt", folder / "link.txt");
  std::filesystem::create_symlink("absent.txt", folder / "data/dangling.txt");

  WriteWholeFile(folder / "link.txt", "new");
  WriteWholeFile(folder / "data/dangling.txt", "made");

  EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.txt"));
  EXPECT_EQ(ReadBytes(folder / "data/real.txt"), "new");
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "data/dangling.txt"));
  EXPECT_EQ(ReadBytes(folder / "data/absent.txt"), "made");
}

TEST(WriteWholeFilePosixTest, PipeIsWrittenDirectlyNotReplaced) {
  const TTempFolder folder;
  const std::string path = folder / "pipe";
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  // A reader must hold the pipe open, or opening it for writing would wait.
  const int reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  // The 7 bytes fit into the pipe's buffer, so the write can finish before anything is read, and
  // they stay there because the reader is still open.
  WriteWholeFile(path, "through");
  char buffer[16] = {};
  const ssize_t n = ::read(reader, buffer, sizeof buffer);
  ::close(reader);
  // A failed read returns -1, which would turn into a huge length; it becomes an empty string and
  // a plain mismatch instead.
  EXPECT_EQ(std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0), "through");
  EXPECT_TRUE(std::filesystem::is_fifo(path));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"pipe"});
}

// Run in a child process: lets it write no more than 1000 bytes to any file, replaces `path`
// with more, and exits with 0 when that failed with the write error.
[[noreturn]] void ReplaceUnderSizeLimit(const std::string& path) {
  ::signal(SIGXFSZ, SIG_IGN);
  // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
  // process. The hard limit is lowered along with the soft one, which is why this belongs in a
  // child.
  const rlimit limit{1000, 1000};
  ::setrlimit(RLIMIT_FSIZE, &limit);
  const std::string text = FileErrorOf([&] { WriteWholeFile(path, std::string(100'000, 'x')); });
  std::exit(text == "Stream write error" ? 0 : 1);
}

TEST(WriteWholeFilePosixTest, WriteFailingPartWayLeavesTheTargetAsItWas) {
  const TTempFolder folder;
  const std::string path = folder / "survey.txt";
  WriteBytes(path, "old content");
  EXPECT_EXIT(ReplaceUnderSizeLimit(path), testing::ExitedWithCode(0), "");
  EXPECT_EQ(ReadBytes(path), "old content");
  // A single name means that the half-written temporary file is gone too.
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"survey.txt"});
}

TEST(WriteWholeFilePosixTest, ReplacedFileKeepsItsOwnerAndGroup) {
  SKIP_UNLESS_ROOT();
  const TTempFolder folder;
  const std::string path = folder / "theirs.txt";
  WriteBytes(path, "old");
  ::chown(path.c_str(), Nobody().pw_uid, Nobody().pw_gid);
  ::chmod(path.c_str(), 0640);
  WriteWholeFile(path, "new");
  EXPECT_EQ(ReadBytes(path), "new");
  // The save runs as root, and a file that root creates belongs to root, so these hold only if
  // owner and group are carried over to the replacement.
  EXPECT_EQ(StatusOf(path).st_uid, Nobody().pw_uid);
  EXPECT_EQ(StatusOf(path).st_gid, Nobody().pw_gid);
  EXPECT_EQ(PermissionsOf(path), 0640u);
}

TEST(WriteWholeFilePosixTest, FileInAFolderThatRefusesNewFilesIsOverwrittenInPlace) {
  SKIP_UNLESS_ROOT();
  const TTempFolder folder;
  // The old content is 22 bytes and the new one 5: without cutting the file, 17 old bytes would
  // remain behind the new text.
  const std::string path = FileNobodyMayOnlyWrite(folder, "t.txt", "a longer old content\r\n");
  // An unchanged inode number after the save proves that this very file was rewritten, not another
  // one renamed over it.
  const ino_t inode = StatusOf(path).st_ino;
  EXPECT_EXIT(AsNobody([&] {
                WriteWholeFile(path, "new\r\n");
                return true;
              }),
              testing::ExitedWithCode(0), "");
  EXPECT_EQ(ReadBytes(path), "new\r\n") << "cut to the new length";
  EXPECT_EQ(StatusOf(path).st_ino, inode);
  EXPECT_EQ(NamesIn(folder / "closed"), std::vector<std::string>{"t.txt"});
}

TEST(WriteWholeFilePosixTest, InPlaceSaveRefusedForItsSizeLeavesTheFileAsItWas) {
  SKIP_UNLESS_ROOT();
  const TTempFolder folder;
  const std::string path = FileNobodyMayOnlyWrite(folder, "t.txt", "old content\r\n");
  EXPECT_EXIT(AsNobody([&] {
                ::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{1000, 1000};
                ::setrlimit(RLIMIT_FSIZE, &limit);
                // In place there is no separate copy to fail on: cutting the file before the
                // failed write would lose the old content. The child checks that the error is
                // reported, the parent that the bytes survived.
                return FileErrorOf([&] { WriteWholeFile(path, std::string(100'000, 'x')); }) ==
                       "Stream write error";
              }),
              testing::ExitedWithCode(0), "");
  EXPECT_EQ(ReadBytes(path), "old content\r\n");
}

// True when /proc/locks shows a process waiting for a lock on the file with this inode.
bool SomeoneWaitsToLock(ino_t inode) {
  std::ifstream locks("/proc/locks");
  // /proc/locks names a file as major:minor:inode and marks a waiting request with "->". The colon
  // and the space keep inode 12 from matching 512 or 123.
  const std::string onInode = ":" + std::to_string(inode) + " ";
  for (std::string line; std::getline(locks, line);) {
    if (line.find("->") != std::string::npos && line.find(onInode) != std::string::npos)
      return true;
  }
  return false;
}

TEST(WriteWholeFilePosixTest, InPlaceSaveWaitsForTheLockOfAnother) {
  SKIP_UNLESS_ROOT();
  const TTempFolder folder;
  const std::string path = FileNobodyMayOnlyWrite(folder, "t.txt", "old content\r\n");
  const int held = ::open(path.c_str(), O_RDONLY);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(held);  // the lock belongs to the open file, which the child would share
    // Never returns, so the child does not run on into the parent's half of the test.
    AsNobody([&] {
      WriteWholeFile(path, "new\r\n");
      return true;
    });
  }
  bool waited = false;
  // Polls for up to 10 s (1000 times 10 ms) and stops at the first sight of a waiter. Only a seen
  // wait proves that the child reached the lock; a fixed sleep could end before it got there.
  for (int i = 0; i < 1000 && !(waited = SomeoneWaitsToLock(StatusOf(path).st_ino)); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(waited) << "the second save did not wait for the lock";
  // Read while the lock is still held: the child must not have cut or written the file before
  // getting it.
  EXPECT_EQ(ReadBytes(path), "old content\r\n");
  ::close(held);
  // The child closed its copy, so closing this one released the lock and lets the save go on.
  // Waiting for the child's end makes sure the file is read after the save.
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(ReadBytes(path), "new\r\n");
}

TEST(WriteWholeFilePosixTest, StickyFolderThatRefusesTheRenameIsWrittenInPlace) {
  SKIP_UNLESS_ROOT();
  const TTempFolder folder;
  std::filesystem::create_directory(folder / "shared");
  ::chmod((folder / "shared").c_str(), 01777);
  const std::string path = folder / "shared/t.txt";
  WriteBytes(path, "old content\r\n");
  ::chmod(path.c_str(), 0666);
  // In a sticky folder nobody may create files but may not rename one over a file of root's. The
  // temporary file can be made and the rename fails, which leaves writing into the old file, open
  // to others by its mode 0666.
  EXPECT_EXIT(AsNobody([&] {
                WriteWholeFile(path, "new\r\n");
                return true;
              }),
              testing::ExitedWithCode(0), "");
  EXPECT_EQ(ReadBytes(path), "new\r\n");
  // The owner is still root, so the file was not replaced by one of nobody's, and the single name
  // below shows that the temporary file was removed.
  EXPECT_EQ(StatusOf(path).st_uid, 0u);
  EXPECT_EQ(NamesIn(folder / "shared"), std::vector<std::string>{"t.txt"});
}

TEST(WriteWholeFilePosixTest, LinkPlantedInASharedStickyFolderIsNotFollowed) {
  SKIP_UNLESS_ROOT();
  // The file holds a digit and a line break, so only its start is compared. With 1 the kernel
  // refuses to follow a link in a sticky, world-writable folder unless the link's owner is the one
  // following it or the folder's owner.
  if (ReadBytes("/proc/sys/fs/protected_symlinks").rfind("1", 0) != 0)
    GTEST_SKIP() << "the system's protection of links in sticky folders is off "
                    "(fs.protected_symlinks = 0)";
  const TTempFolder folder;
  std::filesystem::create_directory(folder / "shared");
  ::chmod((folder / "shared").c_str(), 01777);
  WriteBytes(folder / "precious.txt", "precious");
  const std::string link = folder / "shared/out.txt";
  std::filesystem::create_symlink(folder / "precious.txt", link);
  // lchown changes the link itself, where chown would hand over precious.txt. With folder and
  // writer both root, a link of nobody's is what the kernel refuses.
  ASSERT_EQ(::lchown(link.c_str(), Nobody().pw_uid, Nobody().pw_gid), 0);

  EXPECT_EQ(FileErrorOf([&] { WriteWholeFile(link, "new"); }),
            "Unable to create file \"" + link + "\": Permission denied");
  EXPECT_EQ(ReadBytes(folder / "precious.txt"), "precious");
}

// A handler passed to signal() cannot capture anything, so the number reaches it through this
// global.
int gSignalToSend = 0;

// Run in a child process: the converter's signal handling, then `signal` while a save is
// writing its temporary file (sent when the write goes past a file-size limit).
[[noreturn]] void InterruptSave(const std::string& path, int signal) {
  // The handling must be in place before the limit is set, since the signal comes in the middle of
  // the save below.
  RemoveTemporaryFileOnSignals();
  gSignalToSend = signal;
  ::signal(SIGXFSZ, [](int) { ::raise(gSignalToSend); });
  const rlimit limit{1000, 1000};
  ::setrlimit(RLIMIT_FSIZE, &limit);
  // Writing past 1000 bytes raises SIGXFSZ, whose handler raises the chosen signal while the
  // temporary file exists. The line after it is reached only if the process survived, and its
  // status 1 then fails the test.
  WriteWholeFile(path, std::string(100'000, 'x'));
  std::_Exit(1);
}

TEST(WriteWholeFilePosixTest, InterruptedSaveLeavesNoTemporaryFile) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    const TTempFolder folder;
    const std::string path = folder / "survey.txt";
    WriteBytes(path, "old content");
    // The process must die of the signal itself, not exit with a status, so that whoever started
    // it can see that it was interrupted.
    EXPECT_EXIT(InterruptSave(path, signal), testing::KilledBySignal(signal), "");
    EXPECT_EQ(ReadBytes(path), "old content");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"survey.txt"}) << strsignal(signal);
  }
}

}  // namespace
}  // namespace trevalo

#endif
