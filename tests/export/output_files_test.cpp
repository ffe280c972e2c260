/*
 * Checks how finished lines become the bytes of the TXT and CSV files, and how a default output
 * name is drawn from the input path. Both formats encode to the given code page and end every line
 * with CR LF; TXT also right-aligns the first word of each line after the count line. The byte
 * functions are tested against literals first, and the save test then uses them as the expected
 * content of the files on disk.
 */
#include "export/output_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "tests/support/file_bytes.h"

namespace trevalo {
namespace {

// Shared by two suites: a line and its aligned form, or an input path and its base name.
struct TextCase {
  std::string input;
  std::string expected;
};

class RightAlignFirstWordTest : public testing::TestWithParam<TextCase> {};

TEST_P(RightAlignFirstWordTest, PadsTheFirstWordToEightCharactersAndCutsNothing) {
  EXPECT_EQ(RightAlignFirstWord(GetParam().input), GetParam().expected);
}

// The first word ends at the first space and gets 8 minus its length in spaces: P12 gets five, a
// word of eight or more none. In "A 1 2.000" only the A counts, so seven are added. An empty first
// word gets all eight, which is why " 1.000" ends up with nine spaces in front.
INSTANTIATE_TEST_SUITE_P(
    Cases, RightAlignFirstWordTest,
    testing::Values(
        TextCase{"P1 300.125 700.500 12.250", "      P1 300.125 700.500 12.250"},
        TextCase{"P12 1.000", "     P12 1.000"}, TextCase{"ABCDEFGH 1.000", "ABCDEFGH 1.000"},
        TextCase{"ABCDEFGHI 1.000", "ABCDEFGHI 1.000"}, TextCase{"A 1 2.000", "       A 1 2.000"},
        // Characters are counted, not bytes of UTF-8.
        TextCase{"АБВГ 1.000", "    АБВГ 1.000"}, TextCase{"Ж 1.000", "       Ж 1.000"},
        TextCase{"ПЗ1 1.000", "     ПЗ1 1.000"}, TextCase{"ПунктАБВ 1.000", "ПунктАБВ 1.000"},
        TextCase{"Реп.12 1.000", "  Реп.12 1.000"},
        TextCase{"\xD0 1.000", "       \xD0 1.000"},  // a stray byte is one
        TextCase{"P1", "      P1"}, TextCase{"", "        "},
        TextCase{" 1.000", "         1.000"}));

// Under Windows-1251 the ID column is 8 bytes wide whatever the ID's letters: the coordinates of
// every line start in the same column.
TEST(TxtFileBytesTest, CountLineUnchangedPointIdsAlignedEveryLineEndedIn1251) {
  const std::vector<std::string> lines = {"4", "P1 300.125 700.500 12.250", "ПЗ1 1.000 2.000 3.000",
                                          "ПунктАБВ 1.000 2.000 3.000", "Ё 0.000 0.000 0.000"};
  // ПЗ1 takes 5 bytes in UTF-8 but 3 in Windows-1251, so five spaces bring it to 8 bytes. The
  // literal is split after \xC7 because the digit 1 would otherwise be read as part of the hex
  // escape.
  EXPECT_EQ(TxtFileBytes(lines, CodePage1251),
            "4\r\n"
            "      P1 300.125 700.500 12.250\r\n"
            "     \xCF\xC7"
            "1 1.000 2.000 3.000\r\n"
            "\xCF\xF3\xED\xEA\xF2\xC0\xC1\xC2 1.000 2.000 3.000\r\n"
            "       \xA8 0.000 0.000 0.000\r\n");
}

TEST(TxtFileBytesTest, Utf8CodePageWritesNoByteOrderMark) {
  EXPECT_EQ(TxtFileBytes({"1", "Ё 0.000 0.000 0.000"}, CodePageUtf8),
            "1\r\n       Ё 0.000 0.000 0.000\r\n");
}

// TXT treats its first line apart from the rest, so an empty list is an error here, while CSV
// turns one into an empty file.
TEST(TxtFileBytesTest, ListWithoutCountLineThrows) {
  EXPECT_THROW(TxtFileBytes({}, CodePage1251), std::out_of_range);
}

TEST(CsvFileBytesTest, LinesUnchangedAndEveryLineEnded) {
  const std::vector<std::string> lines = {"2", "P1;300,125;700,500;12,250", "A 1;1,000;2,000;€"};
  EXPECT_EQ(CsvFileBytes(lines, CodePage1251),
            "2\r\nP1;300,125;700,500;12,250\r\nA 1;1,000;2,000;\x88\r\n");
  EXPECT_EQ(CsvFileBytes({"1", "Ё;€"}, CodePageUtf8), "1\r\nЁ;€\r\n");
  EXPECT_EQ(CsvFileBytes({}, CodePage1251), "");
}

TEST(SaveFileTest, WritesTheFileBytesAndReportsACreateFailure) {
  const testing_support::TTempFolder folder;
  const std::vector<std::string> txt = {"1", "P1 1.000 2.000 3.000"};
  const std::vector<std::string> csv = {"1", "P1;1,000;2,000;3,000"};
  SaveTxtFile(folder / "survey.txt", txt, CodePage1251);
  SaveCsvFile(folder / "survey.csv", csv, CodePage1251);
  SaveCsvFile(folder / "empty.csv", {}, CodePage1251);
  EXPECT_EQ(testing_support::ReadBytes(folder / "survey.txt"), TxtFileBytes(txt, CodePage1251));
  EXPECT_EQ(testing_support::ReadBytes(folder / "survey.csv"), CsvFileBytes(csv, CodePage1251));
  EXPECT_EQ(testing_support::ReadBytes(folder / "empty.csv"), "");
  // The parent folder does not exist, so the file cannot be created; saving does not make folders.
  EXPECT_THROW(SaveTxtFile(folder / "missing/survey.txt", txt, CodePage1251), TFileError);
  // The exception for the empty list must leave no file behind, which the next check confirms.
  EXPECT_THROW(SaveTxtFile(folder / "none.txt", {}, CodePage1251), std::out_of_range);
  EXPECT_FALSE(std::filesystem::exists(testing_support::PathOf(folder / "none.txt")));
}

class DefaultBaseNameTest : public testing::TestWithParam<TextCase> {};

TEST_P(DefaultBaseNameTest, IsTheInputFileNameWithoutExtension) {
  EXPECT_EQ(DefaultBaseName(GetParam().input), GetParam().expected);
}

// The input path is read in the style of the system the program runs on.
#ifdef _WIN32
INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultBaseNameTest,
    testing::Values(TextCase{"", "result"}, TextCase{"C:\\data\\survey.idx", "survey"},
                    TextCase{"C:\\survey.idx", "survey"}, TextCase{"C:survey.idx", "survey"},
                    TextCase{"/home/geo/survey.old.idx", "survey.old"},
                    TextCase{"survey", "survey"}, TextCase{"survey.", "survey"},
                    TextCase{"C:\\data\\.idx", ".idx"},
                    TextCase{"/home/geo/съёмка.idx", "съёмка"}));
#else
// Only the last extension goes, so survey.old.idx keeps survey.old, and a name that starts with
// its only dot stays whole. An empty path gives "result". Colon and backslash are ordinary name
// characters here, not separators.
INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultBaseNameTest,
    testing::Values(TextCase{"", "result"}, TextCase{"/home/geo/survey.idx", "survey"},
                    TextCase{"/survey.idx", "survey"},
                    TextCase{"/home/geo/survey.old.idx", "survey.old"},
                    TextCase{"survey", "survey"}, TextCase{"survey.", "survey"},
                    TextCase{"/home/geo/.idx", ".idx"}, TextCase{"/home/geo/съёмка.idx", "съёмка"},
                    TextCase{"/home/geo/a:2024.idx", "a:2024"},
                    TextCase{"back\\slash.idx", "back\\slash"}));
#endif

}  // namespace
}  // namespace trevalo
