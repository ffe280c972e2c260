// The command line of the window program, trevalo: a file to open at start, or a request for the
// usage or the version. Read without touching the system; both windows' programs use it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace trevalo {

enum class TProgramCommand { OpenWindow, ShowHelp, ShowVersion, UsageError };

struct TProgramArguments {
  TProgramCommand command = TProgramCommand::OpenWindow;
  std::optional<std::string> file;  // OpenWindow: the file to open at start, as it was given
  std::string message;              // UsageError: what to tell the user, without a final break
};

// Reads the arguments that follow the program's name, in order. "-h" and "--help" ask for the
// usage, "--version" for the version: the first of them decides, unless an unknown option comes
// before it. "--" ends the options: every argument after it is a file, also one that begins with
// '-'. The first argument that is a file is the one to open; the ones after it are ignored. "-"
// alone is a file's name. Any other argument before "--" that begins with '-' is an unknown
// option, a usage error whose message names it and points to --help. The messages and the usage
// are in the language of the texts in use (Texts()).
TProgramArguments ReadProgramArguments(std::span<const std::string> args);

// The usage that --help shows, UTF-8, ending with a line break.
std::string_view ProgramHelpText();

// "trevalo" and the version, without a line break.
std::string ProgramVersionText();

}  // namespace trevalo
