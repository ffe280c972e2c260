#include "texts/texts.h"

#include <atomic>

#include "texts/languages.h"

namespace trevalo {

namespace {

constexpr const TTexts* Languages[] = {&detail::EnglishTexts, &detail::RussianTexts};

// Set once before any thread starts, read from any thread.
constinit std::atomic<const TTexts*> InUse{&detail::EnglishTexts};

}  // namespace

const TTexts& TextsFor(std::string_view language) {
  for (const TTexts* texts : Languages) {
    if (texts->language == language) return *texts;
  }
  return detail::EnglishTexts;
}

const TTexts& Texts() {
  return *InUse.load(std::memory_order_relaxed);
}

void UseTexts(const TTexts& texts) {
  InUse.store(&texts, std::memory_order_relaxed);
}

}  // namespace trevalo
