#include "cli/options.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/regional.h"
#include "engine/utf8.h"

namespace trevalo {

namespace {

enum class TOptionId {
  Classes,
  Txt,
  Csv,
  OutputDir,
  DecimalSeparator,
  ThousandsSeparator,
  CodePage,
  Report,
  Help,
  Version
};

struct TKnownOption {
  std::string_view name;  // as written on the command line, dashes included
  TOptionId id;
  bool takesValue;
};

constexpr TKnownOption Options[] = {
    {"--classes", TOptionId::Classes, true},
    {"--txt", TOptionId::Txt, true},
    {"--csv", TOptionId::Csv, true},
    {"--output-dir", TOptionId::OutputDir, true},
    {"-o", TOptionId::OutputDir, true},
    {"--decimal-separator", TOptionId::DecimalSeparator, true},
    {"--thousands-separator", TOptionId::ThousandsSeparator, true},
    {"--codepage", TOptionId::CodePage, true},
    {"--report", TOptionId::Report, false},
    {"--help", TOptionId::Help, false},
    {"-h", TOptionId::Help, false},
    {"--version", TOptionId::Version, false},
};

// An option as written: which one it is, and any value glued to it ("--opt=VALUE", "-oDIR").
struct TWrittenOption {
  const TKnownOption* known;
  std::optional<std::string_view> gluedValue;
};

std::string Quoted(std::string_view text) {
  return "'" + std::string(text) + "'";
}

TWrittenOption FindOption(std::string_view arg) {
  std::string_view name = arg;
  std::optional<std::string_view> glued;
  if (arg.starts_with("--")) {
    const std::size_t equals = arg.find('=');
    if (equals != std::string_view::npos) {
      name = arg.substr(0, equals);
      glued = arg.substr(equals + 1);
    }
  } else if (arg.starts_with("-o") && arg.size() > 2) {
    name = arg.substr(0, 2);
    glued = arg.substr(2);
  }
  const auto* known = std::find_if(std::begin(Options), std::end(Options),
                                   [name](const TKnownOption& s) { return s.name == name; });
  if (known == std::end(Options)) throw TUsageError("Unknown option " + Quoted(name) + ".");
  return {known, glued};
}

bool EqualsIgnoringAsciiCase(std::string_view text, std::string_view lowerWord) {
  return std::equal(text.begin(), text.end(), lowerWord.begin(), lowerWord.end(),
                    [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b; });
}

TClassSelection ParseClasses(std::string_view list) {
  TClassSelection classes{.meas = false, .fix = false};
  std::string_view rest = list;
  while (true) {
    const std::size_t comma = rest.find(',');
    const std::string_view word = rest.substr(0, comma);
    if (EqualsIgnoringAsciiCase(word, "meas")) {
      classes.meas = true;
    } else if (EqualsIgnoringAsciiCase(word, "fix")) {
      classes.fix = true;
    } else {
      throw TUsageError("--classes takes meas, fix or meas,fix, not " + Quoted(list) + ".");
    }
    if (comma == std::string_view::npos) return classes;
    rest.remove_prefix(comma + 1);
  }
}

TCodePage ParseCodePage(std::string_view text) {
  if (text == "1251") return CodePage1251;
  if (text == "65001") return CodePageUtf8;
  throw TUsageError("--codepage takes 1251 or 65001, not " + Quoted(text) + ".");
}

// The value as it can be shown in a message: control bytes, and every byte above 0x7F when the
// value is not valid UTF-8, as \xHH.
std::string Shown(std::string_view value, bool validUtf8) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string shown;
  for (const char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F || (byte > 0x7F && !validUtf8)) {
      shown += "\\x";
      shown += Hex[byte >> 4];
      shown += Hex[byte & 0xF];
    } else {
      shown += c;
    }
  }
  return shown;
}

// The reason a separator value is refused, or "" when it is taken. The value is reduced like
// the locale's setting, but refused where the locale's would quietly fall back to the default,
// and where the byte would make numbers unreadable: those of the CSV file for the decimal
// separator, those of the input for the thousands separator.
std::string SeparatorRefusal(std::string_view value, std::optional<char> reduced, bool isDecimal) {
  if (value.empty()) return "the value is empty";
  if (!IsValidUtf8(value)) return "the value is not valid UTF-8";
  if (!reduced) return "no one-byte separator stands for its character";
  const char c = *reduced;
  const bool breaksNumbers = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'E' ||
                             c == 'e' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
  if (breaksNumbers || (isDecimal && (c == ';' || c == '"')))
    return "its character would make the numbers unreadable";
  return "";
}

char ParseSeparator(std::string_view option, std::string_view value, bool isDecimal) {
  const std::optional<char> reduced = ReduceKnownSeparator(value);
  const std::string refusal = SeparatorRefusal(value, reduced, isDecimal);
  if (!refusal.empty()) {
    throw TUsageError(std::string(option) + " cannot be " +
                      Quoted(Shown(value, IsValidUtf8(value))) + ": " + refusal + ".");
  }
  return *reduced;
}

