// The program's texts in one language for the time of a check, as main makes them the user's.
#pragma once

#include <string_view>

#include "texts/texts.h"

namespace trevalo::testing_support {

class TTextsInUse {
 public:
  explicit TTextsInUse(std::string_view language) : before_(Texts()) {
    UseTexts(TextsFor(language));
  }
  TTextsInUse(const TTextsInUse&) = delete;
  TTextsInUse& operator=(const TTextsInUse&) = delete;
  ~TTextsInUse() { UseTexts(before_); }

 private:
  const TTexts& before_;
};

}  // namespace trevalo::testing_support
