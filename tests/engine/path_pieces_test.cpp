#include "engine/path_pieces.h"

#include <gtest/gtest.h>

#include <string>

namespace trevalo {
namespace {

struct PathCase {
  TPathStyle style;
  std::string path;
  std::string folder;
  std::string fileName;
  std::string baseName;
};

class PathPiecesTest : public testing::TestWithParam<PathCase> {};

TEST_P(PathPiecesTest, SplitsFolderNameAndExtension) {
  const PathCase& c = GetParam();
  EXPECT_EQ(FolderOfPath(c.path, c.style), c.folder);
  EXPECT_EQ(FileNameOfPath(c.path, c.style), c.fileName);
  EXPECT_EQ(NameWithoutExtension(FileNameOfPath(c.path, c.style)), c.baseName);
}

constexpr TPathStyle kWin = TPathStyle::Windows;
constexpr TPathStyle kPosix = TPathStyle::Posix;

INSTANTIATE_TEST_SUITE_P(
    WindowsPaths, PathPiecesTest,
    testing::Values(PathCase{kWin, "C:\\data\\survey.idx", "C:\\data", "survey.idx", "survey"},
                    PathCase{kWin, "C:\\survey.idx", "C:\\", "survey.idx", "survey"},
                    PathCase{kWin, "survey.idx", "", "survey.idx", "survey"},
                    PathCase{kWin, "", "", "", ""},
                    PathCase{kWin, "C:\\data\\survey.old.idx", "C:\\data", "survey.old.idx",
                             "survey.old"},
                    PathCase{kWin, "C:\\data\\survey", "C:\\data", "survey", "survey"},
                    PathCase{kWin, "C:\\data\\survey.", "C:\\data", "survey.", "survey"},
                    PathCase{kWin, "C:\\data\\.idx", "C:\\data", ".idx", ".idx"},
                    PathCase{kWin, "C:survey.idx", "C:", "survey.idx", "survey"},
                    PathCase{kWin, "/home/anna/\xD0\xBE\xD0\xB1.idx", "/home/anna",
                             "\xD0\xBE\xD0\xB1.idx", "\xD0\xBE\xD0\xB1"},
                    PathCase{kWin, "/survey.idx", "/", "survey.idx", "survey"},
                    PathCase{kWin, "\\\\server\\share\\a.idx", "\\\\server\\share", "a.idx", "a"},
                    PathCase{kWin, "C:\\data\\\\a.idx", "C:\\data\\\\", "a.idx", "a"},
                    PathCase{kWin, "C:\\data.v2\\survey", "C:\\data.v2", "survey", "survey"},
                    PathCase{kWin, "C:\\data\\", "C:\\data", "", ""},
                    PathCase{kWin, "D:\\a:2024.idx", "D:\\a:", "2024.idx", "2024"}));

// '\' and ':' are ordinary file-name characters on POSIX systems.
INSTANTIATE_TEST_SUITE_P(
    PosixPaths, PathPiecesTest,
    testing::Values(
        PathCase{kPosix, "/home/anna/survey.idx", "/home/anna", "survey.idx", "survey"},
        PathCase{kPosix, "/survey.idx", "/", "survey.idx", "survey"},
        PathCase{kPosix, "survey.idx", "", "survey.idx", "survey"},
        PathCase{kPosix, "", "", "", ""},
        PathCase{kPosix, "a:2024.idx", "", "a:2024.idx", "a:2024"},
        PathCase{kPosix, "/data/back\\slash.idx", "/data", "back\\slash.idx", "back\\slash"},
        PathCase{kPosix, "C:\\data\\survey.idx", "", "C:\\data\\survey.idx", "C:\\data\\survey"},
        PathCase{kPosix, "/data//a.idx", "/data//", "a.idx", "a"},
        PathCase{kPosix, "/data/.idx", "/data", ".idx", ".idx"},
        PathCase{kPosix, "/data/", "/data", "", ""}));

TEST(NativePathStyleTest, IsTheSystems) {
#ifdef _WIN32
  EXPECT_EQ(FileNameOfPath("C:\\data\\survey.idx"), "survey.idx");
#else
  EXPECT_EQ(FileNameOfPath("/data/a:2024.idx"), "a:2024.idx");
#endif
}

}  // namespace
}  // namespace trevalo
