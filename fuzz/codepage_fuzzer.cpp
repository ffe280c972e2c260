// Code page conversion of any bytes: Windows-1251 text round-trips through UTF-8 without loss,
// encoding never lengthens a text, and under UTF-8 only a leading byte-order mark is dropped.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "platform/codepage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using trevalo::fuzz::Require;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const std::string utf8 = trevalo::AnsiToUtf8(bytes, trevalo::CodePage1251);
  Require(trevalo::Utf8ToAnsi(utf8, trevalo::CodePage1251) == bytes,
          "1251 bytes round-trip through UTF-8");
  Require(trevalo::DecodeFileText(std::string(bytes), trevalo::CodePage1251) == utf8,
          "a 1251 file decodes every byte, a byte-order mark included");

  // The same bytes taken as UTF-8 text, valid or not.
  Require(trevalo::Utf8ToAnsi(bytes, trevalo::CodePage1251).size() <= bytes.size(),
          "encoding to 1251 writes at most one byte per input byte");
  Require(trevalo::Utf8ToAnsi(bytes, trevalo::CodePageUtf8) == bytes,
          "encoding to UTF-8 leaves the bytes unchanged");
  const std::string_view bom = "\xEF\xBB\xBF";
  const std::string_view body = bytes.starts_with(bom) ? bytes.substr(bom.size()) : bytes;
  Require(trevalo::DecodeFileText(std::string(bytes), trevalo::CodePageUtf8) == body,
          "a UTF-8 file loses only its leading byte-order mark");
  return 0;
}
