// One small survey saved in each encoding that surveyors' files come in (Windows-1251, UTF-8 as
// editors and spreadsheets save it, UTF-16 as Notepad's «Юникод» does), for the tables that read
// every one under both code pages, and the TXT file each must give.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trevalo::testing_support {

struct TEncodedSurvey {
  const char* name;
  std::string bytes;
  bool windows1251;  // the text in Windows-1251 rather than in a Unicode encoding
};

// «Реп.12» and «Реп.13» must stay two points, «ПЗ1» gets its five spaces.
inline constexpr char SurveyText[] =
    "HEADER\r\nDATABASE\r\nPOINTS(PointID,East,North,Elevation,CLASS)\r\n"
    "Реп.12,1,2,3,MEAS\r\nРеп.13,4,5,6,MEAS\r\nПЗ1,7,8,9,MEAS\r\n";

// Its TXT file, in UTF-8 text.
inline constexpr char SurveyTxtText[] =
    "3\r\n  Реп.12 2.000 1.000 3.000\r\n  Реп.13 5.000 4.000 6.000\r\n     ПЗ1 8.000 7.000 "
    "9.000\r\n";

// Its TXT file in Windows-1251 bytes: «Реп.12» is D0 E5 EF 2E 31 32.
inline constexpr char SurveyTxt1251[] =
    "3\r\n  \xD0\xE5\xEF.12 2.000 1.000 3.000\r\n  \xD0\xE5\xEF.13 5.000 4.000 6.000\r\n"
    "     \xCF\xC7"
    "1 8.000 7.000 9.000\r\n";

// UTF-8 text of characters below U+10000 as UTF-16 code units, two bytes each.
inline std::string Utf16Bytes(std::string_view text, bool bigEndian) {
  std::string bytes;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    char32_t code = lead;
    std::size_t length = 1;
    if (lead >= 0xE0) {
      code = lead & 0x0F;
      length = 3;
    } else if (lead >= 0xC0) {
      code = lead & 0x1F;
      length = 2;
    }
    for (std::size_t k = 1; k < length; ++k)
      code = code << 6 | (static_cast<unsigned char>(text[at + k]) & 0x3F);
    at += length;
    const char high = static_cast<char>(code >> 8);
    const char low = static_cast<char>(code & 0xFF);
    bytes += bigEndian ? high : low;
    bytes += bigEndian ? low : high;
  }
  return bytes;
}

inline std::vector<TEncodedSurvey> EncodedSurveys() {
  const std::string text = SurveyText;
  return {
      {"Windows1251",
       "HEADER\r\nDATABASE\r\nPOINTS(PointID,East,North,Elevation,CLASS)\r\n"
       "\xD0\xE5\xEF.12,1,2,3,MEAS\r\n\xD0\xE5\xEF.13,4,5,6,MEAS\r\n\xCF\xC7"
       "1,7,8,9,MEAS\r\n",
       true},
      {"Utf8", text, false},
      {"Utf8WithMark", "\xEF\xBB\xBF" + text, false},
      {"Utf16LittleEndian", "\xFF\xFE" + Utf16Bytes(text, false), false},
      {"Utf16BigEndian", "\xFE\xFF" + Utf16Bytes(text, true), false},
  };
}

// The TXT file of the survey read from `survey` and written in the code page: Windows-1251 bytes
// under 1251; under 65001 UTF-8, except for a Windows-1251 file, whose bytes are taken as they
// stand there and so come out as they went in.
inline std::string EncodedSurveyTxt(const TEncodedSurvey& survey, bool underUtf8) {
  return underUtf8 && !survey.windows1251 ? std::string(SurveyTxtText) : std::string(SurveyTxt1251);
}

}  // namespace trevalo::testing_support
