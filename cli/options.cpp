/*
 * Turns the argument list into checked options in one pass from left to right. Each option is
 * looked up in a single table, its value comes from the same argument or the next one, and a
 * parser for that kind of value fills the result. Rules that join several options wait until the
 * loop has ended, so they do not depend on the order of the arguments. A refusal leaves as a
 * TUsageError worded from Texts(), so the texts must be chosen before parsing starts. Help and
 * version return from inside the loop and skip the joint rules.
 */
#include "cli/options.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/regional.h"
#include "engine/utf8.h"
#include "texts/texts.h"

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

// Spellings match exactly, and two of them may share an id, as "-o" and "--output-dir" do. A new
// option needs a row here, an enumerator in TOptionId and a case in ParseCommandLine.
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
  // Points into the static Options table, so it stays valid; gluedValue instead views the
  // argument's own characters and must not outlive them.
  const TKnownOption* known;
  std::optional<std::string_view> gluedValue;
};

TWrittenOption FindOption(std::string_view arg) {
  std::string_view name = arg;
  std::optional<std::string_view> glued;
  if (arg.starts_with("--")) {
    // The first '=' splits, so a value may hold more of them: "--txt=a=b.txt" gives "--txt" and
    // "a=b.txt". "--txt=" gives a value that is present but empty, which differs from no glued
    // value.
    const std::size_t equals = arg.find('=');
    if (equals != std::string_view::npos) {
      name = arg.substr(0, equals);
      glued = arg.substr(equals + 1);
    }
  } else if (arg.starts_with("-o") && arg.size() > 2) {
    // Reached only with something after "-o"; a bare "-o" keeps `glued` unset and takes its value
    // from the next argument.
    name = arg.substr(0, 2);
    glued = arg.substr(2);
  }
  const auto* known = std::find_if(std::begin(Options), std::end(Options),
                                   [name](const TKnownOption& s) { return s.name == name; });
  if (known == std::end(Options)) throw TUsageError(Fill(Texts().unknownOption, name));
  return {known, glued};
}

// Lengths must match too, since both ranges are given with their ends. Only `text` is folded, so
// `lowerWord` has to be in lower case already.
bool EqualsIgnoringAsciiCase(std::string_view text, std::string_view lowerWord) {
  return std::equal(text.begin(), text.end(), lowerWord.begin(), lowerWord.end(),
                    [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b; });
}

TClassSelection ParseClasses(std::string_view list) {
  // Both start off so that the list replaces the default instead of adding to it: "fix" alone
  // leaves meas false.
  TClassSelection classes{.meas = false, .fix = false};
  std::string_view rest = list;
  while (true) {
    const std::size_t comma = rest.find(',');
    // Without a comma this takes all that is left. "meas,FIX" gives "meas", then "FIX" and
    // returns; "meas," leaves an empty last word, which is refused like any unknown one.
    const std::string_view word = rest.substr(0, comma);
    if (EqualsIgnoringAsciiCase(word, "meas")) {
      classes.meas = true;
    } else if (EqualsIgnoringAsciiCase(word, "fix")) {
      classes.fix = true;
    } else {
      throw TUsageError(Fill(Texts().badClasses, list));
    }
    if (comma == std::string_view::npos) return classes;
    rest.remove_prefix(comma + 1);
  }
}

TCodePage ParseCodePage(std::string_view text) {
  if (text == "1251") return CodePage1251;
  if (text == "65001") return CodePageUtf8;
  throw TUsageError(Fill(Texts().badCodePage, text));
}

