// The converter's own texts, those that neither the engine nor the system gives, in one place.
#pragma once

#include <string_view>

namespace trevalo {

// Standard output leads to one of the INPUT files (`trevalo-convert survey.idx >> survey.idx`):
// nothing is written there.
inline constexpr std::string_view StandardOutputIsAnInputText =
    "Not written: standard output is one of the INPUT files.";

}  // namespace trevalo
