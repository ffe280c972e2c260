#include "engine/loaded_lines.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/in_parallel.h"

namespace trevalo {

namespace {

// Below this many bytes a stretch is not worth a thread of its own.
constexpr std::size_t BytesPerPart = std::size_t{1} << 20;

// Position of the next `c` at or after `from`, or text.size() when there is none.
std::size_t NextByte(std::string_view text, std::size_t from, char c) {
  const void* hit = std::memchr(text.data() + from, c, text.size() - from);
  return hit ? static_cast<const char*>(hit) - text.data() : text.size();
}

// The number of lines of `text` under TLineIndex's rules: one for every break (a CR LF, a CR
// alone, an LF alone), and one more for a last line that no break ends. A break is counted
// where it ends: at an LF, or at a CR that no LF follows. Counted in 16 lanes of one byte, each
// emptied before it could pass 255: a loop the compiler makes into vector instructions, some
// five times as fast as a word at a time.
std::size_t CountLines(std::string_view text) {
  if (text.empty()) return 0;
  constexpr std::size_t Lanes = 16;
  constexpr std::size_t Block = 255 * Lanes;
  const auto* const bytes = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t last = text.size() - 1;  // the one byte that no byte follows
  std::size_t count = 0;
  std::size_t i = 0;
  while (i + Lanes <= last) {
    const std::size_t blockEnd = std::min(i + Block, last);
    std::array<std::uint8_t, Lanes> lanes{};
    for (; i + Lanes <= blockEnd; i += Lanes) {
      for (std::size_t j = 0; j < Lanes; ++j) {
        const unsigned char byte = bytes[i + j];
        lanes[j] += (byte == '\n') | ((byte == '\r') & (bytes[i + j + 1] != '\n'));
      }
    }
    for (const std::uint8_t lane : lanes)
      count += lane;
  }
  for (; i < last; ++i)
    count += bytes[i] == '\n' || (bytes[i] == '\r' && bytes[i + 1] != '\n');
  // The last byte ends a break, or the last line, which no break ends.
  return count + 1;
}

// Calls `line(start)` for the start of every line, in order; returns where the last one ends.
template <typename OnLine>
std::size_t ForEachLineStart(std::string_view text, OnLine line) {
  const std::size_t size = text.size();
  // The next CR and LF are remembered between lines, so a file with only one kind of break is
  // still scanned once in all.
  std::size_t nextCr = NextByte(text, 0, '\r');
  std::size_t nextLf = NextByte(text, 0, '\n');
  std::size_t pos = 0;
  std::size_t end = 0;
  while (pos < size) {
    if (nextCr < pos) nextCr = NextByte(text, pos, '\r');
    if (nextLf < pos) nextLf = NextByte(text, pos, '\n');
    line(pos);
    end = std::min(nextCr, nextLf);
    pos = end;
    if (pos < size && text[pos] == '\r') ++pos;
    if (pos < size && text[pos] == '\n') ++pos;
  }
  return end;
}

// Cuts `text` into at most `parts` stretches of about equal size, each cut just after the first
// LF at or after its share: a line starts there, and a CR LF lies wholly before it. Gives the
// stretches' bounds, from 0 to text.size(); fewer stretches where the LFs run out.
std::vector<std::size_t> CutsAfterLineFeeds(std::string_view text, std::size_t parts) {
  std::vector<std::size_t> cuts{0};
  for (std::size_t k = 1; k < parts; ++k) {
    const std::size_t lineFeed =
        NextByte(text, std::max(cuts.back(), text.size() / parts * k), '\n');
    if (lineFeed + 1 >= text.size()) break;
    cuts.push_back(lineFeed + 1);
  }
  cuts.push_back(text.size());
  return cuts;
}

// Writes where each line of `stretch` starts, `base` added, into [next, end), which must hold
// exactly its lines; returns where its last line ends, `base` added.
template <typename Offset>
std::size_t WriteLineStarts(std::string_view stretch, std::size_t base, Offset* next,
                            Offset* const end) {
  const std::size_t lastEnd = ForEachLineStart(stretch, [&next, end, base](std::size_t start) {
    // Never past the room counted: a miscount is a fault of ours, not a write out of bounds.
    if (next == end) throw std::logic_error("line index: lines miscounted");
    *next++ = static_cast<Offset>(base + start);
  });
  if (next != end) throw std::logic_error("line index: lines miscounted");
  return base + lastEnd;
}

}  // namespace

std::size_t IndexPartsFor(std::size_t bytes) {
  return std::min(Cores(), bytes / BytesPerPart + 1);
}

TLineIndex::TLineIndex(std::string_view text) : TLineIndex(text, IndexPartsFor(text.size())) {}

TLineIndex::TLineIndex(std::string_view text, std::size_t parts) : text_(text) {
  if (text.empty()) return;
  if (text.size() <= std::numeric_limits<std::uint32_t>::max()) {
    Build(small_, parts);
  } else {
    Build(large_, parts);
  }
}

template <typename Offset>
void TLineIndex::Build(std::unique_ptr<Offset[]>& starts, std::size_t parts) {
  if (parts <= 1) {
    // The text whole, as most are: nothing to cut, place or join.
    count_ = CountLines(text_);
    starts = std::make_unique_for_overwrite<Offset[]>(count_);
    lastEnd_ = WriteLineStarts(text_, 0, starts.get(), starts.get() + count_);
    return;
  }
  const std::vector<std::size_t> cuts = CutsAfterLineFeeds(text_, parts);
  parts = cuts.size() - 1;
  const auto stretch = [&](std::size_t k) { return text_.substr(cuts[k], cuts[k + 1] - cuts[k]); };
  // Each stretch's lines, counted first, go at their own place in one array.
  std::vector<std::size_t> place(parts + 1, 0);
  RunInParallel(parts, [&](std::size_t k) { place[k + 1] = CountLines(stretch(k)); });
  std::partial_sum(place.begin(), place.end(), place.begin());
  starts = std::make_unique_for_overwrite<Offset[]>(place[parts]);
  std::vector<std::size_t> ends(parts);
  RunInParallel(parts, [&](std::size_t k) {
    ends[k] =
        WriteLineStarts(stretch(k), cuts[k], starts.get() + place[k], starts.get() + place[k + 1]);
  });
  count_ = place[parts];
  lastEnd_ = ends[parts - 1];
}

std::string_view TLineIndex::operator[](std::size_t i) const {
  const std::size_t start = Start(i);
  std::size_t end = lastEnd_;
  if (i + 1 < count_) {
    // A line holds no CR or LF, so the bytes before the next line's start are its break:
    // one CR, one LF, or a CR LF.
    end = Start(i + 1) - 1;
    if (text_[end] == '\n' && end > start && text_[end - 1] == '\r') --end;
  }
  return text_.substr(start, end - start);
}

TLoadedLines::TLoadedLines(std::string text) : text_(std::move(text)), index_(text_) {}

TLoadedLines::TLoadedLines(std::string_view text, std::shared_ptr<const void> owner)
    : owner_(std::move(owner)), index_(text) {}

}  // namespace trevalo
