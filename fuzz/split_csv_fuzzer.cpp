// SplitCsvLine and CleanField on any line: the fields and the cleaned text are those of the rules
// read byte by byte, one field more than the commas outside quotes, both forms of the splitter
// agree, a split that keeps only the first fields keeps the same ones, and no field holds a double
// quote or starts or ends with a blank.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/field_text.h"
#include "engine/text.h"
#include "fuzz/fuzz_check.h"
#include "tests/support/field_rules.h"

namespace {

using trevalo::fuzz::Require;

// Counted with the quote rules of the splitter, written out independently: a quote opens, a
// doubled quote inside quotes stays inside, a single one closes.
std::size_t CommasOutsideQuotes(std::string_view line) {
  std::size_t commas = 0;
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (!quoted) {
      if (line[i] == '"') quoted = true;
      if (line[i] == ',') ++commas;
    } else if (line[i] == '"') {
      if (i + 1 < line.size() && line[i + 1] == '"') {
        ++i;
      } else {
        quoted = false;
      }
    }
  }
  return commas;
}

bool IsClean(std::string_view field) {
  if (field.find('"') != std::string_view::npos) return false;
  return field.empty() ||
         (!trevalo::IsBlankByte(field.front()) && !trevalo::IsBlankByte(field.back()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);

  const std::vector<std::string> fields = trevalo::SplitCsvLine(line);
  Require(fields.size() == CommasOutsideQuotes(line) + 1,
          "the field count is one more than the commas outside quotes");
  Require(fields == trevalo::testing_support::SplitByTheRules(line),
          "the fields are those of the rules read byte by byte");

  trevalo::TFieldList reused;
  trevalo::SplitCsvLine("left, over,\"from\", an «earlier» line", reused);
  trevalo::SplitCsvLine(line, reused);
  Require(reused.size() == fields.size(), "both splitters give the same number of fields");
  for (std::size_t i = 0; i < fields.size(); ++i) {
    Require(reused[i] == fields[i], "both splitters give the same fields");
    Require(IsClean(fields[i]), "a field holds no quote and no blank at either end");
  }
  const std::size_t keep = size % (fields.size() + 1);
  trevalo::SplitCsvLine(line, reused, keep);
  Require(reused.size() == fields.size() && reused.kept() == keep,
          "a split that keeps the first fields counts them all");
  for (std::size_t i = 0; i < keep; ++i)
    Require(reused[i] == fields[i], "a split that keeps the first fields keeps the same ones");

  const std::string cleaned = trevalo::CleanField(line);
  Require(IsClean(cleaned), "a cleaned text holds no quote and no blank at either end");
  Require(cleaned.size() <= line.size(), "cleaning never lengthens a text");
  Require(cleaned == trevalo::testing_support::CleanFieldByItsSteps(line),
          "the cleaned text is that of the cleaning's steps");
  return 0;
}
