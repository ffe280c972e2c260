// Code page conversion and the reading of input files, for any bytes: Windows-1251 text
// round-trips through UTF-8 without loss, encoding never lengthens a text, a file that is not
// recognisably Unicode is decoded byte for byte, and the text read is UTF-8 unless the file's own
// UTF-8 mark vouches for it. The text read under 1251, saved again as the Unicode files that
// editors write (UTF-8 with a mark, UTF-16 in both byte orders, UTF-8 without a mark), reads as
// that very text under both code pages, so each of those files converts exactly as the text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/utf8.h"
#include "fuzz/fuzz_check.h"
#include "platform/codepage.h"
#include "platform/input_text.h"

namespace {

using trevalo::fuzz::Require;

// UTF-8 text (valid) as UTF-16 code units of two bytes in the given order. No character takes
// more bytes in UTF-16 than in UTF-8 once ASCII's one byte is doubled, hence the room.
std::string Utf16Of(std::string_view text, bool bigEndian) {
  std::string bytes(2 * text.size(), '\0');
  char* out = bytes.data();
  const auto unit = [&](char32_t u) {
    const char high = static_cast<char>(u >> 8);
    const char low = static_cast<char>(u & 0xFF);
    *out++ = bigEndian ? high : low;
    *out++ = bigEndian ? low : high;
  };
  for (std::size_t at = 0; at < text.size();) {
    if (static_cast<unsigned char>(text[at]) < 0x80) {
      unit(static_cast<unsigned char>(text[at++]));
      continue;
    }
    const trevalo::TUtf8Char c = trevalo::DecodeUtf8Char(text.substr(at));
    if (c.code >= 0x10000) {
      unit(0xD800 + ((c.code - 0x10000) >> 10));
      unit(0xDC00 + ((c.code - 0x10000) & 0x3FF));
    } else {
      unit(c.code);
    }
    at += c.length;
  }
  bytes.resize(out - bytes.data());
  return bytes;
}

void CheckUnicodeForms(const std::string& text) {
  // Behind the UTF-8 mark the bytes stand as they are, valid UTF-8 or not.
  std::vector<std::string> forms = {"\xEF\xBB\xBF" + text};
  if (trevalo::IsValidUtf8(text)) {
    forms.push_back("\xFF\xFE" + Utf16Of(text, false));
    forms.push_back("\xFE\xFF" + Utf16Of(text, true));
    // Without a mark, unless the text begins with U+FEFF, which would be taken for one.
    if (!text.starts_with("\xEF\xBB\xBF")) forms.push_back(text);
  }
  for (const std::string& form : forms) {
    for (const trevalo::TCodePage codePage : {trevalo::CodePage1251, trevalo::CodePageUtf8}) {
      Require(trevalo::DecodeFileText(form, codePage) == text,
              "a UTF-16 or UTF-8 file of a text reads as that text, under both code pages");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using trevalo::TInputEncoding;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const std::string utf8 = trevalo::AnsiToUtf8(bytes, trevalo::CodePage1251);
  Require(trevalo::Utf8ToAnsi(utf8, trevalo::CodePage1251) == bytes,
          "1251 bytes round-trip through UTF-8");

  const TInputEncoding encoding = trevalo::InputEncodingOf(bytes, trevalo::CodePage1251);
  const std::string text = trevalo::DecodeFileText(std::string(bytes), trevalo::CodePage1251);
  if (encoding == TInputEncoding::Utf8WithMark) {
    Require(text == bytes.substr(3), "a file with the UTF-8 mark is the bytes after it");
  } else {
    Require(trevalo::IsValidUtf8(text), "a file read under 1251 without the UTF-8 mark is UTF-8");
  }
  if (encoding == TInputEncoding::CodePage) {
    Require(text == utf8, "a 1251 file that is not recognisably Unicode decodes every byte");
  }
  if (encoding == TInputEncoding::Utf8) {
    Require(text == bytes, "a UTF-8 file without a mark is taken as it stands");
    Require(trevalo::Utf8ShapeOf(bytes) == trevalo::TUtf8Shape::Utf8,
            "only valid UTF-8 beyond ASCII is taken for UTF-8 without a mark");
  }

  // The same bytes taken as UTF-8 text, valid or not.
  Require(trevalo::Utf8ToAnsi(bytes, trevalo::CodePage1251).size() <= bytes.size(),
          "encoding to 1251 writes at most one byte per input byte");
  Require(trevalo::Utf8ToAnsi(bytes, trevalo::CodePageUtf8) == bytes,
          "encoding to UTF-8 leaves the bytes unchanged");
  const std::string_view bom = "\xEF\xBB\xBF";
  const bool utf16 = bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
  if (!utf16) {
    const std::string_view body = bytes.starts_with(bom) ? bytes.substr(bom.size()) : bytes;
    Require(trevalo::DecodeFileText(std::string(bytes), trevalo::CodePageUtf8) == body,
            "under 65001 a file that is not UTF-16 loses only its leading UTF-8 mark");
  } else {
    Require(trevalo::DecodeFileText(std::string(bytes), trevalo::CodePageUtf8) == text,
            "a UTF-16 file reads the same under every code page");
  }
  CheckUnicodeForms(text);
  return 0;
}
