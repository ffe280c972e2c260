// Field text helpers: the exact bytes of every value taken out of a line, and (through
// engine/number_reader.h) whether a coordinate text is a number.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/number_reader.h"

namespace trevalo {

// The fields of one line. A field whose cleaned text is a piece of the line (most are: plain
// bytes, or one quoted run, between blanks) is kept as that piece; only a field that loses
// bytes inside it (a quotation mark, quotes that open and close more than once) is built in one
// buffer that is reused from line to line. So a row loop neither copies nor allocates once the
// buffer has grown to the longest such field. It may keep only the first fields of a line and
// count the rest, so a line of a million commas costs no memory per field.
class TFieldList {
 public:
  // The number of fields of the line, kept or not.
  std::size_t size() const { return count_; }
  // The number of fields whose text is kept: the first ones, at most the limit of the split.
  std::size_t kept() const { return kept_; }
  // Field i, for i < kept(). Valid until the next split or clear, and while the split line lives.
  std::string_view operator[](std::size_t i) const {
    const TPiece& piece = pieces_[i];
    return {(piece.built ? buffer_.data() : line_.data()) + piece.begin, piece.size};
  }
  void clear() {
    line_ = {};
    buffer_.clear();
    kept_ = 0;
    count_ = 0;
  }

 private:
  // Builds each field that is no piece of the line, and cleans it, in place in buffer_.
  friend void SplitCsvLine(std::string_view line, TFieldList& fields, std::size_t keep);

  // Where a kept field lies: in the line, or in buffer_ when it was built.
  struct TPiece {
    std::size_t begin;
    std::size_t size;
    bool built;
  };

  std::string_view line_;
  std::string buffer_;
  // Grows to the most fields kept of any line and never shrinks, so keeping a field is a store.
  void Keep(const TPiece& piece) {
    if (kept_ == pieces_.size()) pieces_.resize(pieces_.size() * 2 + 8);
    pieces_[kept_++] = piece;
  }

  std::vector<TPiece> pieces_;
  std::size_t kept_ = 0;  // the first kept_ of pieces_ are this line's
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
