#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "tests/support/file_bytes.h"

namespace trevalo {
namespace {

using testing_support::ReadBytes;
using testing_support::TTempFolder;
using testing_support::WriteBytes;

enum TOpenedAs { Opened, Refused, CouldNotBecomeTheUser };

// Another user: a user id and the one group it belongs to.
struct TUser {
  uid_t uid;
  gid_t gid;
};

TUser Nobody() {
  const passwd* const nobody = ::getpwnam("nobody");
  return {nobody->pw_uid, nobody->pw_gid};
}

// Whether `user` can open `path` for reading, tried in a child process.
TOpenedAs OpenedAs(TUser user, const std::string& path) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(user.gid) != 0 || ::setuid(user.uid) != 0)
      std::_Exit(CouldNotBecomeTheUser);
    std::_Exit(::open(path.c_str(), O_RDONLY | O_CLOEXEC) >= 0 ? Opened : Refused);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? static_cast<TOpenedAs>(WEXITSTATUS(status)) : CouldNotBecomeTheUser;
}

// What another user met in the folder of a save, looked at whenever the saving process entered
// or left a system call: between two of them nothing on the disk changes.
struct TSeenDuringSave {
  bool traced = false;
  int stopsWithTemporaryFile = 0;
  std::vector<std::string> opened;  // temporary files the user could open
};

// Saves `bytes` to `path` in a traced child process and, at each of its system calls, tries to
// open as `user` every file of `folder` but `path`.
TSeenDuringSave WatchSaveAs(TUser user, const std::filesystem::path& folder,
                            const std::string& path, const std::string& bytes) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) std::_Exit(4);
    ::raise(SIGSTOP);
    WriteWholeFile(path, bytes);
    std::_Exit(0);
  }
  TSeenDuringSave seen;
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFSTOPPED(status)) return seen;
  seen.traced = true;
  ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
  int pendingSignal = 0;
  for (;;) {
    ::ptrace(PTRACE_SYSCALL, child, nullptr, pendingSignal);
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) || WIFSIGNALED(status)) break;
    pendingSignal = WSTOPSIG(status) == (SIGTRAP | 0x80) ? 0 : WSTOPSIG(status);
    if (pendingSignal != 0) continue;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.path() == path) continue;
      ++seen.stopsWithTemporaryFile;
      if (OpenedAs(user, entry.path()) != Refused) seen.opened.push_back(entry.path().string());
    }
  }
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save failed";
  return seen;
}

// A private file in a folder everyone may read: its new content must never lie in a file that
// others can open, not even for a moment of the save, whatever the umask.
TEST(WriteWholeFilePosixTest, PrivateFileIsNeverReadableByOthersDuringItsSave) {
  if (::geteuid() != 0 || ::getpwnam("nobody") == nullptr)
    GTEST_SKIP() << "acting as another user (nobody) needs root and that user";
  const TTempFolder folder;
  ::chmod(folder.path().c_str(), 0755);
  const std::string path = folder / "private.txt";
  WriteBytes(path, "old secret");
  ::chmod(path.c_str(), 0600);
  const std::string readable = folder / "readable.txt";
  WriteBytes(readable, "x");
  ::chmod(readable.c_str(), 0644);
  ASSERT_EQ(OpenedAs(Nobody(), readable), Opened) << "nobody cannot reach the folder";
  ASSERT_EQ(OpenedAs(Nobody(), path), Refused);
  std::filesystem::remove(readable);

  const mode_t umask = ::umask(0);
  const TSeenDuringSave seen = WatchSaveAs(Nobody(), folder.path(), path, "new secret");
  ::umask(umask);
  if (!seen.traced) GTEST_SKIP() << "this system lets no process trace its child";
  EXPECT_GT(seen.stopsWithTemporaryFile, 0) << "the temporary file was never seen";
  EXPECT_EQ(seen.opened, std::vector<std::string>{});
  EXPECT_EQ(ReadBytes(path), "new secret");
  struct stat status {};
  ::stat(path.c_str(), &status);
  EXPECT_EQ(status.st_mode & 07777, 0600u);
}

// The ACL keeps the owning group out, though the group's permission bits (the ACL's mask) say
// rw: a member of that group must not open the new content at any moment of the save, not
// between the permissions and the ACL either.
TEST(WriteWholeFilePosixTest, AclKeepingTheOwningGroupOutHoldsThroughoutTheSave) {
  if (::geteuid() != 0) GTEST_SKIP() << "acting as other users needs root";
  const TTempFolder folder;
  ::chmod(folder.path().c_str(), 0755);
  const std::string path = folder / "t.txt";
  WriteBytes(path, "OLD\r\n");
  ::chown(path.c_str(), 1234, 5555);
  ::chmod(path.c_str(), 0660);
  const std::string acl = "g::---,g:6666:rw,m::rw,o::---";
  if (std::system(("setfacl -m " + acl + " '" + path + "' 2>/dev/null").c_str()) != 0)
    GTEST_SKIP() << "setfacl is missing or this file system keeps no ACL";
  const TUser member{4321, 5555};
  ASSERT_EQ(OpenedAs(member, path), Refused);

  const TSeenDuringSave seen = WatchSaveAs(member, folder.path(), path, "NEW\r\n");
  if (!seen.traced) GTEST_SKIP() << "this system lets no process trace its child";
  EXPECT_GT(seen.stopsWithTemporaryFile, 0) << "the temporary file was never seen";
  EXPECT_EQ(seen.opened, std::vector<std::string>{});
  EXPECT_EQ(ReadBytes(path), "NEW\r\n");
  EXPECT_EQ(OpenedAs(member, path), Refused);
  EXPECT_EQ(OpenedAs(TUser{4321, 6666}, path), Opened) << "the named group's entry was lost";
}

}  // namespace
}  // namespace trevalo
