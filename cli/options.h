// The command line of trevalo-convert: what it asks for, read without touching the system.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/point_list_rules.h"
#include "platform/codepage.h"

namespace trevalo {

// A command line that cannot be run; what() is one plain sentence for the user, in the language of
// the texts in use.
class TUsageError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

enum class TCommand { Convert, ShowHelp, ShowVersion };

struct TConvertOptions {
  TClassSelection classes;                 // default: MEAS only
  std::optional<std::string> txtPath;      // --txt
  std::optional<std::string> csvPath;      // --csv
  std::optional<std::string> outputDir;    // --output-dir
  std::optional<char> decimalSeparator;    // already reduced; none: the user's locale
  std::optional<char> thousandsSeparator;  // already reduced; none: the user's locale
  std::optional<TCodePage> codePage;       // none: the system's
  bool printReport = false;
  std::vector<std::string> inputs;

  // True when the TXT bytes go to standard output: no --txt, --csv or --output-dir.
  bool writesStandardOutput() const { return !txtPath && !csvPath && !outputDir; }
};

struct TCommandLine {
  TCommand command = TCommand::Convert;
  TConvertOptions options;
};

// Reads the arguments that follow the program name, in order; the first --help or --version
// decides the command unless an error comes before it. Long options take "--opt VALUE" or
// "--opt=VALUE", -o also "-oDIR"; "--" ends the options; a later repeat of an option wins.
// Separator values are reduced like the locale's settings (ReduceKnownSeparator); a value that
// is empty, not valid UTF-8 or whose character the reduction does not know is refused, and so
// is a reduced byte that is a digit, '+', '-', 'E', 'e', below 0x20 or 0x7F, or for the decimal
// separator ';' or '"'; the message names the option and the value.
// Each INPUT as written stands for what `expand` gives for it (the files a Windows pattern
// matches, ExpandInputPattern), in order; without `expand`, for itself. The checks below count
// the INPUTs so expanded.
// Throws TUsageError for an unknown option, a missing, empty or surplus value, a class list
// other than meas and fix separated by commas, a code page other than 1251 and 65001, no
// INPUT, --output-dir together with --txt or --csv, --txt and --csv naming the same path, and
// several INPUTs without --output-dir; its text is one of the texts in use (Texts()).
using TInputExpansion = std::function<std::vector<std::string>(const std::string& input)>;
TCommandLine ParseCommandLine(std::span<const std::string> args,
                              const TInputExpansion& expand = {});

// The usage text for --help in the language of the texts in use, ending with a line break.
std::string HelpText();

// "trevalo-convert" and the version, without a line break.
std::string_view VersionText();

}  // namespace trevalo
