#include "platform/load_file.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/file_io.h"
#include "tests/support/file_bytes.h"

namespace trevalo {
namespace {

TEST(LoadFileLinesTest, ByteOrderMarkIsSkippedOnlyUnderUtf8) {
  const testing_support::TTempFolder folder;
  const std::string path = folder / "marked.idx";
  testing_support::WriteBytes(path,
                              "\xEF\xBB\xBF"
                              "DATABASE\r\n\xD0\x81\n");
  const auto utf8 = LoadFileLines(path, CodePageUtf8);
  ASSERT_EQ(utf8->size(), 2u);
  EXPECT_EQ((*utf8)[0], "DATABASE");
  EXPECT_EQ((*utf8)[1], "Ё");
  const auto cyrillic = LoadFileLines(path, CodePage1251);
  ASSERT_EQ(cyrillic->size(), 2u);
  EXPECT_EQ((*cyrillic)[0], "п»їDATABASE");
  EXPECT_EQ((*cyrillic)[1], "РЃ");
}

TEST(LoadFileLinesTest, MissingFileGivesTheOpenError) {
  const testing_support::TTempFolder folder;
  EXPECT_THROW(LoadFileLines(folder / "gone.idx", CodePage1251), TFileError);
}

}  // namespace
}  // namespace trevalo
