// Field text helpers: the exact bytes of every value taken out of a line, and (through
// engine/number_reader.h) whether a coordinate text is a number.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/number_reader.h"

namespace trevalo {

// The fields of one line, kept in one buffer that is reused from line to line, so a row loop
// allocates nothing once the buffer has grown to the longest line. It may keep only the first
// fields of a line and count the rest, so a line of a million commas costs no memory per field.
class TFieldList {
 public:
  // The number of fields of the line, kept or not.
  std::size_t size() const { return count_; }
  // The number of fields whose text is kept: the first ones, at most the limit of the split.
  std::size_t kept() const { return ends_.size(); }
  // Field i, for i < kept().
  std::string_view operator[](std::size_t i) const {
    const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(buffer_).substr(begin, ends_[i] - begin);
  }
  void clear() {
    buffer_.clear();
    ends_.clear();
    count_ = 0;
  }
  void push_back(std::string_view field) {
    buffer_.append(field);
    ends_.push_back(buffer_.size());
    ++count_;
  }

 private:
  // Builds and cleans each field in place in buffer_, so no field needs a copy of its own.
  friend void SplitCsvLine(std::string_view line, TFieldList& fields, std::size_t keep);

  std::string buffer_;
  std::vector<std::size_t> ends_;  // end offset of each kept field in buffer_
  std::size_t count_ = 0;
};

// Trims the text (bytes 0x00..0x20), removes the quotation marks " ‘ ’ “ ” « » (U+0022, U+2018,
// U+2019, U+201C, U+201D, U+00AB, U+00BB) that stand in it as whole characters, in one pass over
// its characters (as DecodeUtf8Char reads them), then trims again. No other byte is touched: the
// bytes around a removed mark stay as they are, even when they now spell a mark. The rows and the
// report's first-row parse both see fields cleaned by this one routine.
std::string CleanField(std::string_view text);

// Splits a line at the commas outside double quotes; each field goes through CleanField.
// Inside quotes a doubled quote stands for one quote (which CleanField then removes); a quote
// left open makes the rest of the line the last field. Always at least one field: one more
// than the commas outside quotes. `fields` is cleared first; only the first `keep` fields are
// kept, the others only counted.
void SplitCsvLine(std::string_view line, TFieldList& fields,
                  std::size_t keep = static_cast<std::size_t>(-1));
std::vector<std::string> SplitCsvLine(std::string_view line);

}  // namespace trevalo
