#include "platform/codepage.h"

#include <cstdint>
#include <cstring>

#include "platform/codepage_1251.h"
#include "platform/codepage_system.h"

namespace trevalo {

namespace {

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

bool IsAscii(std::string_view bytes) {
  constexpr std::uint64_t HighBits = 0x8080808080808080u;
  std::size_t at = 0;
  for (; at + 8 <= bytes.size(); at += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes.data() + at, 8);
    if (word & HighBits) return false;
  }
  for (; at < bytes.size(); ++at) {
    if (static_cast<unsigned char>(bytes[at]) >= 0x80) return false;
  }
  return true;
}

}  // namespace

TCodePage SystemAnsiCodePage() {
  return system_codepage::AnsiCodePage();
}

std::optional<std::string_view> TextWithoutDecoding(std::string_view bytes, TCodePage codePage) {
  if (codePage == CodePageUtf8) {
    if (bytes.starts_with(Utf8Bom)) bytes.remove_prefix(Utf8Bom.size());
    return bytes;
  }
  // 1251 keeps ASCII as it is: a plain ASCII file needs no second buffer.
  if (codePage == CodePage1251 && IsAscii(bytes)) return bytes;
  return std::nullopt;
}

std::string DecodeFileText(std::string bytes, TCodePage codePage) {
  const std::optional<std::string_view> unchanged = TextWithoutDecoding(bytes, codePage);
  if (!unchanged) return AnsiToUtf8(bytes, codePage);
  bytes.erase(0, bytes.size() - unchanged->size());
  return bytes;
}

std::string AnsiToUtf8(std::string_view bytes, TCodePage codePage) {
  if (codePage == CodePage1251) return Decode1251(bytes);
  if (codePage == CodePageUtf8) return std::string(bytes);
  return system_codepage::ToUtf8(bytes, codePage);
}

std::string Utf8ToAnsi(std::string_view text, TCodePage codePage) {
  if (codePage == CodePage1251) return Encode1251(text);
  if (codePage == CodePageUtf8) return std::string(text);
  return system_codepage::FromUtf8(text, codePage);
}

}  // namespace trevalo
