// The converter's side of the process: its arguments and its standard streams.
#pragma once

#include <string>
#include <vector>

namespace trevalo {

// The arguments after the program name, in UTF-8 (on Windows taken from the wide command line,
// since argv holds them in the ANSI code page).
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Standard output and standard error pass bytes through unchanged (no CR LF translation).
void UseBinaryStandardStreams();

}  // namespace trevalo
