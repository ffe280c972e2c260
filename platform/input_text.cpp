/*
 * Sorts input bytes by their leading mark, then the code page, then one check of their shape, and
 * hands back either a view of them or a converted string. ReadingOf decides for both
 * InputEncodingOf and InputTextOf, so the two agree, and DecodeFileText builds on InputTextOf. A
 * returned view borrows the caller's buffer, which must outlive it.
 */
#include "platform/input_text.h"

#include "engine/utf16.h"
#include "engine/utf8.h"

namespace trevalo {

namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view Utf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view Utf16BigEndianMark = "\xFE\xFF";

// The encoding, and for the code page whether the bytes are all ASCII (which 1251 keeps as it
// is), from one walk over them at most.
struct TReading {
  TInputEncoding encoding;
  bool ascii = false;
};

TReading ReadingOf(std::string_view bytes, TCodePage codePage) {
  if (bytes.starts_with(Utf8Mark)) return {TInputEncoding::Utf8WithMark};
  if (bytes.starts_with(Utf16LittleEndianMark)) return {TInputEncoding::Utf16LittleEndian};
  if (bytes.starts_with(Utf16BigEndianMark)) return {TInputEncoding::Utf16BigEndian};
  // Under 65001 the bytes stand as they are, whatever they hold: no walk is needed.
  if (codePage == CodePageUtf8) return {TInputEncoding::CodePage};
  const TUtf8Shape shape = Utf8ShapeOf(bytes);
  if (shape == TUtf8Shape::Utf8) return {TInputEncoding::Utf8};
  // Pure ASCII lands here too: "abc" gives CodePage with ascii true, a lone E9 byte CodePage with
  // ascii false.
  return {TInputEncoding::CodePage, shape == TUtf8Shape::Ascii};
}

}  // namespace

TInputEncoding InputEncodingOf(std::string_view bytes, TCodePage codePage) {
  return ReadingOf(bytes, codePage).encoding;
}

TInputText InputTextOf(std::string_view bytes, TCodePage codePage) {
  const TReading reading = ReadingOf(bytes, codePage);
  switch (reading.encoding) {
    case TInputEncoding::Utf8WithMark:
      return bytes.substr(Utf8Mark.size());
    case TInputEncoding::Utf16LittleEndian:
      return Utf16ToUtf8(bytes.substr(Utf16LittleEndianMark.size()), TByteOrder::LittleEndian);
    case TInputEncoding::Utf16BigEndian:
      return Utf16ToUtf8(bytes.substr(Utf16BigEndianMark.size()), TByteOrder::BigEndian);
    case TInputEncoding::Utf8:
      return bytes;
    case TInputEncoding::CodePage:
      break;
  }
  // Under 65001 ascii stays false, as no walk was made, so that code page needs its own test.
  if (codePage == CodePageUtf8 || (codePage == CodePage1251 && reading.ascii)) return bytes;
  return AnsiToUtf8(bytes, codePage);
}

std::string DecodeFileText(std::string bytes, TCodePage codePage) {
  TInputText text = InputTextOf(bytes, codePage);
  if (std::string* decoded = std::get_if<std::string>(&text)) return std::move(*decoded);
  const std::string_view view = std::get<std::string_view>(text);
  // The view ends where the bytes end, so the size difference is the skipped mark: EF BB BF 41
  // gives 4 - 1 = 3, unmarked text 0. Erasing shifts the buffer, so the view is stale afterwards.
  bytes.erase(0, bytes.size() - view.size());
  return bytes;
}

}  // namespace trevalo
