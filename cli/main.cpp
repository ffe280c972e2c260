// trevalo-convert: converts IDX survey files into Trevalo's TXT and CSV coordinate lists
// without the window. Usage: trevalo-convert --help.
#include <iostream>
#include <string>
#include <vector>

#include "cli/convert_run.h"
#include "cli/options.h"
#include "cli/process_io.h"
#include "platform/regional_settings.h"

namespace {

using namespace trevalo;

// The user's settings where the command line gives none; the locale is read only when needed.
TRegionalSettings ResolveRegional(const TConvertOptions& options) {
  TRegionalSettings regional;
  if (!options.decimalSeparator || !options.thousandsSeparator) {
    regional = ReadUserRegionalSettings();
  }
  if (options.decimalSeparator) regional.decimalSeparator = *options.decimalSeparator;
  if (options.thousandsSeparator) regional.thousandsSeparator = *options.thousandsSeparator;
  return regional;
}

}  // namespace

int main(int argc, char** argv) {
  UseBinaryStandardStreams();
  const std::vector<std::string> args = ProgramArguments(argc, argv);
  TCommandLine commandLine;
  try {
    commandLine = ParseCommandLine(args);
  } catch (const TUsageError& error) {
    std::cerr << error.what() << "\nTry 'trevalo-convert --help'.\n";
    return ExitFailure;
  }
  switch (commandLine.command) {
    case TCommand::ShowHelp:
      std::cout << HelpText() << std::flush;
      return ExitAllData;
    case TCommand::ShowVersion:
      std::cout << VersionText() << '\n' << std::flush;
      return ExitAllData;
    case TCommand::Convert:
      break;
  }
  const TConvertOptions& options = commandLine.options;
  return RunConversion(options, ResolveRegional(options),
                       options.codePage.value_or(SystemAnsiCodePage()), std::cout, std::cerr);
}
