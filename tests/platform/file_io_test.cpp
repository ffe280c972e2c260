#include "platform/file_io.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/platform/file_error_of.h"
#include "tests/platform/temp_folder.h"

namespace trevalo {
namespace {

using testing_support::FileErrorOf;
using testing_support::ReadBytes;
using testing_support::TTempFolder;
using testing_support::WriteBytes;

// The error text without the system's reason, which differs between systems.
std::string UpToReason(const std::string& text) {
  return text.substr(0, text.rfind("\": ") + 3);
}

TEST(ReadWholeFileTest, ReadsEveryByte) {
  const TTempFolder folder;
  std::string bytes(300'001, 'x');
  for (std::size_t i = 0; i < bytes.size(); i += 7)
    bytes[i] = static_cast<char>(i % 256);
  WriteBytes(folder / "big.bin", bytes);
  WriteBytes(folder / "empty.bin", "");
  EXPECT_EQ(ReadWholeFile(folder / "big.bin").view(), bytes);
  EXPECT_EQ(ReadWholeFile(folder / "empty.bin").view(), "");
}

TEST(ReadWholeFileTest, MissingFileAndFolderGiveTheOpenError) {
  const TTempFolder folder;
  std::filesystem::create_directory(folder / "sub");
  for (const std::string& path : {folder / "missing.idx", folder / "sub"}) {
    const std::string text = FileErrorOf([&] { ReadWholeFile(path); });
    EXPECT_EQ(UpToReason(text), "Unable to open file \"" + path + "\": ") << text;
    EXPECT_GT(text.size(), UpToReason(text).size()) << "no reason given";
  }
}

TEST(WriteWholeFileTest, CreatesAndReplacesLeavingNoOtherFile) {
  const TTempFolder folder;
  const std::string path = folder / "out.txt";
  WriteWholeFile(path, std::string("first\r\n\0", 8));
  EXPECT_EQ(ReadBytes(path), std::string("first\r\n\0", 8));
  WriteWholeFile(path, "2");
  EXPECT_EQ(ReadBytes(path), "2");
  WriteWholeFile(path, "");
  EXPECT_EQ(ReadBytes(path), "");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"out.txt"});
}

TEST(WriteWholeFileTest, MissingFolderAndFolderTargetGiveTheCreateError) {
  const TTempFolder folder;
  std::filesystem::create_directory(folder / "sub");
  for (const std::string& path : {folder / "missing/out.txt", folder / "sub"}) {
    const std::string text = FileErrorOf([&] { WriteWholeFile(path, "x"); });
    EXPECT_EQ(UpToReason(text), "Unable to create file \"" + path + "\": ") << text;
    EXPECT_GT(text.size(), UpToReason(text).size()) << "no reason given";
  }
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"sub"});
  EXPECT_TRUE(std::filesystem::is_empty(folder / "sub"));
}

}  // namespace
}  // namespace trevalo
