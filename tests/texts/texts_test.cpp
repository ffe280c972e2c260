#include "texts/texts.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/texts_in_use.h"

namespace trevalo {
namespace {

// A text's places are checked when it is compiled: a table whose text lacks a place, or has a
// stray '%', does not build.
static_assert(detail::PlaceCount("no places") == 0);
static_assert(detail::PlaceCount("%2 before %1, %1 again") == 2);
static_assert(detail::PlaceCount("%2 alone") == -1);
static_assert(detail::PlaceCount("100 %") == -1);
static_assert(detail::PlaceCount("%x") == -1);
static_assert(detail::PlaceCount("%") == -1);

TEST(FillTest, PutsEachValueInItsPlacesInTheLanguagesOrder) {
  EXPECT_EQ(Fill(TPattern<2>("«%2» — %1, %1"), "a", "b"), "«b» — a, a");
  EXPECT_EQ(Fill(TPattern<1>("%1"), ""), "");
  // A value is not read again for places: a path may hold '%'.
  EXPECT_EQ(Fill(TPattern<2>("%1 %2"), "%2", "100 %"), "%2 100 %");
}

TEST(TextsTest, TheTableOfTheUsersLanguageOrElseEnglish) {
  EXPECT_EQ(TextsFor("ru").language, "ru");
  EXPECT_EQ(TextsFor("en").language, "en");
  for (const char* other : {"", "de", "uk", "RU", "russian"})
    EXPECT_EQ(TextsFor(other).language, "en") << other;
}

TEST(TextsTest, EnglishUntilATableIsChosen) {
  EXPECT_EQ(Texts().language, "en");
  {
    const testing_support::TTextsInUse russian("ru");
    EXPECT_EQ(Texts().language, "ru");
    EXPECT_EQ(Texts().notEnoughMemory.text(), "Недостаточно памяти");
  }
  EXPECT_EQ(Texts().language, "en");
}

}  // namespace
}  // namespace trevalo
