// The tables of texts.h, one per language, each in a file of its own; texts.cpp lists them.
#pragma once

#include "texts/texts.h"

namespace trevalo::detail {

extern const TTexts EnglishTexts;  // english.cpp
extern const TTexts RussianTexts;  // russian.cpp

}  // namespace trevalo::detail
