/*
 * Runs SplitStatusText over a table of label texts and checks that it returns the head, the path
 * and the last bracketed note, or nothing when the text is not of that form.
 */
#include "workflow/status_text.h"

#include <gtest/gtest.h>

#include <string>

namespace trevalo {
namespace {

TEST(StatusTextTest, SplitsTheHeadThePathAndTheLastNote) {
  const struct {
    std::string text;
    std::string path;  // "-" when the text is not of the form
    std::string note;
  } cases[] = {
      {"Файл: C:\\data\\s.idx   (подготовлено строк данных: 3)", "C:\\data\\s.idx",
       "   (подготовлено строк данных: 3)"},
      {"Файл: C:\\x   (y)\\s.idx   (данных нет)", "C:\\x   (y)\\s.idx", "   (данных нет)"},
      {"Файл:    (данных нет)", "", "   (данных нет)"},
      {"  Файл не выбран", "-", ""},
      {"Файл не выбран", "-", ""},
      {"Файл: C:\\s.idx", "-", ""},
  };
  // The second path itself holds three spaces and a bracket, so cutting at the first such run
  // would give C:\x instead of the whole path.
  for (const auto& c : cases) {
    const std::optional<TStatusPieces> pieces = SplitStatusText(c.text);
    if (c.path == "-") {
      EXPECT_FALSE(pieces) << c.text;
      continue;
    }
    ASSERT_TRUE(pieces) << c.text;
    EXPECT_EQ(pieces->head, "Файл: ");
    EXPECT_EQ(pieces->path, c.path);
    EXPECT_EQ(pieces->note, c.note);
  }
}

}  // namespace
}  // namespace trevalo
