#include "platform/input_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/encoded_survey.h"
#include "tests/support/file_bytes.h"

namespace trevalo {
namespace {

const std::string Mark = "\xEF\xBB\xBF";
const std::string Rep1251 = "\xD0\xE5\xEF";              // Реп in Windows-1251
const std::string RepUtf8 = "\xD0\xA0\xD0\xB5\xD0\xBF";  // Реп in UTF-8

struct TextCase {
  const char* what;
  TCodePage codePage;
  std::string bytes;
  TInputEncoding encoding;
  std::string text;
};

class InputTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(InputTextTest, ReadsUnicodeAsUnicodeAndEverythingElseInTheCodePage) {
  const TextCase& c = GetParam();
  EXPECT_EQ(InputEncodingOf(c.bytes, c.codePage), c.encoding);
  EXPECT_EQ(DecodeFileText(c.bytes, c.codePage), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InputTextTest,
    testing::Values(
        // A mark decides under every code page, and is dropped.
        TextCase{"Utf8Mark1251", CodePage1251, Mark + "DATABASE " + RepUtf8,
                 TInputEncoding::Utf8WithMark, "DATABASE Реп"},
        TextCase{"Utf8Mark65001", CodePageUtf8, Mark + "DATABASE", TInputEncoding::Utf8WithMark,
                 "DATABASE"},
        TextCase{"OnlyAMark", CodePage1251, Mark, TInputEncoding::Utf8WithMark, ""},
        // A mark followed by bytes that are no UTF-8: they stand as they are, as under 65001.
        TextCase{"Utf8MarkThen1251", CodePage1251, Mark + Rep1251, TInputEncoding::Utf8WithMark,
                 Rep1251},
        TextCase{"Utf16Le1251", CodePage1251, "\xFF\xFE" + std::string("D\0\x20\x04", 4),
                 TInputEncoding::Utf16LittleEndian, "DР"},
        TextCase{"Utf16Be65001", CodePageUtf8, "\xFE\xFF" + std::string("\0D\x04\x20", 4),
                 TInputEncoding::Utf16BigEndian, "DР"},
        TextCase{"Utf16OddByte", CodePage1251, "\xFF\xFE" + std::string("D\0E", 3),
                 TInputEncoding::Utf16LittleEndian, "D\uFFFD"},
        TextCase{"Utf16LoneSurrogate", CodePage1251, "\xFF\xFE\x3D\xD8",
                 TInputEncoding::Utf16LittleEndian, "\uFFFD"},
        // Without a mark, valid UTF-8 beyond ASCII is UTF-8 under any code page but 65001...
        TextCase{"Utf8NoMark1251", CodePage1251, "P " + RepUtf8, TInputEncoding::Utf8, "P Реп"},
        TextCase{"Utf8NoMark65001", CodePageUtf8, "P " + RepUtf8, TInputEncoding::CodePage,
                 "P Реп"},
        // ...and everything else is the code page's, byte for byte.
        TextCase{"Cyrillic1251", CodePage1251, "P " + Rep1251, TInputEncoding::CodePage, "P Реп"},
        TextCase{"Ascii1251", CodePage1251, "DATABASE\r\n", TInputEncoding::CodePage,
                 "DATABASE\r\n"},
        TextCase{"Overlong", CodePage1251, "\xC0\xAF", TInputEncoding::CodePage, "АЇ"},
        TextCase{"Surrogate", CodePage1251, "\xED\xA0\x80", TInputEncoding::CodePage, "н\u00A0Ђ"},
        TextCase{"AboveUnicode", CodePage1251, "\xF4\x90\x80\x80", TInputEncoding::CodePage,
                 "фђЂЂ"},
        TextCase{"CutAtTheEnd", CodePage1251, RepUtf8 + "\xD0", TInputEncoding::CodePage,
                 "Р\u00A0РµРїР"},
        TextCase{"NotUtf8Under65001", CodePageUtf8, Rep1251, TInputEncoding::CodePage, Rep1251},
        // A mark that does not begin the file is text.
        TextCase{"LateMark65001", CodePageUtf8, "x" + Mark, TInputEncoding::CodePage, "x" + Mark},
        TextCase{"LateUtf16Mark1251", CodePage1251, "x\xFF\xFE", TInputEncoding::CodePage, "xяю"},
        TextCase{"Empty", CodePage1251, "", TInputEncoding::CodePage, ""}),
    [](const testing::TestParamInfo<TextCase>& info) { return info.param.what; });

// The survey in every encoding reads as one text under both code pages; only a Windows-1251 file
// depends on the code page, which it is written for.
TEST(InputTextTest, SurveyInEveryEncodingReadsAsItsText) {
  for (const testing_support::TEncodedSurvey& survey : testing_support::EncodedSurveys()) {
    EXPECT_EQ(DecodeFileText(survey.bytes, CodePage1251), testing_support::SurveyText)
        << survey.name;
    if (!survey.windows1251) {
      EXPECT_EQ(DecodeFileText(survey.bytes, CodePageUtf8), testing_support::SurveyText)
          << survey.name;
    }
  }
}

// Windows-1251 files keep every byte: none of the fixtures and examples written in it reads as
// anything but the code page, and its text goes back to the same bytes.
TEST(InputTextTest, Windows1251FixturesAndExamplesKeepEveryByte) {
  namespace fs = std::filesystem;
  const fs::path fixtures(TREVALO_FIXTURES);
  std::vector<fs::path> files;
  for (const fs::path& folder : {fixtures, fixtures.parent_path().parent_path() / "examples"}) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      if (name.find("utf") == std::string::npos) files.push_back(entry.path());
    }
  }
  ASSERT_GE(files.size(), 8u);
  for (const fs::path& file : files) {
    const std::string bytes = testing_support::ReadBytes(testing_support::Utf8Of(file));
    EXPECT_EQ(InputEncodingOf(bytes, CodePage1251), TInputEncoding::CodePage) << file;
    EXPECT_EQ(Utf8ToAnsi(DecodeFileText(bytes, CodePage1251), CodePage1251), bytes) << file;
  }
}

}  // namespace
}  // namespace trevalo
