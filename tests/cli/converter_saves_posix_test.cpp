// How trevalo-convert saves where a shell or another user has a say: a redirection named as the
// output, and a file of another user that the converter's user may write.
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/cli/converter_process.h"

namespace trevalo {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::RunProgram;
using testing_support::TProgramRun;
using testing_support::TRunConditions;
using testing_support::WriteBytes;

constexpr char Setpriv[] = "/usr/bin/setpriv";

const std::string Idx =
    "DATABASE\r\nPOINTS(PointID, East, North, Elevation, CLASS)\r\n"
    "P1, 1000.5, 2000.25, 100.125, MEAS;\r\nP2, 1001.5, 2001.25, 101.125, MEAS;\r\n";

struct stat StatusOf(const std::string& path) {
  struct stat status {};
  ::stat(path.c_str(), &status);
  return status;
}

std::optional<std::string> AclOf(const std::string& path) {
  std::string value(256, '\0');
  const ssize_t size =
      ::getxattr(path.c_str(), "system.posix_acl_access", value.data(), value.size());
  if (size < 0) return std::nullopt;
  value.resize(static_cast<std::size_t>(size));
  return value;
}

class ConverterSavesTest : public testing::Test {
 protected:
  ConverterSavesTest() {
    ::chmod(root_.path().c_str(), 0755);  // other users reach the files of a case
    fs::create_directory(root_.path() / "capture");
    input_ = root_ / "survey.idx";
    WriteBytes(input_, Idx);
  }

  TProgramRun Run(const std::vector<std::string>& args, const TRunConditions& conditions = {}) {
    return RunProgram(TREVALO_CONVERT_PROGRAM, args, root_.path() / "capture", conditions);
  }

  // The converter run as the user `uid` of the group `gid` alone, started by setpriv.
  TProgramRun RunAs(uid_t uid, gid_t gid, const std::vector<std::string>& args) {
    std::vector<std::string> command = {"--reuid=" + std::to_string(uid),
                                        "--regid=" + std::to_string(gid), "--clear-groups",
                                        TREVALO_CONVERT_PROGRAM};
    command.insert(command.end(), args.begin(), args.end());
    return RunProgram(Setpriv, command, root_.path() / "capture");
  }

  // The TXT list of the input, as a file of its own gets it.
  std::string Txt() {
    const std::string path = root_ / "expected.txt";
    EXPECT_EQ(Run({"--txt", path, input_}).exitCode, 0);
    return ReadBytes(path);
  }

  testing_support::TTempFolder root_;
  std::string input_;
};

// "--txt /dev/stdout ... >> log" appends to the log, as the shell's ">>" asks; the log is not
// replaced by a file holding the list alone.
TEST_F(ConverterSavesTest, StandardOutputNamedAsTheOutputAppendsToWhatItHeld) {
  const std::string expected = Txt();
  const std::string log = root_ / "log.txt";
  WriteBytes(log, "previous\n");
  TRunConditions appending;
  appending.stdoutPath = log;
  appending.appendToStdout = true;
  const TProgramRun run = Run({"--txt", "/dev/stdout", input_}, appending);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(ReadBytes(log), "previous\n" + expected);
}

// Another user saves a file its owner lets them write (an ACL entry, a group's folder): the
// file stays its owner's, with its group, ACL and permissions, written where it lies, rather
// than being replaced by a file of the saving user's own.
TEST_F(ConverterSavesTest, AnotherUsersSaveKeepsTheFilesOwnerGroupAndAcl) {
  if (::geteuid() != 0) GTEST_SKIP() << "acting as other users needs root";
  if (::access(Setpriv, X_OK) != 0) GTEST_SKIP() << "setpriv is not installed";
  const std::string expected = Txt();
  struct Case {
    const char* folder;
    mode_t mode;  // of the folder, which belongs to root and the group 5555
  };
  for (const Case& c : {Case{"shared", 0777}, Case{"setgid", 02777}}) {
    const std::string folder = root_ / c.folder;
    fs::create_directory(folder);
    ::chown(folder.c_str(), 0, 5555);
    ::chmod(folder.c_str(), c.mode);
    const std::string path = folder + "/p.txt";
    WriteBytes(path, "secret\r\n");
    ::chown(path.c_str(), 1234, 5555);
    ::chmod(path.c_str(), 0660);
    if (std::system(("setfacl -m u:4321:rw '" + path + "' 2>/dev/null").c_str()) != 0)
      GTEST_SKIP() << "setfacl is missing or this file system keeps no ACL";
    const std::optional<std::string> acl = AclOf(path);
    const ino_t inode = StatusOf(path).st_ino;

    const TProgramRun run = RunAs(4321, 4321, {"--txt", path, input_});
    EXPECT_EQ(run.exitCode, 0) << c.folder << ": " << run.err;
    EXPECT_EQ(ReadBytes(path), expected) << c.folder;
    const struct stat status = StatusOf(path);
    EXPECT_EQ(status.st_uid, 1234u) << c.folder;
    EXPECT_EQ(status.st_gid, 5555u) << c.folder;
    EXPECT_EQ(status.st_mode & 07777, 0660u) << c.folder;
    EXPECT_EQ(AclOf(path), acl) << c.folder;
    EXPECT_EQ(status.st_ino, inode) << c.folder << ": written in place";
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
        << c.folder;
  }
}

}  // namespace
}  // namespace trevalo
