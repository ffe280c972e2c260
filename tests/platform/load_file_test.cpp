/*
 * Writes small files as raw bytes, loads them with LoadFileLines and compares the resulting lines,
 * which are UTF-8 whatever the file's encoding. A file that can't be opened must throw TFileError.
 */
#include "platform/load_file.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/file_io.h"
#include "tests/support/file_bytes.h"

namespace trevalo {
namespace {

// A Unicode file reads as its text under both code pages, a mark dropped: its lines view the
// file's own bytes for UTF-8, a decoded copy for UTF-16.
TEST(LoadFileLinesTest, UnicodeFilesReadAsTheirTextUnderBothCodePages) {
  const testing_support::TTempFolder folder;
  // The second line is Ё (U+0401), stored as D0 81 in UTF-8 and as 01 04 in UTF-16. The marks are
  // separate literals because a hex escape would swallow the D and A of DATABASE.
  const struct {
    const char* name;
    std::string bytes;
  } files[] = {
      {"marked.idx",
       "\xEF\xBB\xBF"
       "DATABASE\r\n\xD0\x81\n"},
      {"plain.idx", "DATABASE\r\n\xD0\x81\n"},
      {"utf16.idx", std::string("\xFF\xFE"
                                "D\0A\0T\0A\0B\0A\0S\0E\0\r\0\n\0\x01\x04\n\0",
                                24)},
  };
  for (const auto& file : files) {
    const std::string path = folder / file.name;
    testing_support::WriteBytes(path, file.bytes);
    for (const TCodePage codePage : {CodePage1251, CodePageUtf8}) {
      const auto lines = LoadFileLines(path, codePage);
      // Stops the test here on a wrong count, since the lines are indexed next.
      ASSERT_EQ(lines->size(), 2u) << file.name << " " << codePage;
      EXPECT_EQ((*lines)[0], "DATABASE") << file.name << " " << codePage;
      EXPECT_EQ((*lines)[1], "Ё") << file.name << " " << codePage;
    }
  }
}

TEST(LoadFileLinesTest, OtherFilesAreDecodedFromTheCodePage) {
  const testing_support::TTempFolder folder;
  const std::string path = folder / "cyrillic.idx";
  // A8 can't begin a UTF-8 character, so the bytes are read as Windows-1251, where A8 is Ё and D0
  // is Р.
  testing_support::WriteBytes(path, "DATABASE\r\n\xA8\xD0\n");
  const auto lines = LoadFileLines(path, CodePage1251);
  ASSERT_EQ(lines->size(), 2u);
  EXPECT_EQ((*lines)[1], "ЁР");
}

TEST(LoadFileLinesTest, MissingFileGivesTheOpenError) {
  const testing_support::TTempFolder folder;
  EXPECT_THROW(LoadFileLines(folder / "gone.idx", CodePage1251), TFileError);
}

}  // namespace
}  // namespace trevalo
