#include "cli/input_patterns.h"

namespace trevalo {

// The shell has expanded the patterns already; what is left is a name.
std::vector<std::string> ExpandInputPattern(const std::string& input) {
  return {input};
}

}  // namespace trevalo
