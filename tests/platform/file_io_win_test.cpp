/*
 * Tests whole-file reading and saving on Windows: Cyrillic names, sharing with other programs, the
 * system's error texts, device names and long paths. The tests that touch files set up a temporary
 * folder, partly through direct Win32 calls, then compare content, error text and the names left
 * behind. Two helper classes keep outside state for one scope: an open handle and a chain of
 * nested folders. Neither throws when Windows refuses, so a test asks opened() or made() before
 * relying on them.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_identity.h"
#include "platform/file_io.h"
#include "platform/system_error_text.h"
#include "platform/wide_text_win.h"
#include "tests/support/file_bytes.h"
#include "tests/support/file_error_of.h"

namespace trevalo {
namespace {

using testing_support::FileErrorOf;
using testing_support::PathOf;
using testing_support::TTempFolder;

// Gives 260 bytes: each value once, then a CR LF pair, a lone LF and a lone CR. Translated line
// breaks, or a stop at byte 0 or 26, would change the result.
std::string AllByteValues() {
  std::string bytes;
  for (int i = 0; i < 256; ++i)
    bytes += static_cast<char>(i);
  return bytes + "\r\n\n\r";
}

// A handle another program holds on the file while the call under test runs.
class TOtherProgramHandle {
 public:
  // The file must exist, as OPEN_EXISTING creates none. `share` is what this handle lets others do
  // while it is open.
  TOtherProgramHandle(const std::string& path, DWORD access, DWORD share)
      : handle_(CreateFileW(PathOf(path).c_str(), access, share, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  ~TOtherProgramHandle() {
    if (opened()) CloseHandle(handle_);
  }
  bool opened() const { return handle_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE handle_;
};

TEST(WindowsFileTest, CyrillicPathsOpenAndSave) {
  const TTempFolder folder;
  const std::string path = folder / "точки №1.txt";
  WriteWholeFile(path, AllByteValues());
  EXPECT_EQ(ReadWholeFile(path).view(), AllByteValues());
  // The name reached the file system as the same Unicode letters, and no temporary file is left.
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"точки №1.txt"});
}

TEST(WindowsFileTest, SaveReplacesTheWholeOldContent) {
  const TTempFolder folder;
  const std::string path = folder / "итог.csv";
  WriteWholeFile(path, std::string(100'000, 'x'));
  WriteWholeFile(path, "2\r\n");
  EXPECT_EQ(ReadWholeFile(path).view(), "2\r\n");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"итог.csv"});
}

TEST(WindowsFileTest, OpenSharesReadingButNotWriting) {
  const TTempFolder folder;
  const std::string path = folder / "съёмка.idx";
  WriteWholeFile(path, "DATABASE\r\n");
  {
    // This handle shares both reading and writing, so the read succeeds only if its own open
    // shares reading too.
    const TOtherProgramHandle reader(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
    ASSERT_TRUE(reader.opened());
    EXPECT_EQ(ReadWholeFile(path).view(), "DATABASE\r\n");
  }
  // Windows also checks a new open's sharing against access already granted. This writer lets
  // others read, so the refusal comes from the read's open, which doesn't share writing.
  const TOtherProgramHandle writer(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE);
  ASSERT_TRUE(writer.opened());
  EXPECT_EQ(
      FileErrorOf([&] { ReadWholeFile(path); }),
      "Unable to open file \"" + path + "\": " + win::SystemErrorText(ERROR_SHARING_VIOLATION));
}

TEST(WindowsFileTest, OpenFailureGivesThePathAndTheSystemsReason) {
  const TTempFolder folder;
  CreateDirectoryW(PathOf(folder / "папка").c_str(), nullptr);
  // The three reasons differ by what is wrong: the last name is missing, a folder before it is
  // missing, or the path is a folder.
  const struct {
    std::string path;
    DWORD error;
  } cases[] = {
      {folder / "нет.idx", ERROR_FILE_NOT_FOUND},
      {folder / "нет\\файла.idx", ERROR_PATH_NOT_FOUND},
      {folder / "папка", ERROR_ACCESS_DENIED},
  };
  for (const auto& [path, error] : cases) {
    EXPECT_EQ(FileErrorOf([&] { ReadWholeFile(path); }),
              "Unable to open file \"" + path + "\": " + win::SystemErrorText(error));
  }
}

TEST(WindowsFileTest, SystemReasonIsTheSystemsOwnTextWithoutLineBreak) {
  for (const DWORD error : {ERROR_FILE_NOT_FOUND, ERROR_ACCESS_DENIED, ERROR_SHARING_VIOLATION}) {
    const std::string reason = win::SystemErrorText(error);
    ASSERT_FALSE(reason.empty());
    EXPECT_EQ(reason.find("System error"), std::string::npos) << reason;
    EXPECT_EQ(reason.find_first_of("\r\n"), std::string::npos) << reason;
  }
  // A code without a system text falls back to its unsigned decimal number: 0xE0000000 is
  // 3758096384, and 0x1234 adds 4660. A signed number would come out negative.
  EXPECT_EQ(win::SystemErrorText(0xE0001234), "System error 3758101044");
}

TEST(WindowsFileTest, RefusedSaveKeepsTheOldFileAndLeavesNoTemporaryFile) {
  const TTempFolder folder;
  const std::string readOnly = folder / "только чтение.txt";
  const std::string locked = folder / "открыт в Excel.csv";
  for (const std::string& path : {readOnly, locked})
    WriteWholeFile(path, "old");
  // Set after the first save, since the attribute would refuse that one as well.
  SetFileAttributesW(PathOf(readOnly).c_str(), FILE_ATTRIBUTE_READONLY);
  // Windows refuses to open a read-only file for writing; Wine run by root does not.
  const bool readOnlyIsEnforced =
      !TOtherProgramHandle(readOnly, GENERIC_WRITE, FILE_SHARE_READ).opened();
  {
    // Sharing nothing makes any other open for reading or writing fail. The block must end before
    // the content is read back below, or that read would be refused too.
    const TOtherProgramHandle excel(locked, GENERIC_READ | GENERIC_WRITE, 0);
    ASSERT_TRUE(excel.opened());
    const struct {
      std::string path;
      DWORD error;
    } cases[] = {
        {readOnly, ERROR_ACCESS_DENIED},
        {locked, ERROR_SHARING_VIOLATION},
        {folder / "нет\\итог.txt", ERROR_PATH_NOT_FOUND},
    };
    for (const auto& [path, error] : cases) {
      // Where the attribute isn't enforced, this save would succeed and spoil the check for "old"
      // below.
      if (path == readOnly && !readOnlyIsEnforced) continue;
      EXPECT_EQ(FileErrorOf([&] { WriteWholeFile(path, "new"); }),
                "Unable to create file \"" + path + "\": " + win::SystemErrorText(error));
    }
  }
  EXPECT_EQ(ReadWholeFile(readOnly).view(), "old");
  EXPECT_EQ(ReadWholeFile(locked).view(), "old");
  EXPECT_EQ(folder.Names().size(), 2u);
}

// Windows opens a device for these names in any folder: a serial port, a printer, a console.
TEST(WindowsFileTest, DeviceNamesAreRefused) {
  const TTempFolder folder;
  // A bare name, one with an extension and one in mixed case: neither the extension nor the case
  // hides a device name.
  for (const std::string& path : {std::string("NUL"), folder / "aux.txt", folder / "Lpt1.csv"}) {
    EXPECT_EQ(
        FileErrorOf([&] { WriteWholeFile(path, "12\r\n"); }),
        "Unable to create file \"" + path + "\": The name is reserved for a device on Windows");
    EXPECT_EQ(FileErrorOf([&] { ReadWholeFile(path); }),
              "Unable to open file \"" + path + "\": The name is reserved for a device on Windows");
  }
  EXPECT_TRUE(folder.Names().empty());
}

// Folders made one inside the other in extended form, removed again with what they hold, since
// the test folder's own cleaning stops at 260 characters.
class TDeepFolders {
 public:
  TDeepFolders(const std::filesystem::path& base, int depth, const std::wstring& name) {
    // Windows takes a path with this prefix literally, so `base` must be absolute and use
    // backslashes.
    std::wstring path = L"\\\\?\\" + base.wstring();
    for (int i = 0; i < depth; ++i) {
      path += L"\\" + name;
      // Just the folders made here are recorded, so one that existed before is not removed, and
      // made() then reports a shortfall.
      if (CreateDirectoryW(path.c_str(), nullptr)) made_.push_back(path);
    }
  }
  TDeepFolders(const TDeepFolders&) = delete;
  TDeepFolders& operator=(const TDeepFolders&) = delete;
  ~TDeepFolders() {
    // Deepest first, and files before their folder, because RemoveDirectoryW removes only empty
    // folders.
    for (auto folder = made_.rbegin(); folder != made_.rend(); ++folder) {
      for (const std::wstring& file : FileNamesIn(*folder))
        DeleteFileW((*folder + L"\\" + file).c_str());
      RemoveDirectoryW(folder->c_str());
    }
  }
  bool made(int depth) const { return made_.size() == static_cast<std::size_t>(depth); }
  // Needs at least one folder made: check made() first.
  const std::wstring& deepest() const { return made_.back(); }

  // The names of the files (not folders) in `folder`, an extended-form path.
  static std::vector<std::wstring> FileNamesIn(const std::wstring& folder) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW((folder + L"\\*.*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    // FindFirstFileW has already filled in the first entry, so it is handled before the next is
    // asked for. The entries "." and ".." are folders and drop out.
    do {
      if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(found.cFileName);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
  }

 private:
  std::vector<std::wstring> made_;
};

// Real Windows refuses paths of more than 260 characters unless they are given in extended
// form; under Wine this shows that the form reaches every call of a save and a read.
TEST(WindowsFileTest, PathsBeyond260CharactersOpenAndSave) {
  const TTempFolder folder;
  // Declared after `folder`, so it is destroyed first and the temporary folder's cleaning finds no
  // deep paths.
  const TDeepFolders deep(folder.path(), 3, std::wstring(100, L'п'));
  ASSERT_TRUE(deep.made(3));
  std::string name;
  for (int i = 0; i < 100; ++i)
    name += "п";
  const std::string path = folder / (name + "\\" + name + "\\" + name + "\\итог.txt");
  // Counted in UTF-16 units, as Windows does: three names of 100, three separators and 8 for the
  // file make 311 before the base is added. In UTF-8 each "п" takes two bytes, so the byte count
  // would prove nothing.
  ASSERT_GT(win::WideFromUtf8(path).size(), 300u);
  WriteWholeFile(path, "old\r\n");
  // The first save creates the file and this one replaces it, so both ways of saving meet the long
  // path.
  WriteWholeFile(path, AllByteValues());
  EXPECT_EQ(ReadWholeFile(path).view(), AllByteValues());
  EXPECT_TRUE(FileIdentityOf(path));
  EXPECT_EQ(TDeepFolders::FileNamesIn(deep.deepest()), std::vector<std::wstring>{L"итог.txt"})
      << "no temporary file is left";
}

// The temporary file's name adds to the target's: a long name is cut for it, not refused.
TEST(WindowsFileTest, NameOf248CharactersIsReplaced) {
  const TTempFolder folder;
  // 244 letters and 4 for ".txt" leave 7 of the 255 characters that NTFS allows in a name.
  const std::string name = std::string(244, 'a') + ".txt";
  WriteWholeFile(folder / name, "old\r\n");
  WriteWholeFile(folder / name, "new\r\n");
  EXPECT_EQ(ReadWholeFile(folder / name).view(), "new\r\n");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{name});
}

}  // namespace
}  // namespace trevalo
