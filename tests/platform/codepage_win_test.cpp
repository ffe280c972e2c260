#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/codepage.h"
#include "platform/detail/codepage_system.h"

namespace trevalo {
namespace {

std::string Byte(int value) {
  return std::string(1, static_cast<char>(value));
}

// The built-in 1251 table and the system's must agree, or a file would read differently
// depending on which one a code page goes through.
TEST(WindowsCodePageTest, SystemConverterAgreesWithBuiltIn1251Table) {
  for (int value = 0; value < 256; ++value) {
    const std::string decoded = AnsiToUtf8(Byte(value), CodePage1251);
    EXPECT_EQ(system_codepage::ToUtf8(Byte(value), CodePage1251), decoded) << value;
    EXPECT_EQ(system_codepage::FromUtf8(decoded, CodePage1251), Byte(value)) << value;
  }
}

TEST(WindowsCodePageTest, MissingCharactersBecomeTheReplacementNotALookAlike) {
  const struct {
    const char* text;
    TCodePage codePage;
    const char* expected;
  } cases[] = {
      {"système Ж", 1252, "syst\xE8me ?"},
      {"système Ж", 1251, "syst?me \xC6"},
      {"Ж№ü", 866, "\x86\xFC?"},
      {"a\xFF"
       "b",
       1252, "a?b"},
  };
  for (const auto& [text, codePage, expected] : cases) {
    EXPECT_EQ(system_codepage::FromUtf8(text, codePage), expected) << text << " " << codePage;
  }
}

TEST(WindowsCodePageTest, OtherCodePagesGoThroughTheSystem) {
  EXPECT_EQ(AnsiToUtf8("\x86\x8E\xA2\xAE", 866), "ЖОво");
  EXPECT_EQ(Utf8ToAnsi("ЖОво", 866), "\x86\x8E\xA2\xAE");
  EXPECT_EQ(AnsiToUtf8("caf\xE9", 1252), "café");

  EXPECT_THROW(system_codepage::ToUtf8("x", 12345), std::invalid_argument);
  EXPECT_THROW(system_codepage::FromUtf8("x", 12345), std::invalid_argument);
}

std::string Repeated(const std::string& prefix, const std::string& unit, std::size_t size) {
  std::string text = prefix;
  while (text.size() < size)
    text += unit;
  return text;
}

// Long texts go to the system in pieces; no piece may end inside a character. One line of kanji
// behind one or two ASCII bytes puts a fixed-size cut inside a character on one side or the other.
TEST(WindowsCodePageTest, LongTextsConvertWholeAcrossPieces) {
  const struct {
    std::string prefix;
    std::string unit;
    TCodePage codePage;
  } cases[] = {
      {"x", "日本", 932},
      {"xy", "日本", 932},
      {"", "café;\r\n", 1252},
  };
  for (const auto& [prefix, unit, codePage] : cases) {
    const std::string text = Repeated(prefix, unit, 3'000'000);
    const std::string encoded = system_codepage::FromUtf8(text, codePage);
    EXPECT_EQ(encoded, Repeated(prefix, system_codepage::FromUtf8(unit, codePage), encoded.size()));
    EXPECT_EQ(system_codepage::ToUtf8(encoded, codePage), text) << prefix << " " << codePage;
  }
}

}  // namespace
}  // namespace trevalo
