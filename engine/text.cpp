#include "engine/text.h"

#include <charconv>
#include <cstdint>
#include <cstring>

#include "engine/byte_words.h"

namespace trevalo {

namespace {

// What one unit of the text becomes under keyword upper-casing. A unit is one byte, or one of
// the pairs C3 9F (ß), C4 B1 (ı), C5 BF (ſ). C3, C4 and C5 are never continuation bytes, so
// such a pair is that character wherever it stands, read forwards or backwards.
struct TUpperUnit {
  char chars[2];
  unsigned char count;  // upper-cased bytes in chars
  unsigned char bytes;  // text bytes the unit covers
};

char UpperAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The upper-cased form of the pair (lead, next), or count 0 when the pair is none of the three.
TUpperUnit UpperPair(char lead, char next) {
  const unsigned char l = static_cast<unsigned char>(lead);
  const unsigned char n = static_cast<unsigned char>(next);
  if (l == 0xC3 && n == 0x9F) return {{'S', 'S'}, 2, 2};
  if (l == 0xC4 && n == 0xB1) return {{'I', 0}, 1, 2};
  if (l == 0xC5 && n == 0xBF) return {{'S', 0}, 1, 2};
  return {{0, 0}, 0, 0};
}

// The unit that begins at `pos` (< text.size()).
TUpperUnit UnitAt(std::string_view text, std::size_t pos) {
  if (pos + 1 < text.size()) {
    const TUpperUnit pair = UpperPair(text[pos], text[pos + 1]);
    if (pair.count != 0) return pair;
  }
  return {{UpperAscii(text[pos]), 0}, 1, 1};
}

// The unit that ends just before `end` (> 0).
TUpperUnit UnitBefore(std::string_view text, std::size_t end) {
  if (end >= 2) {
    const TUpperUnit pair = UpperPair(text[end - 2], text[end - 1]);
    if (pair.count != 0) return pair;
  }
  return {{UpperAscii(text[end - 1]), 0}, 1, 1};
}

// True when keyword[from..] follows in the upper-cased text, starting with upper-cased byte
// `skip` of the unit at `pos`.
bool MatchesForward(std::string_view text, std::size_t pos, std::size_t skip,
                    std::string_view keyword, std::size_t from) {
  std::size_t k = from;
  while (k < keyword.size()) {
    if (pos >= text.size()) return false;
    const TUpperUnit unit = UnitAt(text, pos);
    for (std::size_t c = skip; c < unit.count && k < keyword.size(); ++c, ++k) {
      if (unit.chars[c] != keyword[k]) return false;
    }
    skip = 0;
    pos += unit.bytes;
  }
  return true;
}

// True when keyword[..to) ends in the upper-cased text just before byte `end`, where a unit
// begins.
bool MatchesBackward(std::string_view text, std::size_t end, std::string_view keyword,
                     std::size_t to) {
  std::size_t k = to;
  while (k > 0) {
    if (end == 0) return false;
    const TUpperUnit unit = UnitBefore(text, end);
    for (std::size_t c = unit.count; c > 0 && k > 0; --c, --k) {
      if (unit.chars[c - 1] != keyword[k - 1]) return false;
    }
    end -= unit.bytes;
  }
  return true;
}

// True when some byte of `word`, or'ed with `caseBits`, equals the byte repeated in `targets`.
bool WordMayMatch(std::uint64_t word, std::uint64_t targets, std::uint64_t caseBits) {
  const std::uint64_t diff = (word | caseBits) ^ targets;
  return ((diff - EveryByte(1)) & ~diff & HighBits) != 0;  // some byte of diff is zero
}

// The first position at or after `pos` whose byte, or'ed with `caseBit`, equals `target`;
// text.size() when there is none. Skips eight bytes at a time where none can match.
std::size_t FindAnchor(std::string_view text, std::size_t pos, char target, char caseBit) {
  const char* const bytes = text.data();
  const std::size_t size = text.size();
  const auto scan = [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
      if (static_cast<char>(bytes[i] | caseBit) == target) return i;
    }
    return size;
  };
  const std::uint64_t targets = EveryByte(static_cast<unsigned char>(target));
  const std::uint64_t caseBits = EveryByte(static_cast<unsigned char>(caseBit));
  const auto mayMatch = [&](std::size_t at) {
    return WordMayMatch(LoadWord(bytes + at), targets, caseBits);
  };
  for (; pos + 16 <= size; pos += 16) {
    if (mayMatch(pos) || mayMatch(pos + 8)) {
      const std::size_t found = scan(pos, pos + 16);
      if (found != size) return found;
    }
  }
  if (pos + 8 <= size) {
    if (mayMatch(pos)) {
      const std::size_t found = scan(pos, pos + 8);
      if (found != size) return found;
    }
    pos += 8;
  }
  // The last word may overlap bytes already checked; none of them matched.
  if (pos < size && size >= 8 && !mayMatch(size - 8)) return size;
  return scan(pos, size);
}

// Fallback for keywords made of S and I only, which non-ASCII units can produce: tries every
// start, including the second S of ß.
bool ContainsEverywhere(std::string_view text, std::string_view keyword) {
  for (std::size_t pos = 0; pos < text.size();) {
    const TUpperUnit unit = UnitAt(text, pos);
    for (std::size_t skip = 0; skip < unit.count; ++skip) {
      if (MatchesForward(text, pos, skip, keyword, 0)) return true;
    }
    pos += unit.bytes;
  }
  return false;
}

}  // namespace

void AppendDecimal(std::string& text, std::uint64_t value) {
  char digits[20];
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
  text.append(digits, end);
}

std::string UpperCaseKeyword(std::string_view text) {
  std::string upper;
  upper.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const TUpperUnit unit = UnitAt(text, pos);
    upper.append(unit.chars, unit.count);
    pos += unit.bytes;
  }
  return upper;
}

bool ContainsKeyword(std::string_view text, std::string_view keyword) {
  if (keyword.empty()) return true;
  // Anchor the search on a keyword byte that only its own ASCII byte (either case) can produce;
  // the bytes before and after it are then matched outwards from each place it occurs.
  std::size_t anchor = 0;
  while (anchor < keyword.size() && (keyword[anchor] == 'S' || keyword[anchor] == 'I'))
    ++anchor;
  if (anchor == keyword.size()) return ContainsEverywhere(text, keyword);

  const char upper = keyword[anchor];
  const char caseBit = upper >= 'A' && upper <= 'Z' ? 0x20 : 0;
  const char target = static_cast<char>(upper | caseBit);
  for (std::size_t pos = FindAnchor(text, 0, target, caseBit); pos < text.size();
       pos = FindAnchor(text, pos + 1, target, caseBit)) {
    if (MatchesForward(text, pos + 1, 0, keyword, anchor + 1) &&
        MatchesBackward(text, pos, keyword, anchor)) {
      return true;
    }
  }
  return false;
}

}  // namespace trevalo
