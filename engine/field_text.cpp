#include "engine/field_text.h"

#include <algorithm>

#include "engine/text.h"

namespace trevalo {

namespace {

// The quotation marks a field loses, in the order they are removed: the double quote, ‘ ’ “ ” « ».
constexpr std::string_view QuotationMarks[] = {
    "\"", "\xE2\x80\x98", "\xE2\x80\x99", "\xE2\x80\x9C", "\xE2\x80\x9D", "\xC2\xAB", "\xC2\xBB"};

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

// Removes every occurrence of `mark` from text[start..] in one left-to-right pass; bytes that
// only come together as a mark once it is done stay for the next mark's pass to judge.
void RemoveAll(std::string& text, std::size_t start, std::string_view mark) {
  std::size_t write = text.find(mark, start);
  if (write == std::string::npos) return;
  std::size_t read = write + mark.size();
  for (;;) {
    const std::size_t hit = std::min(text.find(mark, read), text.size());
    std::copy(text.begin() + read, text.begin() + hit, text.begin() + write);
    write += hit - read;
    if (hit == text.size()) break;
    read = hit + mark.size();
  }
  text.resize(write);
}

// Cleans text[start..] in place: trim, remove each quotation mark in turn, trim again.
void CleanTail(std::string& text, std::size_t start) {
  TrimTail(text, start);
  // A quoted field seldom keeps a quote of any kind once its quotes are dropped.
  if (std::none_of(text.begin() + start, text.end(), MayBeginMark)) return;
  for (const std::string_view mark : QuotationMarks)
    RemoveAll(text, start, mark);
  TrimTail(text, start);
}

// From the double quote at `pos`, appends the rest of a field to `buffer` (unless it is none):
// the bytes between quotes literally, a doubled quote inside quotes as one. Returns the
// position of the comma outside quotes that ends the field, or line.size().
std::size_t AppendQuotedRest(std::string_view line, std::size_t pos, std::string* buffer) {
  bool inQuotes = false;
  while (pos < line.size()) {
    std::size_t runEnd = pos;
    while (runEnd < line.size() && line[runEnd] != '"' && (inQuotes || line[runEnd] != ',')) {
      ++runEnd;
    }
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

}  // namespace

std::string CleanField(std::string_view text) {
  std::string cleaned(text);
  CleanTail(cleaned, 0);
  return cleaned;
}

void SplitCsvLine(std::string_view line, TFieldList& fields, std::size_t keep) {
  fields.clear();
  std::size_t pos = 0;
  for (;; ++fields.count_) {
    const std::size_t start = pos;
    if (fields.count_ >= keep) {
      // Not kept: only where it ends matters.
      while (pos < line.size() && line[pos] != ',' && line[pos] != '"')
        ++pos;
      if (pos < line.size() && line[pos] == '"') pos = AppendQuotedRest(line, pos, nullptr);
    } else {
      bool mayHoldMark = false;
      while (pos < line.size() && line[pos] != ',' && line[pos] != '"') {
        mayHoldMark |= MayBeginMark(line[pos]);
        ++pos;
      }
      const bool quoted = pos < line.size() && line[pos] == '"';
      std::string& buffer = fields.buffer_;
      if (!quoted && !mayHoldMark) {
        // Most fields hold no quote of any kind: cleaning them is trimming them.
        buffer.append(TrimBlanks(line.substr(start, pos - start)));
      } else {
        const std::size_t fieldStart = buffer.size();
        buffer.append(line.substr(start, pos - start));
        if (quoted) pos = AppendQuotedRest(line, pos, &buffer);
        CleanTail(buffer, fieldStart);
      }
      fields.ends_.push_back(buffer.size());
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
