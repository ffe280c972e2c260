// Writing a whole file on POSIX systems: what a replaced file keeps, the paths that are written
// through or in place, and the failures and signals that must leave the target as it was.
#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <pwd.h>
#include <sched.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/file_io.h"
#include "platform/folder_syncs.h"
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
  return status.st_mode & 07777;
}

struct stat StatusOf(const std::string& path) {
  struct stat status {};
  ::stat(path.c_str(), &status);
  return status;
}

const passwd& Nobody() {
  static const passwd* const nobody = ::getpwnam("nobody");
  return *nobody;
}

// Root passes over permissions, so whatever another user meets is tried as "nobody".
#define SKIP_UNLESS_ROOT()                                 \
  if (::geteuid() != 0 || ::getpwnam("nobody") == nullptr) \
  GTEST_SKIP() << "acting as another user (nobody) needs root and that user"

// In a child process: becomes the user `uid` of the group `gid` alone, runs `action` and exits
// with 0 when it returned true.
[[noreturn]] void AsUser(uid_t uid, gid_t gid, const std::function<bool()>& action) {
  if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) std::_Exit(3);
  std::_Exit(action() ? 0 : 1);
}

[[noreturn]] void AsNobody(const std::function<bool()>& action) {
  AsUser(Nobody().pw_uid, Nobody().pw_gid, action);
}

// Runs setfacl with `arguments` (paths in single quotes); false when it fails or is missing.
bool SetFacl(const std::string& arguments) {
  return std::system(("setfacl " + arguments + " 2>/dev/null").c_str()) == 0;
}

// A folder the test process owns in which nobody may not create files, holding `name`, which
// nobody may write.
std::string FileNobodyMayOnlyWrite(const TTempFolder& folder, const std::string& name,
                                   const std::string& bytes) {
  std::filesystem::create_directory(folder / "closed");
  const std::string path = folder / ("closed/" + name);
  WriteBytes(path, bytes);
  ::chown(path.c_str(), Nobody().pw_uid, Nobody().pw_gid);
  ::chmod((folder / "closed").c_str(), 0755);
  return path;
}

std::vector<std::string> NamesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  return names;
}

TEST(WriteWholeFilePosixTest, ReplacedFileKeepsItsPermissionsAndANewOneFollowsTheUmask) {
  const TTempFolder folder;
  WriteBytes(folder / "old.txt", "old");
  ::chmod((folder / "old.txt").c_str(), 0604);
  const mode_t previous = ::umask(027);
  WriteWholeFile(folder / "old.txt", "new");
  WriteWholeFile(folder / "new.txt", "new");
  ::umask(previous);
  EXPECT_EQ(ReadBytes(folder / "old.txt"), "new");
  EXPECT_EQ(PermissionsOf(folder / "old.txt"), 0604u);
  EXPECT_EQ(PermissionsOf(folder / "new.txt"), 0640u);
}

// The folders renamed into are gathered once each, however their paths are spelled; only the
// thread's first TFolderSyncs gathers, and none is left active once it has ended.
TEST(WriteWholeFilePosixTest, FolderSyncsGatherEachFolderOnce) {
  const TTempFolder folder;
  std::filesystem::create_directory(folder / "a");
  std::filesystem::create_directory(folder / "b");
  std::filesystem::create_directory_symlink(folder / "a", folder / "link");
  {
    const TFolderSyncs syncs;
    const TFolderSyncs inner;
    WriteWholeFile(folder / "a/1.txt", "1");
    WriteWholeFile(folder / "a/1.txt", "2");
    WriteWholeFile(folder / "link/3.txt", "3");
    WriteWholeFile(folder / "b/4.txt", "4");
    EXPECT_EQ(syncs.pending(), 2u);
    EXPECT_EQ(inner.pending(), 0u);
  }
  EXPECT_EQ(ReadBytes(folder / "a/1.txt"), "2");
  EXPECT_EQ(ReadBytes(folder / "a/3.txt"), "3");
  EXPECT_EQ(ReadBytes(folder / "b/4.txt"), "4");
  const TFolderSyncs later;
  WriteWholeFile(folder / "b/4.txt", "5");
  EXPECT_EQ(later.pending(), 1u);
}

