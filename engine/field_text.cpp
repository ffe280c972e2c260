#include "engine/field_text.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/byte_words.h"
#include "engine/text.h"
#include "engine/utf8.h"

namespace trevalo {

namespace {

// The quotation marks a field loses: the double quote, ‘ ’ “ ” « ».
bool IsQuotationMark(char32_t c) {
  return c == U'"' || c == U'\u2018' || c == U'\u2019' || c == U'\u201C' || c == U'\u201D' ||
         c == U'\u00AB' || c == U'\u00BB';
}

// True for the bytes that can begin a quotation mark.
bool MayBeginMark(char c) {
  return c == '"' || c == '\xC2' || c == '\xE2';
}

// Trims text[start..] in place.
void TrimTail(std::string& text, std::size_t start) {
  std::size_t end = text.size();
  while (end > start && IsBlankByte(text[end - 1]))
    --end;
  std::size_t first = start;
  while (first < end && IsBlankByte(text[first]))
    ++first;
  text.resize(end);
  text.erase(start, first - start);
}

// Removes the quotation marks from text[start..] in one pass over its characters, a character
// being what DecodeUtf8Char covers: bytes that only come together once a mark between them is
// gone were never one character of the field and stay as they are.
void RemoveQuotationMarks(std::string& text, std::size_t start) {
  std::size_t write = start;
  for (std::size_t read = start; read < text.size();) {
    const TUtf8Char c = DecodeUtf8Char(std::string_view(text).substr(read));
    if (!(c.valid && IsQuotationMark(c.code))) {
      std::copy(text.begin() + read, text.begin() + read + c.length, text.begin() + write);
      write += c.length;
    }
    read += c.length;
  }
  text.resize(write);
}

// Cleans text[start..] in place: trim, remove the quotation marks, trim again.
void CleanTail(std::string& text, std::size_t start) {
  TrimTail(text, start);
  // A quoted field seldom keeps a quote of any kind once its quotes are dropped.
  if (std::none_of(text.begin() + start, text.end(), MayBeginMark)) return;
  RemoveQuotationMarks(text, start);
  TrimTail(text, start);
}

// The bytes a field scan may stop at: a comma ends a field outside quotes, a double quote opens
// or closes quotes, and C2 and E2 lead the other quotation marks (« » and ‘ ’ “ ”).
enum TStop : unsigned { Comma = 1, Quote = 2, MarkLead = 4 };

template <unsigned Stops>
bool IsStop(char c) {
  return ((Stops & Comma) && c == ',') || ((Stops & Quote) && c == '"') ||
         ((Stops & MarkLead) && (static_cast<unsigned char>(c) | 0x20) == 0xE2);
}

// The marks of the stop bytes in `word`. C2 and E2 differ only in their bit 0x20, and no other
// byte becomes E2 when that bit is set, so one comparison finds both.
template <unsigned Stops>
std::uint64_t StopMarks(std::uint64_t word) {
  std::uint64_t other = ~std::uint64_t{0};
  if constexpr ((Stops & Comma) != 0) other &= NonZeroHighs(word ^ EveryByte(','));
  if constexpr ((Stops & Quote) != 0) other &= NonZeroHighs(word ^ EveryByte('"'));
  if constexpr ((Stops & MarkLead) != 0)
    other &= NonZeroHighs((word | EveryByte(0x20)) ^ EveryByte(0xE2));
  return ~other & HighBits;
}

// The position of the first stop byte at or after `pos`, or line.size() when none follows.
// Looks at eight bytes at a time; the last bytes of a line of eight or more are looked at in
// the word that ends with the line, less the bytes already passed.
template <unsigned Stops>
std::size_t NextStop(std::string_view line, std::size_t pos) {
  const char* const bytes = line.data();
  const std::size_t size = line.size();
  if (size < WordBytes) {
    while (pos < size && !IsStop<Stops>(bytes[pos]))
      ++pos;
    return pos;
  }
  for (; pos + WordBytes <= size; pos += WordBytes) {
    if (const std::uint64_t marks = StopMarks<Stops>(LoadWord(bytes + pos)); marks != 0)
      return pos + FirstMarked(marks);
  }
  if (pos == size) return size;
  const std::size_t passed = WordBytes - (size - pos);
  const std::uint64_t marks = StopMarks<Stops>(LoadWord(bytes + size - WordBytes)) >> (8 * passed);
  return marks != 0 ? pos + FirstMarked(marks) : size;
}

// True when a quotation mark of several bytes begins at `at`: C2 AB, C2 BB, E2 80 98, E2 80 99,
// E2 80 9C or E2 80 9D. Such a mark is removed wherever it stands in a field's bytes, since
// neither C2 nor E2 can continue a character that began before it.
bool IsLongMarkAt(std::string_view line, std::size_t at) {
  const std::string_view bytes = line.substr(at, 3);
  if (bytes.size() >= 2 && bytes[0] == '\xC2') return bytes[1] == '\xAB' || bytes[1] == '\xBB';
  return bytes.size() == 3 && bytes[0] == '\xE2' && bytes[1] == '\x80' &&
         (bytes[2] == '\x98' || bytes[2] == '\x99' || bytes[2] == '\x9C' || bytes[2] == '\x9D');
}

// The first stop byte among `Stops` at or after `pos` (line.size() when none follows), passing
// over C2 and E2 bytes that begin no quotation mark; nothing when a quotation mark comes first.
template <unsigned Stops>
std::optional<std::size_t> RunEnd(std::string_view line, std::size_t pos) {
  for (;; ++pos) {
    pos = NextStop<Stops | MarkLead>(line, pos);
    if (pos == line.size() || IsStop<Stops>(line[pos])) return pos;
    if (IsLongMarkAt(line, pos)) return std::nullopt;
  }
}

// From the double quote at `pos`, appends the rest of a field to `buffer` (unless it is none):
// the bytes between quotes literally, a doubled quote inside quotes as one. Returns the
// position of the comma outside quotes that ends the field, or line.size().
std::size_t AppendQuotedRest(std::string_view line, std::size_t pos, std::string* buffer) {
  bool inQuotes = false;
  while (pos < line.size()) {
    const std::size_t runEnd =
        inQuotes ? NextStop<Quote>(line, pos) : NextStop<Comma | Quote>(line, pos);
    if (buffer) buffer->append(line.substr(pos, runEnd - pos));
    pos = runEnd;
    if (pos == line.size() || line[pos] == ',') return pos;
    if (!inQuotes) {
      inQuotes = true;
    } else if (pos + 1 < line.size() && line[pos + 1] == '"') {
      if (buffer) buffer->push_back('"');
      ++pos;
    } else {
      inQuotes = false;
    }
    ++pos;
  }
  return pos;
}

// Where the field that begins at `pos` ends: the comma outside quotes after it, or line.size().
std::size_t FieldEnd(std::string_view line, std::size_t pos) {
  pos = NextStop<Comma | Quote>(line, pos);
  if (pos < line.size() && line[pos] == '"') pos = AppendQuotedRest(line, pos, nullptr);
  return pos;
}

// A field whose cleaned text is a piece of the line: plain bytes, or one run in quotes (closed,
// or left open to the line's end), with nothing but blanks before and after it, and no
// quotation mark anywhere. Cleaning such a field only trims that run: no quote stays in it
// (none is doubled) and no mark is there to remove.
struct TPieceField {
  std::string_view cleaned;
  std::size_t end;  // the comma after the field, or line.size()
};

// The field that begins at `start` when it is a piece of the line; nothing otherwise.
std::optional<TPieceField> PieceField(std::string_view line, std::size_t start) {
  const auto between = [&](std::size_t from, std::size_t to) {
    return TrimBlanks(line.substr(from, to - from));
  };
  const std::optional<std::size_t> stop = RunEnd<Comma | Quote>(line, start);
  if (!stop) return std::nullopt;
  if (*stop == line.size() || line[*stop] == ',') return TPieceField{between(start, *stop), *stop};
  if (!between(start, *stop).empty()) return std::nullopt;
  const std::size_t open = *stop + 1;
  const std::optional<std::size_t> close = RunEnd<Quote>(line, open);
  if (!close) return std::nullopt;
  if (*close == line.size()) return TPieceField{between(open, *close), *close};
  // A quote right after the closing one is doubled, and one further on opens quotes again.
  const std::optional<std::size_t> end = RunEnd<Comma | Quote>(line, *close + 1);
  if (!end || (*end < line.size() && line[*end] == '"') || !between(*close + 1, *end).empty())
    return std::nullopt;
  return TPieceField{between(open, *close), *end};
}

}  // namespace

std::string CleanField(std::string_view text) {
  std::string cleaned(text);
  CleanTail(cleaned, 0);
  return cleaned;
}

void SplitCsvLine(std::string_view line, TFieldList& fields, std::size_t keep) {
  fields.clear();
  fields.line_ = line;
  std::size_t pos = 0;
  for (;; ++fields.count_) {
    const std::size_t start = pos;
    if (fields.count_ >= keep) {
      pos = FieldEnd(line, start);  // not kept: only where it ends matters
    } else if (const std::optional<TPieceField> piece = PieceField(line, start)) {
      fields.Keep({static_cast<std::size_t>(piece->cleaned.data() - line.data()),
                   piece->cleaned.size(), false});
      pos = piece->end;
    } else {
      std::string& buffer = fields.buffer_;
      const std::size_t fieldStart = buffer.size();
      pos = NextStop<Comma | Quote>(line, start);
      buffer.append(line.substr(start, pos - start));
      if (pos < line.size() && line[pos] == '"') pos = AppendQuotedRest(line, pos, &buffer);
      CleanTail(buffer, fieldStart);
      fields.Keep({fieldStart, buffer.size() - fieldStart, true});
    }
    if (pos == line.size()) {
      ++fields.count_;
      return;
    }
    ++pos;  // the comma that ended the field
  }
}

std::vector<std::string> SplitCsvLine(std::string_view line) {
  TFieldList fields;
  SplitCsvLine(line, fields);
  std::vector<std::string> copies;
  copies.reserve(fields.kept());
  for (std::size_t i = 0; i < fields.kept(); ++i)
    copies.emplace_back(fields[i]);
  return copies;
}

}  // namespace trevalo
