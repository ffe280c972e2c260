#include "platform/detail/codepage_1251.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "engine/utf8.h"

namespace trevalo {

namespace {

// The characters of the bytes 0x80-0xBF. 0x98 is left undefined by the code page; it is mapped
// to U+0098 so that every byte survives a decode and encode.
constexpr std::array<char32_t, 64> Bytes80ToBF = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

// The bytes 0xC0-0xFF are the letters А-я, U+0410-U+044F in the same order.
constexpr unsigned char FirstLetterByte = 0xC0;
constexpr char32_t FirstLetter = 0x0410;
constexpr char32_t LastLetter = 0x044F;

// Each byte's UTF-8 form, padded to four bytes so that decoding can always copy four and then
// advance by the real length.
struct TUtf8Form {
  std::array<char, 4> bytes{};
  unsigned char length = 0;
};

constexpr TUtf8Form Utf8FormOf(char32_t c) {
  TUtf8Form form;
  if (c < 0x80) {
    form.bytes[0] = static_cast<char>(c);
    form.length = 1;
  } else if (c < 0x800) {
    form.bytes[0] = static_cast<char>(0xC0 | (c >> 6));
    form.bytes[1] = static_cast<char>(0x80 | (c & 0x3F));
    form.length = 2;
  } else {
    form.bytes[0] = static_cast<char>(0xE0 | (c >> 12));
    form.bytes[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    form.bytes[2] = static_cast<char>(0x80 | (c & 0x3F));
    form.length = 3;
  }
  return form;
}

constexpr std::array<TUtf8Form, 256> MakeDecodeTable() {
  std::array<TUtf8Form, 256> table{};
  for (char32_t b = 0; b < 0x80; ++b)
    table[b] = Utf8FormOf(b);
  for (std::size_t i = 0; i < Bytes80ToBF.size(); ++i)
    table[0x80 + i] = Utf8FormOf(Bytes80ToBF[i]);
  for (char32_t c = FirstLetter; c <= LastLetter; ++c)
    table[FirstLetterByte + (c - FirstLetter)] = Utf8FormOf(c);
  return table;
}

constexpr std::array<TUtf8Form, 256> Decode = MakeDecodeTable();

// The bytes 0x80-0xBF sorted by character, for encoding by binary search.
constexpr std::array<std::pair<char32_t, unsigned char>, 64> MakeEncodeTable() {
  std::array<std::pair<char32_t, unsigned char>, 64> table{};
  for (std::size_t i = 0; i < Bytes80ToBF.size(); ++i)
    table[i] = {Bytes80ToBF[i], static_cast<unsigned char>(0x80 + i)};
  std::sort(table.begin(), table.end());
  return table;
}

constexpr std::array<std::pair<char32_t, unsigned char>, 64> Encode = MakeEncodeTable();

char EncodeCharacter(char32_t c) {
  if (c < 0x80) return static_cast<char>(c);
  if (c >= FirstLetter && c <= LastLetter)
    return static_cast<char>(FirstLetterByte + (c - FirstLetter));
  const auto it =
      std::lower_bound(Encode.begin(), Encode.end(), c,
                       [](const auto& entry, char32_t key) { return entry.first < key; });
  if (it == Encode.end() || it->first != c) return '?';
  return static_cast<char>(it->second);
}

}  // namespace

std::string Decode1251(std::string_view bytes) {
  std::size_t size = 0;
  for (const char b : bytes)
    size += Decode[static_cast<unsigned char>(b)].length;
  // Three bytes of slack let every byte copy its whole padded form.
  std::string text(size + 3, '\0');
  char* out = text.data();
  for (const char b : bytes) {
    const TUtf8Form& form = Decode[static_cast<unsigned char>(b)];
    std::memcpy(out, form.bytes.data(), form.bytes.size());
    out += form.length;
  }
  text.resize(size);
  return text;
}

std::string Encode1251(std::string_view text) {
  // Never longer than the text: every character and every bad byte gives one byte.
  std::string bytes(text.size(), '\0');
  char* out = bytes.data();
  std::size_t at = 0;
  while (at < text.size()) {
    if (static_cast<unsigned char>(text[at]) < 0x80) {
      *out++ = text[at++];
      continue;
    }
    const TUtf8Char c = DecodeUtf8Char(text.substr(at));
    *out++ = c.valid ? EncodeCharacter(c.code) : '?';
    at += c.length;
  }
  bytes.resize(static_cast<std::size_t>(out - bytes.data()));
  return bytes;
}

}  // namespace trevalo