TEST(WriteWholeFilePosixTest, SymbolicLinkIsFollowedAndStays) {
  const TTempFolder folder;
  std::filesystem::create_directory(folder / "data");
  WriteBytes(folder / "data/real.txt", "old");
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
  WriteWholeFile(path, "through");
  char buffer[16] = {};
  const ssize_t n = ::read(reader, buffer, sizeof buffer);
  ::close(reader);
  EXPECT_EQ(std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0), "through");
  EXPECT_TRUE(std::filesystem::is_fifo(path));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"pipe"});
}

// A path that names one of the process's own descriptors stands for that descriptor, as a
// shell's redirection set it up: the file behind it keeps what it had before (">>" appends, and
// a script writes around the save), and is not replaced by a new file.
TEST(WriteWholeFilePosixTest, OwnDescriptorIsWrittenThroughAtItsPosition) {
  const TTempFolder folder;
  const std::string log = folder / "log.csv";
  WriteBytes(log, "previous\n");
  const int appending = ::open(log.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  const std::string out = folder / "out.csv";
  const int positioned = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  ASSERT_GE(appending, 0);
  ASSERT_GE(positioned, 0);
  const ino_t logInode = StatusOf(log).st_ino;
  ASSERT_EQ(::write(positioned, "HEAD\n", 5), 5);

  WriteWholeFile("/dev/fd/" + std::to_string(appending), "list\r\n");
  WriteWholeFile("/proc/self/fd/" + std::to_string(positioned), "list\r\n");
  std::filesystem::create_symlink("/dev/fd/" + std::to_string(positioned), folder / "link");
  WriteWholeFile(folder / "link", "more\r\n");
  ASSERT_EQ(::write(positioned, "TAIL\n", 5), 5);
  ::close(appending);
  ::close(positioned);

  EXPECT_EQ(ReadBytes(log), "previous\nlist\r\n");
  EXPECT_EQ(StatusOf(log).st_ino, logInode) << "the file was replaced";
  EXPECT_EQ(ReadBytes(out), "HEAD\nlist\r\nmore\r\nTAIL\n");
  EXPECT_EQ(folder.Names().size(), 3u);
}

// Opening a FIFO for writing waits for a reader; a save must not wait for one forever.
TEST(WriteWholeFilePosixTest, FifoWithoutReaderIsRefusedAtOnce) {
  const TTempFolder folder;
  const std::string path = folder / "pipe";
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  EXPECT_EXIT(
      {
        ::alarm(20);  // a save that waits ends here, failing the test instead of hanging it
        std::_Exit(FileErrorOf([&] { WriteWholeFile(path, "x"); }) ==
                           "Unable to create file \"" + path + "\": No such device or address"
                       ? 0
                       : 1);
      },
      testing::ExitedWithCode(0), "");
  EXPECT_TRUE(std::filesystem::is_fifo(path));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"pipe"});
}

