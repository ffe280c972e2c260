/*
 * Checks the handling of Windows paths as plain UTF-8 strings: conversion to and from the
 * extended-length form, the list of folders leading down to a path, and the recognition of
 * reserved device names. Each test runs a table of inputs through the functions and prints the
 * failing path; no file or folder is touched.
 */
#include "platform/windows_path.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trevalo {
namespace {

TEST(WindowsPathTest, ExtendedLengthFormOfFullPaths) {
  const struct {
    std::string full;
    std::string extended;
  } cases[] = {
      {"C:\\Съёмка\\точки.idx", "\\\\?\\C:\\Съёмка\\точки.idx"},
      {"c:\\", "\\\\?\\c:\\"},
      {"\\\\server\\share\\итог.txt", "\\\\?\\UNC\\server\\share\\итог.txt"},
      {"\\\\?\\C:\\a.txt", "\\\\?\\C:\\a.txt"},  // already extended
      {"\\\\?\\UNC\\s\\share\\a", "\\\\?\\UNC\\s\\share\\a"},
      {"\\\\.\\COM1", "\\\\.\\COM1"},  // a device path
      {"a.txt", "a.txt"},              // not full: left to the system
      {"C:a.txt", "C:a.txt"},
      {"", ""},
  };
  for (const auto& [full, extended] : cases) {
    EXPECT_EQ(ExtendedLengthPath(full), extended) << full;
    // Only a path that was changed can be turned back into its input: one already extended, such
    // as \\?\C:\a.txt, stays as it is here, but ClassicPath would shorten it.
    if (extended != full) {
      EXPECT_EQ(ClassicPath(extended), full) << extended;
    }
  }
  // Longer than the classic limit of 260 characters, to show that the length does not alter the
  // conversion.
  const std::string deep = "C:\\" + std::string(300, 'a') + "\\b.txt";
  EXPECT_EQ(ExtendedLengthPath(deep), "\\\\?\\" + deep);
  EXPECT_EQ(ClassicPath("\\\\.\\COM1"), "\\\\.\\COM1");
  EXPECT_EQ(ClassicPath("a.txt"), "a.txt");
}

TEST(WindowsPathTest, FoldersDownToAPathKeepTheExtendedForm) {
  using TFolders = std::vector<std::string>;
  const struct {
    std::string path;
    TFolders folders;
  } cases[] = {
      {"\\\\?\\C:\\Съёмка\\итог", {"\\\\?\\C:\\Съёмка", "\\\\?\\C:\\Съёмка\\итог"}},
      {"\\\\?\\C:\\a\\\\b\\", {"\\\\?\\C:\\a", "\\\\?\\C:\\a\\\\b"}},
      {"\\\\?\\C:\\", {}},
      {"\\\\?\\UNC\\server\\share\\a\\b",
       {"\\\\?\\UNC\\server\\share\\a", "\\\\?\\UNC\\server\\share\\a\\b"}},
      {"\\\\?\\UNC\\server\\share", {"\\\\?\\UNC\\server\\share"}},
      {"relative\\a", {"relative\\a"}},  // left to the system as it is
  };
  for (const auto& [path, folders] : cases)
    EXPECT_EQ(FoldersDownTo(path), folders) << path;
  // Beyond 260 characters every folder is still in extended form.
  const std::string name(100, 'a');
  // The three folders are 107, 208 and 309 characters long, so only the last passes the limit.
  const TFolders deep = FoldersDownTo("\\\\?\\C:\\" + name + "\\" + name + "\\" + name);
  ASSERT_EQ(deep.size(), 3u);
  EXPECT_EQ(deep[2], "\\\\?\\C:\\" + name + "\\" + name + "\\" + name);
}

TEST(WindowsPathTest, DeviceNamesWithAnyExtensionInAnyFolder) {
  // Case, extensions, a folder, a drive or a stream name make no difference, nor does a space
  // before the dot. The bytes C2 B9 and C2 B3 are the superscript digits one and three in UTF-8,
  // which count as port numbers too.
  for (const char* path : {"aux", "AUX.txt", "C:\\data\\aux.idx", "nul.tar.gz", "Con", "prn.csv",
                           "COM1", "com9.txt", "LPT1", "lpt5.csv", "NUL .txt", "con.", "D:con",
                           "folder/Aux.txt", "COM\xC2\xB9.txt", "lpt\xC2\xB3", "con:stream"}) {
    EXPECT_TRUE(IsReservedDeviceName(path)) << path;
  }
  // Only the last part of the path counts, so a folder named aux is accepted. The literal with the
  // superscript digit is split because the hex escape would otherwise take in the following 0.
  for (const char* path : {"auxiliary.txt", "aux_1.txt", "COM0", "COM10", "LPT", "xnul.txt",
                           "C:\\aux\\a.txt", "a.aux", "console.idx",
                           "COM\xC2\xB9"
                           "0",
                           "", ".txt", "com 1.txt"}) {
    EXPECT_FALSE(IsReservedDeviceName(path)) << path;
  }
}

}  // namespace
}  // namespace trevalo
