#include "engine/loaded_lines.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace trevalo {

namespace {

// Position of the next `c` at or after `from`, or text.size() when there is none.
std::size_t NextByte(std::string_view text, std::size_t from, char c) {
  const void* hit = std::memchr(text.data() + from, c, text.size() - from);
  return hit ? static_cast<const char*>(hit) - text.data() : text.size();
}

}  // namespace

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  const std::size_t size = text.size();
  // The next CR and LF are remembered between lines, so a file with only one kind of break is
  // still scanned once in all.
  std::size_t nextCr = NextByte(text, 0, '\r');
  std::size_t nextLf = NextByte(text, 0, '\n');
  std::size_t pos = 0;
  while (pos < size) {
    if (nextCr < pos) nextCr = NextByte(text, pos, '\r');
    if (nextLf < pos) nextLf = NextByte(text, pos, '\n');
    const std::size_t end = std::min(nextCr, nextLf);
    lines.push_back(text.substr(pos, end - pos));
    pos = end;
    if (pos < size && text[pos] == '\r') ++pos;
    if (pos < size && text[pos] == '\n') ++pos;
  }
  return lines;
}

TLoadedLines::TLoadedLines(std::string text) : text_(std::move(text)), lines_(SplitLines(text_)) {}

}  // namespace trevalo