// Run in a child process: the window's signal set-up, or SIGXFSZ ignored, then a replacement of
// `path` by more than a 1000-byte file-size limit allows; exits with 0 when that failed with the
// write error and, under the window's set-up, SIGPIPE is still ignored.
[[noreturn]] void ReplaceUnderSizeLimit(const std::string& path, bool windowsSignalSetUp) {
  if (windowsSignalSetUp) {
    ::signal(SIGXFSZ, SIG_DFL);
    ::signal(SIGPIPE, SIG_DFL);
    IgnoreWriteFailureSignals();
  } else {
    ::signal(SIGXFSZ, SIG_IGN);
  }
  const rlimit limit{1000, 1000};
  ::setrlimit(RLIMIT_FSIZE, &limit);
  const std::string text = FileErrorOf([&] { WriteWholeFile(path, std::string(100'000, 'x')); });
  const bool pipeIgnored = ::signal(SIGPIPE, SIG_DFL) == SIG_IGN;
  std::_Exit(text == "Stream write error" && (pipeIgnored || !windowsSignalSetUp) ? 0 : 1);
}

// A write failing part-way leaves the target as it was; with the window's signal set-up a
// file-size limit fails the save instead of ending the program.
TEST(WriteWholeFilePosixTest, WriteFailingUnderASizeLimitLeavesTheTargetAsItWas) {
  for (const bool windowsSignalSetUp : {false, true}) {
    SCOPED_TRACE(windowsSignalSetUp ? "the window's signal set-up" : "SIGXFSZ ignored");
    const TTempFolder folder;
    const std::string path = folder / "survey.txt";
    WriteBytes(path, "old content");
    EXPECT_EXIT(ReplaceUnderSizeLimit(path, windowsSignalSetUp), testing::ExitedWithCode(0), "");
    EXPECT_EQ(ReadBytes(path), "old content");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"survey.txt"});
  }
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
  EXPECT_EQ(StatusOf(path).st_uid, Nobody().pw_uid);
  EXPECT_EQ(StatusOf(path).st_gid, Nobody().pw_gid);
  EXPECT_EQ(PermissionsOf(path), 0640u);
}

TEST(WriteWholeFilePosixTest, FileInAFolderThatRefusesNewFilesIsOverwrittenInPlace) {
  SKIP_UNLESS_ROOT();
  const TTempFolder folder;
  const std::string path = FileNobodyMayOnlyWrite(folder, "t.txt", "a longer old content\r\n");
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
                return FileErrorOf([&] { WriteWholeFile(path, std::string(100'000, 'x')); }) ==
                       "Stream write error";
              }),
              testing::ExitedWithCode(0), "");
  EXPECT_EQ(ReadBytes(path), "old content\r\n");
}

// Another program's lock delays an in-place save by a few seconds at most: released in time, the
// save goes on; kept, the save fails with its reason and the file stays as it was. Either way
// the save never hangs the window.
TEST(WriteWholeFilePosixTest, InPlaceSaveTriesTheLockOfAnotherForAFewSecondsOnly) {
  SKIP_UNLESS_ROOT();
  const TTempFolder folder;
  const std::string path = FileNobodyMayOnlyWrite(folder, "t.txt", "old content\r\n");
  for (const bool released : {true, false}) {
    WriteBytes(path, "old content\r\n");
    const int held = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_SH), 0);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(held);  // the lock belongs to the open file, which the child would share
      ::alarm(20);    // a save that hangs ends here, failing the test instead of hanging it
      AsNobody([&] {
        const std::string error = FileErrorOf([&] { WriteWholeFile(path, "new\r\n"); });
        return error == (released ? "no error"
                                  : "Unable to create file \"" + path +
                                        "\": The file is in use by another program");
      });
    }
    if (released) {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      ::close(held);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start);
    if (!released) ::close(held);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "released: " << released;
    EXPECT_EQ(ReadBytes(path), released ? "new\r\n" : "old content\r\n") << released;
    EXPECT_LT(seconds.count(), 10.0) << "released: " << released;
  }
}

TEST(WriteWholeFilePosixTest, StickyFolderThatRefusesTheRenameIsWrittenInPlace) {
  SKIP_UNLESS_ROOT();
  const TTempFolder folder;
  std::filesystem::create_directory(folder / "shared");
  ::chmod((folder / "shared").c_str(), 01777);
  const std::string path = folder / "shared/t.txt";
  WriteBytes(path, "old content\r\n");
  ::chmod(path.c_str(), 0666);
  EXPECT_EXIT(AsNobody([&] {
                WriteWholeFile(path, "new\r\n");
                return true;
              }),
              testing::ExitedWithCode(0), "");
  EXPECT_EQ(ReadBytes(path), "new\r\n");
  EXPECT_EQ(StatusOf(path).st_uid, 0u);
  EXPECT_EQ(NamesIn(folder / "shared"), std::vector<std::string>{"t.txt"});
}

TEST(WriteWholeFilePosixTest, LinkPlantedInASharedStickyFolderIsNotFollowed) {
  SKIP_UNLESS_ROOT();
  if (ReadBytes("/proc/sys/fs/protected_symlinks").rfind("1", 0) != 0)
    GTEST_SKIP() << "the system's protection of links in sticky folders is off "
                    "(fs.protected_symlinks = 0)";
  const TTempFolder folder;
  std::filesystem::create_directory(folder / "shared");
  ::chmod((folder / "shared").c_str(), 01777);
  WriteBytes(folder / "precious.txt", "precious");
  const std::string link = folder / "shared/out.txt";
  std::filesystem::create_symlink(folder / "precious.txt", link);
  ASSERT_EQ(::lchown(link.c_str(), Nobody().pw_uid, Nobody().pw_gid), 0);

  EXPECT_EQ(FileErrorOf([&] { WriteWholeFile(link, "new"); }),
            "Unable to create file \"" + link + "\": Permission denied");
  EXPECT_EQ(ReadBytes(folder / "precious.txt"), "precious");
}

