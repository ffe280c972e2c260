/*
 * Scans the arguments once, left to right; a help, version or unknown-option result returns at
 * once, dropping a file already found.
 */
#include "workflow/program_arguments.h"

#include "texts/texts.h"

namespace trevalo {

TProgramArguments ReadProgramArguments(std::span<const std::string> args) {
  TProgramArguments result;
  bool options = true;
  for (const std::string& arg : args) {
    if (options && arg == "--") {
      options = false;
    } else if (options && (arg == "-h" || arg == "--help")) {
      return {TProgramCommand::ShowHelp, {}, {}};
    } else if (options && arg == "--version") {
      return {TProgramCommand::ShowVersion, {}, {}};
    } else if (options && arg.size() > 1 && arg.front() == '-') {
      return {TProgramCommand::UsageError, {}, Fill(Texts().programUnknownOption, arg)};
    } else if (!result.file) {
      // An empty argument lands here too and fills the optional, so later names are ignored.
      result.file = arg;
    }
  }
  return result;
}

std::string_view ProgramHelpText() {
  return Texts().programHelp.text();
}

std::string ProgramVersionText() {
  // Joined by literal concatenation, so TREVALO_VERSION must expand to a string literal.
  return "trevalo " TREVALO_VERSION;
}

}  // namespace trevalo
