// Invariant checks for the fuzz targets: a broken invariant names itself and aborts, which
// libFuzzer reports as a crash with the input that caused it.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace trevalo::fuzz {

inline void Require(bool holds, const char* invariant) {
  if (holds) return;
  std::fputs("Broken invariant: ", stderr);
  std::fputs(invariant, stderr);
  std::fputs("\n", stderr);
  std::abort();
}

}  // namespace trevalo::fuzz
