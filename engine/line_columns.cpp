#include "engine/line_columns.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

#include "engine/byte_words.h"
#include "engine/utf8.h"

namespace trevalo {

namespace {

// The columns of eight ASCII bytes at `bytes` when they begin at `column`; nothing when one of
// them is not ASCII. Lines of a table are mostly ASCII with a tab every few bytes, so a long
// line, or every line of a file, is measured eight bytes at a time.
std::optional<std::size_t> AsciiEightEnd(const char* bytes, std::size_t column) {
  const std::uint64_t word = LoadWord(bytes);
  if ((word & HighBits) != 0) return std::nullopt;
  std::uint64_t tabs = BytesEqual(word, '\t');
  std::size_t done = 0;  // bytes of the word counted so far
  while (tabs != 0) {
    const std::size_t tab = FirstMarked(tabs);
    column += tab - done;
    column += TabColumns - column % TabColumns;
    done = tab + 1;
    tabs &= tabs - 1;
  }
  return column + (8 - done);
}

struct TStep {
  std::size_t bytes;
  std::size_t columns;
};

// The character that begins at `place`, which is not the line's end.
TStep StepAt(std::string_view line, TLinePlace place) {
  const char c = line[place.byte];
  if (c == '\t') return {1, TabColumns - place.column % TabColumns};
  if (static_cast<unsigned char>(c) < 0x80) return {1, 1};
  return {DecodeUtf8Char(line.substr(place.byte)).length, 1};
}

}  // namespace

std::size_t LineColumns(std::string_view line) {
  return PlaceOfColumn(line, std::numeric_limits<std::size_t>::max()).column;
}

TLinePlace PlaceOfColumn(std::string_view line, std::size_t column, TLinePlace from) {
  TLinePlace place = from;
  if (place.column > column) return place;
  while (place.byte < line.size()) {
    if (line.size() - place.byte >= 8) {
      const std::optional<std::size_t> end = AsciiEightEnd(line.data() + place.byte, place.column);
      if (end && *end <= column) {
        place.byte += 8;
        place.column = *end;
        continue;
      }
    }
    const TStep step = StepAt(line, place);
    if (place.column + step.columns > column) break;
    place.byte += step.bytes;
    place.column += step.columns;
  }
  return place;
}

TLinePlace NextPlace(std::string_view line, TLinePlace place) {
  if (place.byte >= line.size()) return place;
  const TStep step = StepAt(line, place);
  return {place.byte + step.bytes, place.column + step.columns};
}

std::string ShownColumns(std::string_view line, std::size_t first, std::size_t last,
                         TLinePlace from) {
  std::string shown;
  TLinePlace place = PlaceOfColumn(line, first, from);
  while (place.byte < line.size() && place.column < last) {
    const TLinePlace next = NextPlace(line, place);
    const char c = line[place.byte];
    if (c == '\t') {
      const std::size_t begin = std::max(place.column, first);
      const std::size_t end = std::min(next.column, last);
      shown.append(end - begin, ' ');
    } else if (c == '\0') {
      shown += ' ';
    } else if (!DecodeUtf8Char(line.substr(place.byte)).valid) {
      shown += "\xEF\xBF\xBD";
    } else {
      shown.append(line.substr(place.byte, next.byte - place.byte));
    }
    place = next;
  }
  return shown;
}

}  // namespace trevalo
