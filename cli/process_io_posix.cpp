#include "cli/process_io.h"

namespace trevalo {

// POSIX streams carry bytes unchanged already, and a terminal shows them in its own locale.
struct TStandardStreams::TConsoles {};

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

TStandardStreams::TStandardStreams() = default;
TStandardStreams::~TStandardStreams() = default;

void TStandardStreams::SetOutputCodePage(TCodePage) {}

}  // namespace trevalo
