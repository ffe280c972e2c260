#include "engine/loaded_lines.h"

#include <utility>

namespace trevalo {

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t pos = 0;
  const std::size_t size = text.size();
  while (pos < size) {
    const std::size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(pos));
      break;
    }
    lines.push_back(text.substr(pos, end - pos));
    pos = end;
    if (pos < size && text[pos] == '\r') ++pos;
    if (pos < size && text[pos] == '\n') ++pos;
  }
  return lines;
}

TLoadedLines::TLoadedLines(std::string text) : text_(std::move(text)), lines_(SplitLines(text_)) {}

}  // namespace trevalo
