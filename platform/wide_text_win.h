// Windows only: UTF-8 <-> UTF-16 for the wide system calls.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace trevalo::win {

// The system converters take int lengths, so every text goes to them in pieces of at most this
// many bytes or UTF-16 units: 1 MiB keeps far inside int and keeps the UTF-16 copy that a
// code-page conversion makes of one piece near 2 MiB, at a cost per call that does not show.
inline constexpr std::size_t ConversionPiece = std::size_t{1} << 20;

// The length of the next piece of UTF-8 for a system converter: the whole text when it holds
// at most ConversionPiece bytes; else up to and including the last LF within them, so pieces
// hold whole lines where the text has them; else Utf8CutPoint(text, ConversionPiece).
std::size_t NextUtf8Piece(std::string_view text);

// UTF-8 to UTF-16; a byte that is not part of a valid UTF-8 sequence becomes U+FFFD.
std::wstring WideFromUtf8(std::string_view text);

// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Utf8FromWide(std::wstring_view text);

}  // namespace trevalo::win
