// The keyword search on any text gives exactly the answer of searching the upper-cased copy, and
// the upper-cased copy holds no lower-case ASCII letter.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using trevalo::fuzz::Require;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string upper = trevalo::UpperCaseKeyword(text);
  Require(upper.find_first_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos,
          "the upper-cased text holds no lower-case ASCII letter");
  for (const std::string_view keyword :
       {"DATABASE", "POINTID", "EAST", "NORTH", "ELEVATION", "CLASS", "THEMINFO", "FIX", "SS"}) {
    Require(trevalo::ContainsKeyword(text, keyword) == (upper.find(keyword) != std::string::npos),
            "the keyword search agrees with searching the upper-cased copy");
  }
  return 0;
}
