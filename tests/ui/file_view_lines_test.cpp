// The lines as the file views show them: what the kept places of long lines answer is what a walk
// from the line's start answers, whichever row they were kept for before.
#include "ui/file_view_lines.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace trevalo {
namespace {

std::shared_ptr<const TLoadedLines> Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines)
    text += line + "\n";
  return std::make_shared<const TLoadedLines>(std::move(text));
}

// `unit` again and again, at least `bytes` long.
std::string Repeated(const std::string& unit, std::size_t bytes) {
  std::string line;
  while (line.size() < bytes)
    line += unit;
  return line;
}

void ExpectAsWalkedFromTheStart(const TFileViewLines& lines, std::size_t row) {
  SCOPED_TRACE("row " + std::to_string(row));
  const std::string_view shown = lines.Shown(row);
  EXPECT_EQ(lines.Columns(row), LineColumns(shown));
  // Far columns before near ones: a place kept further on must not answer for one before it.
  for (const std::size_t column : {std::size_t{9000}, std::size_t{3}, std::size_t{4097},
                                   std::size_t{4096}, std::size_t{20000}, SIZE_MAX}) {
    EXPECT_EQ(lines.PlaceOfColumn(row, column), PlaceOfColumn(shown, column)) << column;
  }
  EXPECT_EQ(lines.ColumnsText(row, 8190, 8210), ShownColumns(shown, 8190, 8210));
}

TEST(FileViewLinesTest, LongAndShortLinesAnswerAsAWalkFromTheirStart) {
  // Rows 0 and 256 are long and are kept in the same place; row 1 is short.
  std::vector<std::string> rows(257, "x");
  rows[0] = Repeated(
      "\tж\x80"
      "ab",
      3 * TLinePlaces::MarkColumns + 7);
  rows[1] = "\tab\tжc";
  rows[256] = Repeated("abc", 2 * TLinePlaces::MarkColumns);
  TFileViewLines lines;
  lines.SetLines(Lines(rows));
  for (const std::size_t row : {0, 256, 1, 0, 256})
    ExpectAsWalkedFromTheStart(lines, row);

  // Nothing of the lines shown before answers for the new ones.
  lines.SetLines(Lines({Repeated("\t\t", 2 * TLinePlaces::MarkColumns)}));
  ExpectAsWalkedFromTheStart(lines, 0);
}

}  // namespace
}  // namespace trevalo
