/*
 * Decodes, checks, counts, writes and cuts UTF-8 text. The walking functions advance by the length
 * DecodeUtf8Char returns, which is at least 1 even for malformed bytes, so each walk ends. The two
 * cutting functions decode nothing: they step back over at most three continuation bytes and judge
 * by the length that the byte before them announces.
 */
#include "engine/utf8.h"

#include <cstdint>
#include <cstring>

#include "engine/byte_words.h"

namespace trevalo {

namespace {

// The number of bytes a lead byte announces; 1 for an ASCII byte or one that leads nothing.
std::size_t AnnouncedLength(char lead) {
  const auto b = static_cast<unsigned char>(lead);
  if (b >= 0xF0) return 4;
  if (b >= 0xE0) return 3;
  if (b >= 0xC0) return 2;
  return 1;
}

}  // namespace

TUtf8Char DecodeUtf8Char(std::string_view text) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  constexpr TUtf8Char Invalid{0, 1, false};
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {lead, 1, true};
  std::size_t length = 0;
  char32_t code = 0;
  // The second byte's range rules out overlong forms, surrogates and values above U+10FFFF.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
    // E0 80 80 would be an overlong U+0000, hence A0 as the lowest second byte; ED A0 80 would be
    // the surrogate U+D800, hence 9F as the highest.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return Invalid;
  }
  // The length test must come first: it keeps byte(1), and the loop after it, inside the text.
  if (text.size() < length || byte(1) < low || byte(1) > high) return Invalid;
  for (std::size_t k = 1; k < length; ++k) {
    if (!IsUtf8Continuation(text[k])) return Invalid;
    // E2 82 AC grows from 0x2 to 0x82 and then 0x20AC.
    code = (code << 6) | (byte(k) & 0x3F);
  }
  return {code, length, true};
}

bool IsValidUtf8(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const TUtf8Char next = DecodeUtf8Char(text.substr(pos));
    if (!next.valid) return false;
    pos += next.length;
  }
  return true;
}

TUtf8Shape Utf8ShapeOf(std::string_view text) {
  bool high = false;
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (pos + 8 <= text.size()) {
      if ((LoadWord(text.data() + pos) & HighBits) == 0) {
        pos += 8;
        continue;
      }
    }
    const TUtf8Char next = DecodeUtf8Char(text.substr(pos));
    if (!next.valid) return TUtf8Shape::NotUtf8;
    high = high || next.length > 1;
    pos += next.length;
  }
  return high ? TUtf8Shape::Utf8 : TUtf8Shape::Ascii;
}

std::size_t Utf8Length(char32_t code) {
  return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
}

char* WriteUtf8(char32_t code, char* out) {
  // These bounds must match Utf8Length, because Utf16ToUtf8 sizes its buffer by that function and
  // nothing here checks for room.
  if (code < 0x80) {
    *out++ = static_cast<char>(code);
  } else if (code < 0x800) {
    *out++ = static_cast<char>(0xC0 | (code >> 6));
    *out++ = static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    *out++ = static_cast<char>(0xE0 | (code >> 12));
    *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (code & 0x3F));
  } else {
    *out++ = static_cast<char>(0xF0 | (code >> 18));
    *out++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (code & 0x3F));
  }
  return out;
}

std::size_t Utf8CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); ++count)
    pos += DecodeUtf8Char(text.substr(pos)).length;
  return count;
}

std::size_t Utf8CharactersLength(std::string_view text, std::size_t count) {
  std::size_t pos = 0;
  for (std::size_t taken = 0; taken < count && pos < text.size(); ++taken)
    pos += DecodeUtf8Char(text.substr(pos)).length;
  return pos;
}

std::size_t Utf8CutPoint(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return text.size();
  std::size_t start = limit;
  // Adding 3 to start, rather than subtracting it from limit, keeps a limit below 3 from wrapping
  // around.
  while (start + 3 > limit && start > 0 && IsUtf8Continuation(text[start]))
    --start;
  // For 61 E2 82 AC and limit 3, start falls to 1, and 1 + 3 > 3 gives a cut at 1.
  const bool splits = start < limit && start + AnnouncedLength(text[start]) > limit;
  return splits ? start : limit;
}

std::size_t Utf8CompleteLength(std::string_view text) {
  const std::size_t end = text.size();
  std::size_t start = end;
  while (start + 3 > end && start > 0 && IsUtf8Continuation(text[start - 1]))
    --start;
  // There is no lead byte to judge: the text is empty or is just one to three continuation bytes.
  if (start == 0) return end;
  const std::size_t lead = start - 1;
  // 61 E2 82 has its lead at 1, announcing an end at 4, beyond 3, so only one byte is complete.
  return lead + AnnouncedLength(text[lead]) > end ? lead : end;
}

}  // namespace trevalo
