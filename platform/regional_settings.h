// The user's numeric locale: decimal symbol and digit grouping symbol.
#pragma once

#include "engine/regional.h"

namespace trevalo {

// Reads the user's decimal and grouping symbols (GetLocaleInfoEx on Windows; the environment's
// LC_NUMERIC through newlocale elsewhere, leaving the process locale alone) and reduces each to
// one byte; a setting that cannot be read gives the defaults '.' and ','.
TRegionalSettings ReadUserRegionalSettings();

}  // namespace trevalo
