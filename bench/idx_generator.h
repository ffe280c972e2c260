// Realistic IDX survey files of a chosen size, for benchmarks.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace trevalo {

// An IDX text of at least `minBytes` bytes (a little more: the last row and the closing
// sections complete it), CR LF line ends: a HEADER section, a DATABASE section with the
// tab-indented name row and data rows like
//   \t1,\t"P1",\t6543210.123,\t7654321.456,\t123.456,\tCODE,\t2024-01-01,\tFIX;
// whose coordinates vary from row to row and whose class is `rowClass` (e.g. "FIX", "MEAS"),
// its END lines, and a THEMINFO section. Deterministic.
struct TGeneratedIdx {
  std::string text;
  std::size_t rows = 0;  // data rows
};
TGeneratedIdx GenerateIdx(std::size_t minBytes, std::string_view rowClass);

}  // namespace trevalo
