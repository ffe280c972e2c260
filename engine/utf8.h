// UTF-8 at the byte level: how a character is laid out in bytes, decoding one character, and
// cutting a text without splitting a character. Every part of the program that looks inside
// UTF-8 bytes goes through here.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace trevalo {

// True for the bytes 0x80-0xBF, which only continue a character.
constexpr bool IsUtf8Continuation(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

struct TUtf8Char {
  char32_t code;       // the character; meaningless when !valid
  std::size_t length;  // bytes covered: the sequence's length, or 1 when !valid
  bool valid;
};

// The character that begins `text`, which must not be empty. A sequence that is not valid
// UTF-8 — a stray continuation byte, a lead byte without all its continuation bytes, an
// overlong form, a surrogate (U+D800-U+DFFF), a value above U+10FFFF, the bytes C0, C1 and
// F5-FF — gives valid == false and covers one byte, so a decoder resumes at the next byte.
TUtf8Char DecodeUtf8Char(std::string_view text);

// True when the whole text is valid UTF-8 in the sense of DecodeUtf8Char; the empty text is.
bool IsValidUtf8(std::string_view text);

// What a text is as UTF-8: Ascii when no byte is 0x80 or above (the empty text included);
// Utf8 when it is valid UTF-8 (IsValidUtf8) and holds such a byte; NotUtf8 otherwise. Runs of
// ASCII are passed eight bytes at a time, and the walk stops at the first invalid sequence.
enum class TUtf8Shape { Ascii, Utf8, NotUtf8 };
TUtf8Shape Utf8ShapeOf(std::string_view text);

// The number of bytes of the UTF-8 form of `code` (1 to 4).
std::size_t Utf8Length(char32_t code);

// Writes the UTF-8 form of `code`, which must be a Unicode scalar value (at most U+10FFFF, no
// surrogate), at `out`, which has room for Utf8Length(code) bytes; returns the end of what it
// wrote.
char* WriteUtf8(char32_t code, char* out);

// The number of characters of `text`: a character is what DecodeUtf8Char covers, one valid
// sequence or one byte that belongs to none.
std::size_t Utf8CharacterCount(std::string_view text);

// The bytes of the first `count` characters of `text`, characters counted as Utf8CharacterCount
// counts them; the whole text when it has no more than `count` characters.
std::size_t Utf8CharactersLength(std::string_view text, std::size_t count);

// The length of the longest head of `text` of at most `limit` bytes that does not end inside a
// character: `limit` (or the whole text when it is shorter), less the bytes of a character
// that starts before the cut and would end after it. Only the three bytes before the cut are
// looked at, so a run of stray continuation bytes is cut at `limit` and never shrinks to
// nothing. A lead byte counts with the length it announces, whether or not its sequence is
// valid.
std::size_t Utf8CutPoint(std::string_view text, std::size_t limit);

// The length of `text` without a character it begins but does not end: a lead byte among its last
// three bytes that announces more bytes than follow it, together with those that follow. What a
// writer given a text in pieces can pass on before the next piece comes. A run of stray
// continuation bytes is passed on whole.
std::size_t Utf8CompleteLength(std::string_view text);

}  // namespace trevalo
