#include "engine/loaded_lines.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

#include "engine/byte_words.h"

namespace trevalo {

namespace {

// Position of the next `c` at or after `from`, or text.size() when there is none.
std::size_t NextByte(std::string_view text, std::size_t from, char c) {
  const void* hit = std::memchr(text.data() + from, c, text.size() - from);
  return hit ? static_cast<const char*>(hit) - text.data() : text.size();
}

// How many bytes of the word are zero, exactly (no carry crosses from one byte to the next).
std::size_t ZeroBytes(std::uint64_t word) {
  const std::uint64_t zeroMarks = ~NonZeroHighs(word) & HighBits;
  // One 1 in each zero byte, summed into the top byte by the multiplication.
  return static_cast<std::size_t>(((zeroMarks >> 7) * EveryByte(1)) >> 56);
}

// The number of CR and LF bytes: at least the number of lines, less one.
std::size_t CountBreaks(std::string_view text) {
  constexpr std::uint64_t Cr = EveryByte('\r');
  constexpr std::uint64_t Lf = EveryByte('\n');
  std::size_t count = 0;
  std::size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    const std::uint64_t word = LoadWord(text.data() + at);
    count += ZeroBytes(word ^ Cr) + ZeroBytes(word ^ Lf);
  }
  for (; at < text.size(); ++at)
    count += text[at] == '\r' || text[at] == '\n';
  return count;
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

}  // namespace

TLineIndex::TLineIndex(std::string_view text) : text_(text) {
  if (text.empty()) return;
  const std::size_t most = CountBreaks(text) + 1;
  if (text.size() <= std::numeric_limits<std::uint32_t>::max()) {
    small_.reserve(most);
    lastEnd_ = ForEachLineStart(
        text, [this](std::size_t start) { small_.push_back(static_cast<std::uint32_t>(start)); });
    count_ = small_.size();
  } else {
    large_.reserve(most);
    lastEnd_ = ForEachLineStart(text, [this](std::size_t start) { large_.push_back(start); });
    count_ = large_.size();
  }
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
