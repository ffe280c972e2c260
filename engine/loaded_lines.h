// A decoded file text split into lines.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace trevalo {

// Splits a text into lines: CR LF, LF alone and CR alone each end one line; LF followed by CR
// ends two lines with an empty one between; a break at the very end adds no empty line; an
// empty text gives no line. Every other byte (NUL, tab) stays in its line. The views point
// into `text`.
std::vector<std::string_view> SplitLines(std::string_view text);

// Owns a decoded text and its lines as views into it. Neither copyable nor movable, so the
// views stay valid for its whole life; hold it by pointer when it must be passed on.
class TLoadedLines {
 public:
  explicit TLoadedLines(std::string text);
  TLoadedLines(const TLoadedLines&) = delete;
  TLoadedLines& operator=(const TLoadedLines&) = delete;

  const std::vector<std::string_view>& lines() const { return lines_; }
  std::size_t size() const { return lines_.size(); }
  std::string_view operator[](std::size_t i) const { return lines_[i]; }

 private:
  std::string text_;
  std::vector<std::string_view> lines_;
};

}  // namespace trevalo
