#include "engine/field_text.h"

#include <algorithm>

#include "engine/text.h"
#include "engine/utf8.h"

namespace trevalo {

namespace {

// The quotation marks a field loses: the double quote, ‘ ’ “ ” « ».
bool IsQuotationMark(char32_t c) {
  return c == U'"' || c == U'\u2018' || c == U'\u2019' || c == U'\u201C' || c == U'\u201D' ||
         c == U'\u00AB' || c == U'\u00BB';
}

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

// Removes the quotation marks from text[start..] in one pass over its characters, a character
// being what DecodeUtf8Char covers: bytes that only come together once a mark between them is
// gone were never one character of the field and stay as they are.
void RemoveQuotationMarks(std::string& text, std::size_t start) {
  std::size_t write = start;
  for (std::size_t read = start; read < text.size();) {
    const TUtf8Char c = DecodeUtf8Char(std::string_view(text).substr(read));
    if (!(c.valid && IsQuotationMark(c.code))) {
      std::copy(text.begin() + read, text.begin() + read + c.length, text.begin() + write);
      write += c.length;
    }
    read += c.length;
  }
  text.resize(write);
}

// Cleans text[start..] in place: trim, remove the quotation marks, trim again.
void CleanTail(std::string& text, std::size_t start) {
  TrimTail(text, start);
  // A quoted field seldom keeps a quote of any kind once its quotes are dropped.
  if (std::none_of(text.begin() + start, text.end(), MayBeginMark)) return;
  RemoveQuotationMarks(text, start);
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
