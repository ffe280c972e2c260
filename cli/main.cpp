// trevalo-convert: converts IDX survey files into Trevalo's TXT and CSV coordinate lists
// without the window. Usage: trevalo-convert --help.
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/convert_run.h"
#include "cli/input_patterns.h"
#include "cli/options.h"
#include "cli/process_io.h"
#include "platform/file_io.h"
#include "platform/regional_settings.h"
#include "platform/user_language.h"
#include "texts/texts.h"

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

// Exit status of --help and --version: the text must have reached standard output.
int ShowText(std::string_view text) {
  std::cout << text << std::flush;
  if (std::cout) return ExitAllData;
  std::cerr << StreamWriteErrorText << '\n';
  return ExitFailure;
}

}  // namespace

int main(int argc, char** argv) {
  // The converter's own texts in the user's language; the window's messages stay as they are.
  UseTexts(TextsFor(UserLanguage()));
  TStandardStreams streams;
  RemoveTemporaryFileOnSignals();
  const std::vector<std::string> args = ProgramArguments(argc, argv);
  TCommandLine commandLine;
  try {
    commandLine = ParseCommandLine(args, ExpandInputPattern);
  } catch (const TUsageError& error) {
    std::cerr << error.what() << '\n' << Texts().tryConverterHelp.text() << '\n';
    return ExitFailure;
  }
  switch (commandLine.command) {
    case TCommand::ShowHelp:
      return ShowText(HelpText());
    case TCommand::ShowVersion:
      return ShowText(std::string(VersionText()) + '\n');
    case TCommand::Convert:
      break;
  }
  const TConvertOptions& options = commandLine.options;
  const TCodePage codePage = options.codePage.value_or(SystemAnsiCodePage());
  streams.SetOutputCodePage(codePage);
  return RunConversion(options, ResolveRegional(options), codePage, std::cout, std::cerr);
}