void CheckCombination(const TConvertOptions& options) {
  if (options.inputs.empty()) throw TUsageError("No INPUT file given.");
  if (options.outputDir && (options.txtPath || options.csvPath)) {
    throw TUsageError("--output-dir cannot be combined with --txt or --csv.");
  }
  if (options.txtPath && options.csvPath && *options.txtPath == *options.csvPath) {
    throw TUsageError("--txt and --csv name the same file.");
  }
  if (options.inputs.size() > 1 && !options.outputDir) {
    throw TUsageError(
        "Several INPUT files need --output-dir: --txt, --csv and standard output take one INPUT.");
  }
}

}  // namespace

TCommandLine ParseCommandLine(std::span<const std::string> args, const TInputExpansion& expand) {
  TCommandLine line;
  TConvertOptions& options = line.options;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      if (!expand) {
        options.inputs.push_back(arg);
        continue;
      }
      for (std::string& input : expand(arg))
        options.inputs.push_back(std::move(input));
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    const TWrittenOption written = FindOption(arg);
    const TKnownOption& known = *written.known;
    std::string value;
    if (known.takesValue) {
      if (written.gluedValue) {
        value = *written.gluedValue;
      } else if (i + 1 < args.size()) {
        value = args[++i];
      } else {
        throw TUsageError("Option " + Quoted(known.name) + " needs a value.");
      }
    } else if (written.gluedValue) {
      throw TUsageError("Option " + Quoted(known.name) + " takes no value.");
    }
    const bool isPath = known.id == TOptionId::Txt || known.id == TOptionId::Csv ||
                        known.id == TOptionId::OutputDir;
    if (isPath && value.empty()) {
      throw TUsageError("Option " + Quoted(known.name) + " needs a value.");
    }

    switch (known.id) {
      case TOptionId::Classes:
        options.classes = ParseClasses(value);
        break;
      case TOptionId::Txt:
        options.txtPath = value;
        break;
      case TOptionId::Csv:
        options.csvPath = value;
        break;
      case TOptionId::OutputDir:
        options.outputDir = value;
        break;
      case TOptionId::DecimalSeparator:
        options.decimalSeparator = ParseSeparator(known.name, value, true);
        break;
      case TOptionId::ThousandsSeparator:
        options.thousandsSeparator = ParseSeparator(known.name, value, false);
        break;
      case TOptionId::CodePage:
        options.codePage = ParseCodePage(value);
        break;
      case TOptionId::Report:
        options.printReport = true;
        break;
      case TOptionId::Help:
        return {TCommand::ShowHelp, {}};
      case TOptionId::Version:
        return {TCommand::ShowVersion, {}};
    }
  }
  CheckCombination(options);
  return line;
}

std::string_view HelpText() {
  return "Usage: trevalo-convert [OPTIONS] INPUT...\n"
         "Converts the point table of IDX survey files into Trevalo's coordinate lists:\n"
         "the TXT file (space-separated, '.' decimals) and the CSV file (semicolon-\n"
         "separated, regional decimal separator), exactly as the window saves them.\n"
         "\n"
         "Options:                                            Default:\n"
         "  --classes LIST            meas, fix or meas,fix   meas\n"
         "  --txt FILE                write the TXT file of the single INPUT\n"
         "  --csv FILE                write the CSV file of the single INPUT\n"
         "  -o DIR, --output-dir DIR  write DIR/NAME.txt and DIR/NAME.csv for every\n"
         "                            INPUT, NAME as the save dialog would propose it;\n"
         "                            DIR is made when missing\n"
         "  --decimal-separator C     CSV decimal separator   the user's locale\n"
         "  --thousands-separator C   input digit grouping    the user's locale\n"
#ifdef _WIN32
         "  --codepage N              1251 or 65001           the system's ANSI code page\n"
#else
         "  --codepage N              1251 or 65001           1251\n"
#endif
         "  --report                  print every INPUT's parse report to standard error\n"
         "  -h, --help                show this text and exit\n"
         "  --version                 show the version and exit\n"
         "\n"
         "A separator C is reduced to one byte as the locale's setting is.\n"
         "INPUT files in UTF-8, or in UTF-16 with a byte-order mark, are recognised;\n"
         "other files are read in the code page, in which the outputs are written.\n"
#ifdef _WIN32
         "A * or ? in the last part of an INPUT stands for the files it matches.\n"
#endif
         "Without --txt, --csv and --output-dir the TXT file of the single INPUT goes to\n"
         "standard output. Messages go to standard error in UTF-8. Nothing is written for\n"
         "an INPUT without data. Redirected to a file or a pipe, standard output carries\n"
         "the TXT file's bytes in its code page; on a terminal it shows as text.\n"
         "\n"
         "Exit status: 0 when every INPUT yielded data; 1 when at least one yielded no\n"
         "data; 3 when the limit of 10000 data lines stopped the conversion of an INPUT\n"
         "(its first 10000 are written); 2 for a usage error, an INPUT that cannot be\n"
         "opened or an output that cannot be written. Of several, 2 wins, then 3, then 1.\n";
}

std::string_view VersionText() {
  return "trevalo-convert " TREVALO_VERSION;
}

}  // namespace trevalo
