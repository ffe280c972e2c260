// One line of a conversion report, whose lines are joined with CR LF.
#pragma once

#include <cstddef>
#include <string>

namespace trevalo::testing_support {

// Line `number` (from 1) of the report.
inline std::string ReportLine(const std::string& report, int number) {
  std::size_t start = 0;
  for (int i = 1; i < number; ++i)
    start = report.find("\r\n", start) + 2;
  return report.substr(start, report.find("\r\n", start) - start);
}

}  // namespace trevalo::testing_support
