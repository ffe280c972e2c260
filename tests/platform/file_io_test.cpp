/*
 * Checks that ReadWholeFile and WriteWholeFile carry bytes unchanged, that a save leaves just the
 * target in the folder, and that failures throw errors with a known text. Tests work in their own
 * temporary folder. Reads are checked on files made with WriteBytes, and saves are checked with
 * ReadBytes, so a fault in one function can't be hidden by the other. The two failure tests hand
 * their call as a lambda to one shared helper.
 */
#include "platform/file_io.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/file_bytes.h"
#include "tests/support/file_error_of.h"

namespace trevalo {
namespace {

using testing_support::ReadBytes;
using testing_support::TTempFolder;
using testing_support::WriteBytes;

// For a path that does not exist and for a folder (made as "sub"), `use` throws the file
// error that names the path after `verb` and then gives the system's own reason: on POSIX
// systems the known words, elsewhere a text of the system's language.
void ExpectErrorsForMissingPathAndFolder(const TTempFolder& folder, const char* missing,
                                         const std::string& verb, auto&& use) {
  std::filesystem::create_directory(folder.path() / "sub");
  for (const auto& [name, posixReason] :
       {std::pair{missing, "No such file or directory"}, std::pair{"sub", "Is a directory"}}) {
    const std::string path = folder / name;
    const std::string text = testing_support::FileErrorOf([&] { use(path); });
    const std::string head = verb + " file \"" + path + "\": ";
#ifdef _WIN32
    (void)posixReason;
    EXPECT_TRUE(text.starts_with(head)) << text;
    EXPECT_GT(text.size(), head.size()) << "no reason given";
#else
    EXPECT_EQ(text, head + posixReason);
#endif
  }
}

TEST(ReadWholeFileTest, ReadsEveryByte) {
  const TTempFolder folder;
  // The steps of 7 share no factor with 256, so the loop reaches all byte values, even zero and
  // line breaks: i = 266 stores 10, a line feed.
  std::string bytes(300'001, 'x');
  for (std::size_t i = 0; i < bytes.size(); i += 7)
    bytes[i] = static_cast<char>(i % 256);
  WriteBytes(folder / "big.bin", bytes);
  WriteBytes(folder / "empty.bin", "");
  EXPECT_EQ(ReadWholeFile(folder / "big.bin").view(), bytes);
  EXPECT_EQ(ReadWholeFile(folder / "empty.bin").view(), "");
}

TEST(ReadWholeFileTest, MissingFileAndFolderGiveTheOpenErrorWithTheSystemsReason) {
  const TTempFolder folder;
  ExpectErrorsForMissingPathAndFolder(folder, "missing.idx", "Unable to open",
                                      [](const std::string& path) { ReadWholeFile(path); });
}

TEST(WriteWholeFileTest, CreatesAndReplacesLeavingNoOtherFile) {
  const TTempFolder folder;
  const std::string path = folder / "out.txt";
  // The length counts 5 letters, the line break's 2 bytes and the zero; without it the string
  // would end before the zero. The later contents shrink to 1 and 0 bytes, so a leftover tail
  // would show.
  WriteWholeFile(path, std::string("first\r\n\0", 8));
  EXPECT_EQ(ReadBytes(path), std::string("first\r\n\0", 8));
  WriteWholeFile(path, "2");
  EXPECT_EQ(ReadBytes(path), "2");
  WriteWholeFile(path, "");
  EXPECT_EQ(ReadBytes(path), "");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"out.txt"});
}

TEST(WriteWholeFileTest, MissingFolderAndFolderTargetGiveTheCreateErrorWithTheSystemsReason) {
  const TTempFolder folder;
  ExpectErrorsForMissingPathAndFolder(folder, "missing/out.txt", "Unable to create",
                                      [](const std::string& path) { WriteWholeFile(path, "x"); });
  // The helper made "sub" itself, so its name alone shows that the failed saves created neither
  // "missing" nor a temporary file.
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"sub"});
  EXPECT_TRUE(std::filesystem::is_empty(folder.path() / "sub"));
}

TEST(WriteWholeFileTest, ReplaceCheckSeesTheExistingTargetAndItsRefusalWritesNothing) {
  const TTempFolder folder;
  const std::string path = folder / "итог.txt";
  std::vector<TFileIdentity> asked;
  const TReplaceCheck refuse = [&](const TFileIdentity& identity) {
    // Recorded before the throw, so the list shows each call of the check even though it refuses.
    asked.push_back(identity);
    throw TFileError("refused");
  };
  WriteWholeFile(path, "new file\r\n", refuse);
  EXPECT_TRUE(asked.empty()) << "a new file is not asked about";
  EXPECT_EQ(testing_support::FileErrorOf([&] { WriteWholeFile(path, "other\r\n", refuse); }),
            "refused");
  // One entry means that the refused save asked once, and about the target itself. The identity
  // can still be taken here because the target survived.
  EXPECT_EQ(asked, std::vector<TFileIdentity>{*FileIdentityOf(path)});
  EXPECT_EQ(ReadBytes(path), "new file\r\n");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"итог.txt"});
}

}  // namespace
}  // namespace trevalo