int gSignalToSend = 0;

// Run in a child process: the converter's signal handling, then `signal` while a save is
// writing its temporary file (sent when the write goes past a file-size limit).
[[noreturn]] void InterruptSave(const std::string& path, int signal) {
  RemoveTemporaryFileOnSignals();
  gSignalToSend = signal;
  ::signal(SIGXFSZ, [](int) { ::raise(gSignalToSend); });
  const rlimit limit{1000, 1000};
  ::setrlimit(RLIMIT_FSIZE, &limit);
  WriteWholeFile(path, std::string(100'000, 'x'));
  std::_Exit(1);
}

// Neither the temporary file nor a file that the save made through a dangling link outlasts a
// signal that ends the save: the old file is as it was, and a link still leads nowhere.
TEST(WriteWholeFilePosixTest, InterruptedSaveLeavesNoFileOfItsOwn) {
  // SIGQUIT would leave a core file; none is wanted here.
  const rlimit noCore{0, 0};
  ::setrlimit(RLIMIT_CORE, &noCore);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    const TTempFolder folder;
    const std::string path = folder / "survey.txt";
    WriteBytes(path, "old content");
    const std::string link = folder / "out.txt";
    std::filesystem::create_symlink("real.txt", link);
    EXPECT_EXIT(InterruptSave(path, signal), testing::KilledBySignal(signal), "");
    EXPECT_EXIT(InterruptSave(link, signal), testing::KilledBySignal(signal), "");
    EXPECT_EQ(ReadBytes(path), "old content");
    std::vector<std::string> names = folder.Names();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"out.txt", "survey.txt"})) << strsignal(signal);
  }
}

// Sets or clears the append-only flag (chattr +a) of a folder while it lives.
class TAppendOnlyFolder {
 public:
  explicit TAppendOnlyFolder(const std::string& path)
      : fd_(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    int flags = 0;
    set_ = fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0 &&
           (flags |= FS_APPEND_FL, ::ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0);
  }
  TAppendOnlyFolder(const TAppendOnlyFolder&) = delete;
  TAppendOnlyFolder& operator=(const TAppendOnlyFolder&) = delete;
  ~TAppendOnlyFolder() {
    int flags = 0;
    if (set_ && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
      flags &= ~FS_APPEND_FL;
      ::ioctl(fd_, FS_IOC_SETFLAGS, &flags);
    }
    if (fd_ >= 0) ::close(fd_);
  }
  bool set() const { return set_; }

 private:
  int fd_;
  bool set_ = false;
};

// An append-only folder lets a file be made but never removed or renamed: an existing file is
// saved in place, a new one refused, and neither leaves a temporary file behind.
TEST(WriteWholeFilePosixTest, AppendOnlyFolderGetsNoTemporaryFile) {
  const TTempFolder folder;
  std::filesystem::create_directory(folder / "log");
  const std::string existing = folder / "log/t.txt";
  WriteBytes(existing, "old content\r\n");
  const TAppendOnlyFolder appendOnly(folder / "log");
  if (!appendOnly.set())
    GTEST_SKIP() << "the append-only flag needs root and a file system that keeps it";
  WriteWholeFile(existing, "new\r\n");
  const std::string added = folder / "log/new.txt";
  const std::string refusal = FileErrorOf([&] { WriteWholeFile(added, "new\r\n"); });
  const std::vector<std::string> names = NamesIn(folder / "log");
  EXPECT_EQ(ReadBytes(existing), "new\r\n");
  EXPECT_EQ(refusal, "Unable to create file \"" + added + "\": Operation not permitted");
  EXPECT_EQ(names, std::vector<std::string>{"t.txt"});
}

// A single file bind-mounted over the target (as in a container) cannot be renamed over: it is
// written in place, and the file behind the mount gets the bytes.
TEST(WriteWholeFilePosixTest, BindMountedTargetIsWrittenInPlace) {
  SKIP_UNLESS_ROOT();
  const TTempFolder folder;
  const std::string source = folder / "host.txt";
  const std::string target = folder / "container.txt";
  WriteBytes(source, "old content\r\n");
  WriteBytes(target, "");
  EXPECT_EXIT(
      {
        // A mount of the child's own, gone with it.
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount(source.c_str(), target.c_str(), nullptr, MS_BIND, nullptr) != 0)
          std::_Exit(3);
        WriteWholeFile(target, "new\r\n");
        std::_Exit(0);
      },
      testing::ExitedWithCode(0), "");
  EXPECT_EQ(ReadBytes(source), "new\r\n");
  EXPECT_EQ(ReadBytes(target), "");
  EXPECT_EQ(folder.Names().size(), 2u);
}

