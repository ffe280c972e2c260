/*
 * Checks how a path is split into folder, file name and name without extension, under Windows and
 * POSIX rules. One parameterized test applies the splitting functions to each pair of style and
 * path, and also requires that the folder prefix and the file name together give back the whole
 * path. The suites differ in the styles they combine with their paths: common cases run under
 * both, the others under the one they are written for. A last test leaves the style out to check
 * the default.
 */
#include "engine/path_pieces.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace trevalo {
namespace {

// The folder is the one to show, so it and the file name need not add up to the path:
// "/data/a.idx" would give "/data" and "a.idx", with the separator in neither.
struct PathCase {
  std::string path;
  std::string folder;
  std::string fileName;
  std::string baseName;
};

class PathPiecesTest : public testing::TestWithParam<std::tuple<TPathStyle, PathCase>> {};

TEST_P(PathPiecesTest, SplitsFolderNameAndExtension) {
  const auto& [style, c] = GetParam();
  EXPECT_EQ(FolderOfPath(c.path, style), c.folder);
  EXPECT_EQ(FileNameOfPath(c.path, style), c.fileName);
  // The prefix the system opens the name in is the rest of the path, separator included.
  EXPECT_EQ(std::string(FolderPrefixOfPath(c.path, style)) + c.fileName, c.path);
  // The extension is removed from the file name, not from the path, so a dot in a folder such as
  // "C:\data.v2" cannot be taken for its start.
  EXPECT_EQ(NameWithoutExtension(FileNameOfPath(c.path, style)), c.baseName);
}

constexpr TPathStyle Win = TPathStyle::Windows;
constexpr TPathStyle Posix = TPathStyle::Posix;

// '/' separates under both styles.
INSTANTIATE_TEST_SUITE_P(
    BothStyles, PathPiecesTest,
    testing::Combine(testing::Values(Win, Posix),
                     testing::Values(PathCase{"survey.idx", "", "survey.idx", "survey"},
                                     PathCase{"", "", "", ""},
                                     PathCase{"/survey.idx", "/", "survey.idx", "survey"},
                                     PathCase{"/home/anna/\xD0\xBE\xD0\xB1.idx", "/home/anna",
                                              "\xD0\xBE\xD0\xB1.idx", "\xD0\xBE\xD0\xB1"},
                                     PathCase{"/data//a.idx", "/data//", "a.idx", "a"},
                                     PathCase{"/data/.idx", "/data", ".idx", ".idx"},
                                     PathCase{"/data/", "/data", "", ""})));

// A single separator after the folder is dropped, but "C:\" keeps it, because "C:" alone means the
// current folder of that drive. Doubled separators stay as written. A colon separates too, even
// late in the path, and remains with the folder, as in "D:\a:". Only the last dot starts an
// extension, and a leading one does not: "survey.old.idx" becomes "survey.old", while ".idx" stays
// whole.
INSTANTIATE_TEST_SUITE_P(
    WindowsPaths, PathPiecesTest,
    testing::Combine(
        testing::Values(Win),
        testing::Values(PathCase{"C:\\data\\survey.idx", "C:\\data", "survey.idx", "survey"},
                        PathCase{"C:\\survey.idx", "C:\\", "survey.idx", "survey"},
                        PathCase{"C:\\data\\survey.old.idx", "C:\\data", "survey.old.idx",
                                 "survey.old"},
                        PathCase{"C:\\data\\survey", "C:\\data", "survey", "survey"},
                        PathCase{"C:\\data\\survey.", "C:\\data", "survey.", "survey"},
                        PathCase{"C:\\data\\.idx", "C:\\data", ".idx", ".idx"},
                        PathCase{"C:survey.idx", "C:", "survey.idx", "survey"},
                        PathCase{"\\\\server\\share\\a.idx", "\\\\server\\share", "a.idx", "a"},
                        PathCase{"C:\\data\\\\a.idx", "C:\\data\\\\", "a.idx", "a"},
                        PathCase{"C:\\data.v2\\survey", "C:\\data.v2", "survey", "survey"},
                        PathCase{"C:\\data\\", "C:\\data", "", ""},
                        PathCase{"D:\\a:2024.idx", "D:\\a:", "2024.idx", "2024"})));

// '\' and ':' are ordinary file-name characters on POSIX systems.
INSTANTIATE_TEST_SUITE_P(
    PosixPaths, PathPiecesTest,
    testing::Combine(testing::Values(Posix),
                     testing::Values(PathCase{"/home/anna/survey.idx", "/home/anna", "survey.idx",
                                              "survey"},
                                     PathCase{"a:2024.idx", "", "a:2024.idx", "a:2024"},
                                     PathCase{"/data/back\\slash.idx", "/data", "back\\slash.idx",
                                              "back\\slash"},
                                     PathCase{"C:\\data\\survey.idx", "", "C:\\data\\survey.idx",
                                              "C:\\data\\survey"})));

TEST(NativePathStyleTest, IsTheSystems) {
#ifdef _WIN32
  // Under POSIX rules this path has no separator and would come back whole.
  EXPECT_EQ(FileNameOfPath("C:\\data\\survey.idx"), "survey.idx");
#else
  // The colon tells the styles apart: Windows rules would give "2024.idx".
  EXPECT_EQ(FileNameOfPath("/data/a:2024.idx"), "a:2024.idx");
#endif
}

}  // namespace
}  // namespace trevalo
