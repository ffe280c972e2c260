#include "engine/field_text.h"

#include <algorithm>

#include "engine/text.h"

namespace trevalo {

namespace {

// Byte length of the quotation mark that begins at `pos` of text[..end), or 0 when none does.
std::size_t QuotationMarkAt(const std::string& text, std::size_t pos, std::size_t end) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  if (byte(pos) == 0x22) return 1;
  if (byte(pos) == 0xC2 && pos + 2 <= end && (byte(pos + 1) == 0xAB || byte(pos + 1) == 0xBB)) {
    return 2;  // « »
  }
  if (byte(pos) == 0xE2 && pos + 3 <= end && byte(pos + 1) == 0x80) {
    const unsigned char last = byte(pos + 2);
    if (last == 0x98 || last == 0x99 || last == 0x9C || last == 0x9D) return 3;  // ‘ ’ “ ”
  }
  return 0;
}

// True for the bytes that can begin a quotation mark.
bool MayBeginMark(char c) {
  return c == '"' || c == '\xC2' || c == '\xE2';
}

// Cleans text[start..] in place and cuts the text after the cleaned field. The marks are
// removed as they stand in the trimmed field, in one pass; trimming again at the end is the
// same as skipping blanks that come first and dropping blanks that come last.
void CleanTail(std::string& text, std::size_t start) {
  std::size_t end = text.size();
  while (end > start && IsBlankByte(text[end - 1]))
    --end;
  std::size_t read = start;
  std::size_t write = start;
  while (read < end) {
    if (write == start) {
      while (read < end && IsBlankByte(text[read]))
        ++read;
    }
    std::size_t runEnd = read;
    while (runEnd < end && !MayBeginMark(text[runEnd]))
      ++runEnd;
    if (write != read) std::copy(text.begin() + read, text.begin() + runEnd, text.begin() + write);
    write += runEnd - read;
    read = runEnd;
    if (read == end) break;
    const std::size_t mark = QuotationMarkAt(text, read, end);
    if (mark != 0) {
      read += mark;
    } else {
      text[write++] = text[read++];
    }
  }
  while (write > start && IsBlankByte(text[write - 1]))
    --write;
  text.resize(write);
}

}  // namespace

std::string_view TFieldList::operator[](std::size_t i) const {
  const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
  return std::string_view(buffer_).substr(begin, ends_[i] - begin);
}

void TFieldList::clear() {
  buffer_.clear();
  ends_.clear();
}

void TFieldList::push_back(std::string_view field) {
  buffer_.append(field);
  ends_.push_back(buffer_.size());
}

std::string CleanField(std::string_view text) {
  std::string cleaned(text);
  CleanTail(cleaned, 0);
  return cleaned;
}

void SplitCsvLine(std::string_view line, TFieldList& fields) {
  fields.clear();
  std::string& buffer = fields.buffer_;
  const auto finishField = [&] {
    CleanTail(buffer, fields.ends_.empty() ? 0 : fields.ends_.back());
    fields.ends_.push_back(buffer.size());
  };
  bool inQuotes = false;
  std::size_t pos = 0;
  while (pos < line.size()) {
    // Copy the run up to the next byte that changes state in one go.
    std::size_t runEnd = pos;
    while (runEnd < line.size() && line[runEnd] != '"' && (inQuotes || line[runEnd] != ',')) {
      ++runEnd;
    }
    buffer.append(line.substr(pos, runEnd - pos));
    pos = runEnd;
    if (pos == line.size()) break;
    if (line[pos] == ',') {
      finishField();
    } else if (!inQuotes) {
      inQuotes = true;
    } else if (pos + 1 < line.size() && line[pos + 1] == '"') {
      buffer.push_back('"');
      ++pos;
    } else {
      inQuotes = false;
    }
    ++pos;
  }
  finishField();
}

std::vector<std::string> SplitCsvLine(std::string_view line) {
  TFieldList fields;
  SplitCsvLine(line, fields);
  std::vector<std::string> copies;
  copies.reserve(fields.size());
  for (std::size_t i = 0; i < fields.size(); ++i)
    copies.emplace_back(fields[i]);
  return copies;
}

}  // namespace trevalo