// The extended attribute `name` of the file, or none.
std::optional<std::string> AttributeOf(const std::string& path, const char* name) {
  std::string value(256, '\0');
  const ssize_t size = ::getxattr(path.c_str(), name, value.data(), value.size());
  if (size < 0) return std::nullopt;
  value.resize(static_cast<std::size_t>(size));
  return value;
}

// A POSIX ACL as the system stores it: version 2, then (tag, permissions, id) entries in order.
std::string AclBytes(std::initializer_list<std::array<std::uint32_t, 3>> entries) {
  std::string bytes;
  const auto put = [&](std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
      bytes += static_cast<char>(value >> (8 * i) & 0xFF);
  };
  put(2, 4);
  for (const auto& [tag, permissions, id] : entries) {
    put(tag, 2);
    put(permissions, 2);
    put(id, 4);
  }
  return bytes;
}

// A named user's ACL entry and a user.* attribute stay with the replaced file: nobody may still
// read it, and the owning group gains nothing through the ACL's mask.
TEST(WriteWholeFilePosixTest, ReplacedFileKeepsItsAclAndExtendedAttributes) {
  const TTempFolder folder;
  const std::string path = folder / "s.txt";
  WriteBytes(path, "OLD\r\n");
  ::chmod(path.c_str(), 0640);
  constexpr std::uint32_t UserObj = 0x01, User = 0x02, GroupObj = 0x04, Mask = 0x10, Other = 0x20;
  const std::uint32_t nobody = ::getpwnam("nobody") ? Nobody().pw_uid : 65534;
  const std::string acl = AclBytes(
      {{UserObj, 6, ~0u}, {User, 6, nobody}, {GroupObj, 4, ~0u}, {Mask, 6, ~0u}, {Other, 0, ~0u}});
  if (::setxattr(path.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0 ||
      ::setxattr(path.c_str(), "user.note", "k", 1, 0) != 0)
    GTEST_SKIP() << "this file system keeps no ACL or user.* attributes";
  WriteWholeFile(path, "NEW\r\n");
  EXPECT_EQ(ReadBytes(path), "NEW\r\n");
  EXPECT_EQ(AttributeOf(path, "system.posix_acl_access"), acl);
  EXPECT_EQ(AttributeOf(path, "user.note"), "k");
  EXPECT_EQ(PermissionsOf(path), 0660u) << "the group's bits show the ACL's mask";
  if (::geteuid() == 0 && ::getpwnam("nobody")) {
    ::chmod(folder.path().c_str(), 0755);
    EXPECT_EXIT(AsNobody([&] { return ReadBytes(path) == "NEW\r\n"; }), testing::ExitedWithCode(0),
                "");
  }
}

// A file made in a folder with a default ACL inherits it. One that replaces a file without an
// ACL must not: the named user could not read the old file and cannot read the new one.
TEST(WriteWholeFilePosixTest, ReplacedFileTakesNoAclFromTheFoldersDefault) {
  const TTempFolder folder;
  std::filesystem::create_directory(folder / "da");
  const std::string path = folder / "da/t.txt";
  WriteBytes(path, "old\r\n");
  ::chmod(path.c_str(), 0640);
  if (!SetFacl("-d -m u:7777:rw '" + folder / "da" + "'"))
    GTEST_SKIP() << "setfacl is missing or this file system keeps no ACL";
  WriteWholeFile(path, "new\r\n");
  EXPECT_EQ(ReadBytes(path), "new\r\n");
  EXPECT_EQ(AttributeOf(path, "system.posix_acl_access"), std::nullopt);
  EXPECT_EQ(PermissionsOf(path), 0640u);
  if (::geteuid() == 0) {
    ::chmod(folder.path().c_str(), 0755);
    EXPECT_EXIT(AsUser(7777, 7777, [&] { return ::open(path.c_str(), O_RDONLY) < 0; }),
                testing::ExitedWithCode(0), "")
        << "the user of the folder's default ACL can read the file";
  }
}

}  // namespace
}  // namespace trevalo
