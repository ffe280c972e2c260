#include "platform/make_folders.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/file_io.h"
#include "tests/support/file_error_of.h"
#include "tests/support/long_folders_win.h"
#include "tests/support/temp_folder.h"

namespace trevalo {
namespace {

using testing_support::FileErrorOf;
using testing_support::TTempFolder;

bool IsFolder(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The output folder of the converter may lie deeper than 260 characters, which real Windows
// allows only in extended form: every folder on the way is made in that form.
TEST(MakeFoldersWinTest, FoldersBeyond260CharactersAreMade) {
  const TTempFolder folder;
  std::string name;
  for (int i = 0; i < 100; ++i)
    name += "п";
  const std::wstring wideName(100, L'п');
  const std::wstring base = L"\\\\?\\" + folder.path().wstring();
  const testing_support::TLongFolders removed(
      {base + L"\\" + wideName, base + L"\\" + wideName + L"\\" + wideName,
       base + L"\\" + wideName + L"\\" + wideName + L"\\" + wideName});
  const std::string deep = folder / (name + "\\" + name + "\\" + name);

  MakeFolders(deep);
  EXPECT_TRUE(IsFolder(base + L"\\" + wideName + L"\\" + wideName + L"\\" + wideName));
  MakeFolders(deep + "\\");  // made already: taken as it is
  WriteWholeFile(deep + "\\итог.txt", "2\r\n");
  EXPECT_EQ(ReadWholeFile(deep + "\\итог.txt").view(), "2\r\n");
  // A file in the way is left alone, and the system's refusal reported.
  const std::string under = deep + "\\итог.txt\\a";
  EXPECT_TRUE(FileErrorOf([&] {
                MakeFolders(under);
              }).starts_with("Unable to create folder \"" + under + "\": "));
  EXPECT_EQ(ReadWholeFile(deep + "\\итог.txt").view(), "2\r\n");
}

}  // namespace
}  // namespace trevalo