// The value as it can be shown in a message: control bytes, and every byte above 0x7F when the
// value is not valid UTF-8, as \xHH.
std::string Shown(std::string_view value, bool validUtf8) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string shown;
  for (const char c : value) {
    // Unsigned, because a negative char would fail the range tests and index Hex out of bounds. A
    // line feed, 0x0A, comes out as \x0A.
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

// The reason a separator value is refused, or none when it is taken. The value is reduced like
// the locale's setting, but refused where the locale's would quietly fall back to the default,
// and where the byte would make numbers unreadable: those of the CSV file for the decimal
// separator, those of the input for the thousands separator.
const TText* SeparatorRefusal(std::string_view value, std::optional<char> reduced, bool isDecimal) {
  // The order matters: the earlier checks give the more exact reason, and `reduced` may be read
  // only after the test that it holds a value.
  if (value.empty()) return &Texts().separatorEmpty;
  if (!IsValidUtf8(value)) return &Texts().separatorNotUtf8;
  if (!reduced) return &Texts().separatorWithoutOneByte;
  const char c = *reduced;
  const bool breaksNumbers = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'E' ||
                             c == 'e' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
  // ';' and '"' are refused for the decimal separator alone; as a thousands separator they pass.
  if (breaksNumbers || (isDecimal && (c == ';' || c == '"')))
    return &Texts().separatorBreaksNumbers;
  return nullptr;
}

char ParseSeparator(std::string_view option, std::string_view value, bool isDecimal) {
  const std::optional<char> reduced = ReduceKnownSeparator(value);
  if (const TText* refusal = SeparatorRefusal(value, reduced, isDecimal)) {
    throw TUsageError(
        Fill(Texts().badSeparator, option, Shown(value, IsValidUtf8(value)), refusal->text()));
  }
  // Safe to read: SeparatorRefusal returns null only when `reduced` holds a value.
  return *reduced;
}

void CheckCombination(const TConvertOptions& options) {
  if (options.inputs.empty()) throw TUsageError(std::string(Texts().noInput.text()));
  if (options.outputDir && (options.txtPath || options.csvPath)) {
    throw TUsageError(std::string(Texts().outputDirWithFiles.text()));
  }
  if (options.txtPath && options.csvPath && *options.txtPath == *options.csvPath) {
    throw TUsageError(std::string(Texts().txtAndCsvSame.text()));
  }
  if (options.inputs.size() > 1 && !options.outputDir) {
    throw TUsageError(std::string(Texts().severalInputsNeedOutputDir.text()));
  }
}

}  // namespace

TCommandLine ParseCommandLine(std::span<const std::string> args, const TInputExpansion& expand) {
  TCommandLine line;
  TConvertOptions& options = line.options;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A lone "-" and an empty argument count as INPUTs, and after "--" so does a name such as
    // "-a.idx".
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
        // The next argument is taken whatever it looks like: in "--txt --csv" the path becomes
        // "--csv". The increment keeps the loop from reading it again as an option.
        value = args[++i];
      } else {
        throw TUsageError(Fill(Texts().optionNeedsValue, known.name));
      }
    } else if (written.gluedValue) {
      throw TUsageError(Fill(Texts().optionTakesNoValue, known.name));
    }
    const bool isPath = known.id == TOptionId::Txt || known.id == TOptionId::Csv ||
                        known.id == TOptionId::OutputDir;
    // Catches "--txt=" and an empty next argument. Only paths need this, since the parsers of the
    // other values refuse an empty one themselves.
    if (isPath && value.empty()) {
      throw TUsageError(Fill(Texts().optionNeedsValue, known.name));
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
        // A fresh result drops the options read so far, and CheckCombination is not reached, so
        // --help works without an INPUT.
        return {TCommand::ShowHelp, {}};
      case TOptionId::Version:
        return {TCommand::ShowVersion, {}};
    }
  }
  CheckCombination(options);
  return line;
}

std::string HelpText() {
#ifdef _WIN32
  return Fill(Texts().converterHelp, Texts().converterSystemCodePage.text(),
              Texts().converterPatterns.text());
#else
  return Fill(Texts().converterHelp, "1251", "");
#endif
}

std::string_view VersionText() {
  // The literals join at compile time, so TREVALO_VERSION must be defined as a string literal; the
  // view then refers to static storage.
  return "trevalo-convert " TREVALO_VERSION;
}

}  // namespace trevalo
