#include "engine/error_text.h"

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/texts_in_use.h"

namespace trevalo {
namespace {

std::string TextOfWhatLeaves(const std::function<void()>& failing) {
  try {
    failing();
  } catch (...) {
    return ErrorTextOf(std::current_exception());
  }
  return "nothing left";
}

TEST(ErrorTextTest, EachKindOfFailureHasOneText) {
  const struct {
    std::function<void()> failing;
    const char* text;
  } cases[] = {
      {[] { throw std::bad_alloc(); }, "Not enough memory"},
      // What a string or a list says when asked to grow past its limit is the library's, not
      // ours: the user sees the same text as for any other lack of memory.
      {[] { std::string().reserve(std::string().max_size() + 1); }, "Not enough memory"},
      {[] { std::vector<int>().reserve(std::vector<int>().max_size() + 1); }, "Not enough memory"},
      {[] { throw std::runtime_error("Stream write error"); }, "Stream write error"},
      {[] { throw 42; }, "Unknown error"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TextOfWhatLeaves(c.failing), c.text);
}

// The program's own texts follow the language in use; an error's own text stays as it is.
TEST(ErrorTextTest, OwnTextsAreInTheLanguageInUse) {
  const testing_support::TTextsInUse russian("ru");
  EXPECT_EQ(TextOfWhatLeaves([] { throw std::bad_alloc(); }), "Недостаточно памяти");
  EXPECT_EQ(TextOfWhatLeaves([] { throw 42; }), "Неизвестная ошибка");
  EXPECT_EQ(TextOfWhatLeaves([] { throw std::runtime_error("Stream write error"); }),
            "Stream write error");
}

}  // namespace
}  // namespace trevalo
