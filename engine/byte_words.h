// Eight bytes at a time: the word arithmetic that the scans of texts, lines and fields share.
// A word is eight bytes of a text loaded as one 64-bit integer, the text's first byte in its
// lowest byte; a mark is the high bit of one byte of a word, standing for that byte.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace trevalo {

static_assert(std::endian::native == std::endian::little,
              "the word scans take a text's first byte as a word's lowest");

constexpr std::size_t WordBytes = 8;

constexpr std::uint64_t EveryByte(unsigned char byte) {
  return 0x0101010101010101ULL * byte;
}

constexpr std::uint64_t HighBits = EveryByte(0x80);

// The eight bytes at `bytes`, which may stand anywhere.
inline std::uint64_t LoadWord(const char* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// A word whose high bit is set in every byte that is not zero in `word`; its other bits mean
// nothing. No sum carries from one byte into the next, so each byte answers for itself.
constexpr std::uint64_t NonZeroHighs(std::uint64_t word) {
  return ((word & EveryByte(0x7F)) + EveryByte(0x7F)) | word;
}

// The marks of the bytes of `word` that equal `byte`, exactly.
constexpr std::uint64_t BytesEqual(std::uint64_t word, unsigned char byte) {
  return ~NonZeroHighs(word ^ EveryByte(byte)) & HighBits;
}

// The position within its word (0 to 7) of the first byte that `marks` (not 0) marks.
constexpr std::size_t FirstMarked(std::uint64_t marks) {
  return static_cast<std::size_t>(std::countr_zero(marks)) / 8;
}

}  // namespace trevalo
