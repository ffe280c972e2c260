#include "engine/path_pieces.h"

#include <gtest/gtest.h>

#include <string>

namespace trevalo {
namespace {

struct PathCase {
  std::string path;
  std::string folder;
  std::string fileName;
  std::string baseName;
};

class PathPiecesTest : public testing::TestWithParam<PathCase> {};

TEST_P(PathPiecesTest, SplitsFolderNameAndExtension) {
  const PathCase& c = GetParam();
  EXPECT_EQ(FolderOfPath(c.path), c.folder);
  EXPECT_EQ(FileNameOfPath(c.path), c.fileName);
  EXPECT_EQ(NameWithoutExtension(FileNameOfPath(c.path)), c.baseName);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, PathPiecesTest,
    testing::Values(PathCase{"C:\\data\\survey.idx", "C:\\data", "survey.idx", "survey"},
                    PathCase{"C:\\survey.idx", "C:\\", "survey.idx", "survey"},
                    PathCase{"survey.idx", "", "survey.idx", "survey"}, PathCase{"", "", "", ""},
                    PathCase{"C:\\data\\survey.old.idx", "C:\\data", "survey.old.idx",
                             "survey.old"},
                    PathCase{"C:\\data\\survey", "C:\\data", "survey", "survey"},
                    PathCase{"C:\\data\\survey.", "C:\\data", "survey.", "survey"},
                    PathCase{"C:\\data\\.idx", "C:\\data", ".idx", ".idx"},
                    PathCase{"C:survey.idx", "C:", "survey.idx", "survey"},
                    PathCase{"/home/anna/\xD0\xBE\xD0\xB1.idx", "/home/anna",
                             "\xD0\xBE\xD0\xB1.idx", "\xD0\xBE\xD0\xB1"},
                    PathCase{"/survey.idx", "/", "survey.idx", "survey"},
                    PathCase{"\\\\server\\share\\a.idx", "\\\\server\\share", "a.idx", "a"},
                    PathCase{"C:\\data\\\\a.idx", "C:\\data\\\\", "a.idx", "a"},
                    PathCase{"C:\\data.v2\\survey", "C:\\data.v2", "survey", "survey"},
                    PathCase{"C:\\data\\", "C:\\data", "", ""}));

}  // namespace
}  // namespace trevalo
