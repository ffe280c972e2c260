#include "cli/options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/texts_in_use.h"

namespace trevalo {
namespace {

// Every field of the options in one line, so a failing case shows all differences at once.
std::string Describe(const TConvertOptions& o) {
  std::ostringstream text;
  text << "meas=" << o.classes.meas << " fix=" << o.classes.fix;
  text << " txt=" << o.txtPath.value_or("-") << " csv=" << o.csvPath.value_or("-");
  text << " dir=" << o.outputDir.value_or("-");
  text << " dec=" << (o.decimalSeparator ? std::string(1, *o.decimalSeparator) : "-");
  text << " thou=" << (o.thousandsSeparator ? std::string(1, *o.thousandsSeparator) : "-");
  text << " cp=" << (o.codePage ? std::to_string(*o.codePage) : "-");
  text << " report=" << o.printReport << " inputs=";
  for (const std::string& input : o.inputs)
    text << "[" << input << "]";
  return text.str();
}

struct AcceptedCase {
  std::vector<std::string> args;
  std::string options;  // Describe() of the expected options
};

class AcceptedCommandLineTest : public testing::TestWithParam<AcceptedCase> {};

TEST_P(AcceptedCommandLineTest, ReadsEveryOption) {
  const TCommandLine line = ParseCommandLine(GetParam().args);
  EXPECT_EQ(line.command, TCommand::Convert);
  EXPECT_EQ(Describe(line.options), GetParam().options);
}

const char* const Defaults = "meas=1 fix=0 txt=- csv=- dir=- dec=- thou=- cp=- report=0";

INSTANTIATE_TEST_SUITE_P(
    CommandLines, AcceptedCommandLineTest,
    testing::Values(
        AcceptedCase{{"a.idx"}, std::string(Defaults) + " inputs=[a.idx]"},
        AcceptedCase{{"--classes", "fix,meas", "a"},
                     "meas=1 fix=1 txt=- csv=- dir=- dec=- thou=- cp=- report=0 inputs=[a]"},
        AcceptedCase{{"--classes=FIX", "a"},
                     "meas=0 fix=1 txt=- csv=- dir=- dec=- thou=- cp=- report=0 inputs=[a]"},
        AcceptedCase{{"--txt", "o.txt", "--csv=o.csv", "a", "--report", "--codepage=65001"},
                     "meas=1 fix=0 txt=o.txt csv=o.csv dir=- dec=- thou=- cp=65001 report=1 "
                     "inputs=[a]"},
        AcceptedCase{{"-o", "out", "a", "b"},
                     "meas=1 fix=0 txt=- csv=- dir=out dec=- thou=- cp=- report=0 inputs=[a][b]"},
        AcceptedCase{{"-oout", "--output-dir=final", "a", "b"},
                     "meas=1 fix=0 txt=- csv=- dir=final dec=- thou=- cp=- report=0 "
                     "inputs=[a][b]"},
        // Separators are reduced like the locale's: NBSP and NNBSP become a space.
        AcceptedCase{{"--decimal-separator", "\xC2\xA0", "--thousands-separator=\xE2\x80\xAF",
                      "--codepage", "1251", "a"},
                     "meas=1 fix=0 txt=- csv=- dir=- dec=  thou=  cp=1251 report=0 inputs=[a]"},
        AcceptedCase{{"--decimal-separator=,", "--thousands-separator", "\xC2\xB7", "a"},
                     "meas=1 fix=0 txt=- csv=- dir=- dec=, thou=. cp=- report=0 inputs=[a]"},
        AcceptedCase{{"--txt", "first", "--txt", "second", "a"},
                     "meas=1 fix=0 txt=second csv=- dir=- dec=- thou=- cp=- report=0 "
                     "inputs=[a]"},
        AcceptedCase{{"--", "--report"}, std::string(Defaults) + " inputs=[--report]"},
        AcceptedCase{{"-"}, std::string(Defaults) + " inputs=[-]"}));

TEST(CommandLineTest, FirstHelpOrVersionWinsOverWhatFollows) {
  EXPECT_EQ(ParseCommandLine(std::vector<std::string>{"--help", "--bogus"}).command,
            TCommand::ShowHelp);
  EXPECT_EQ(ParseCommandLine(std::vector<std::string>{"a", "b", "-h"}).command, TCommand::ShowHelp);
  EXPECT_EQ(ParseCommandLine(std::vector<std::string>{"--version", "--help"}).command,
            TCommand::ShowVersion);
  EXPECT_THROW(ParseCommandLine(std::vector<std::string>{"--bogus", "--help"}), TUsageError);
}

// Only INPUTs are expanded, also after "--", and the rule of one INPUT without --output-dir counts
// what they stand for.
TEST(CommandLineTest, InputsStandForWhatTheirExpansionGives) {
  const TInputExpansion expand = [](const std::string& input) {
    return input.ends_with("*.idx") ? std::vector<std::string>{"a.idx", "b.idx"}
                                    : std::vector<std::string>{input};
  };
  const std::vector<std::string> expanded = {"a.idx", "b.idx", "c", "a.idx", "b.idx"};
  EXPECT_EQ(ParseCommandLine(std::vector<std::string>{"-o", "*.idx", "*.idx", "c", "--", "-*.idx"},
                             expand)
                .options.inputs,
            expanded);
  EXPECT_EQ(
      ParseCommandLine(std::vector<std::string>{"--txt", "*.idx", "c"}, expand).options.txtPath,
      "*.idx");
  EXPECT_THROW(ParseCommandLine(std::vector<std::string>{"*.idx"}, expand), TUsageError);
}

class UsageErrorTest : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(UsageErrorTest, IsRefused) {
  EXPECT_THROW(ParseCommandLine(GetParam()), TUsageError);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, UsageErrorTest,
    testing::Values(std::vector<std::string>{}, std::vector<std::string>{"--report"},
                    std::vector<std::string>{"--bogus", "a"}, std::vector<std::string>{"-x", "a"},
                    std::vector<std::string>{"a", "--txt"}, std::vector<std::string>{"--txt=", "a"},
                    std::vector<std::string>{"-o", "", "a"},
                    std::vector<std::string>{"--report=yes", "a"},
                    std::vector<std::string>{"--classes", "meas,", "a"},
                    std::vector<std::string>{"--classes", "all", "a"},
                    std::vector<std::string>{"--classes=", "a"},
                    std::vector<std::string>{"--codepage", "1252", "a"},
                    std::vector<std::string>{"-o", "d", "--txt", "t", "a"},
                    std::vector<std::string>{"a", "b"},
                    std::vector<std::string>{"--txt", "t", "a", "b"},
                    std::vector<std::string>{"--txt", "same", "--csv", "same", "a"}));

struct SeparatorCase {
  std::string option;
  std::string value;
  std::string reason;      // what follows the quoted value in the message; empty: accepted
  std::string shown = {};  // the value as the message quotes it, when not as given
};

class SeparatorValueTest : public testing::TestWithParam<SeparatorCase> {};

// A separator that would break the numbers, or that the locale's rule would only replace by
// the default, is a usage error naming the option and the value.
TEST_P(SeparatorValueTest, IsRefusedWhereItWouldBreakTheNumbers) {
  const SeparatorCase& c = GetParam();
  std::string message;
  try {
    ParseCommandLine(std::vector<std::string>{c.option, c.value, "a"});
  } catch (const TUsageError& error) {
    message = error.what();
  }
  const std::string& shown = c.shown.empty() ? c.value : c.shown;
  EXPECT_EQ(message, c.reason.empty() ? "" : c.option + " cannot be '" + shown + "'" + c.reason);
}

const std::string Accepted;
const std::string Unreadable = ": its character would make the numbers unreadable.";
const std::string NotUtf8 = ": the value is not valid UTF-8.";
const std::string NoOneByte = ": no one-byte separator stands for its character.";

INSTANTIATE_TEST_SUITE_P(
    Values, SeparatorValueTest,
    testing::Values(SeparatorCase{"--decimal-separator", "0", Unreadable},
                    SeparatorCase{"--thousands-separator", "9", Unreadable},
                    SeparatorCase{"--decimal-separator", ";", Unreadable},
                    SeparatorCase{"--decimal-separator", "\"", Unreadable},
                    SeparatorCase{"--thousands-separator", ";", Accepted},
                    SeparatorCase{"--thousands-separator", "\"", Accepted},
                    SeparatorCase{"--decimal-separator", "+", Unreadable},
                    SeparatorCase{"--thousands-separator", "-", Unreadable},
                    SeparatorCase{"--decimal-separator", "E", Unreadable},
                    SeparatorCase{"--thousands-separator", "e", Unreadable},
                    // U+2014 reduces to '-'; spaces before a digit are passed over.
                    SeparatorCase{"--thousands-separator", "\xE2\x80\x94", Unreadable},
                    SeparatorCase{"--decimal-separator", " 5", Unreadable},
                    SeparatorCase{"--decimal-separator", "\n", Unreadable, "\\x0A"},
                    SeparatorCase{"--thousands-separator", "\x7F", Unreadable, "\\x7F"},
                    SeparatorCase{"--decimal-separator", "", ": the value is empty."},
                    SeparatorCase{"--thousands-separator", "\xFF", NotUtf8, "\\xFF"},
                    SeparatorCase{"--decimal-separator", ",\xC2", NotUtf8, ",\\xC2"},
                    SeparatorCase{"--decimal-separator", "\xF0\x9F\x98\x80", NoOneByte},
                    SeparatorCase{"--thousands-separator", "\xD0\xB1", NoOneByte},
                    SeparatorCase{"--decimal-separator", ",", Accepted},
                    SeparatorCase{"--decimal-separator", " ", Accepted},
                    SeparatorCase{"--thousands-separator", "'", Accepted},
                    SeparatorCase{"--decimal-separator", "\xD9\xAB", Accepted}));

// Each usage error in each language, as the user reads it.
TEST(UsageErrorTest, SaysWhatIsWrongInTheLanguageInUse) {
  const struct {
    std::vector<std::string> args;
    const char* english;
    const char* russian;
  } cases[] = {
      {{"--bogus", "a"}, "Unknown option '--bogus'.", "Неизвестный параметр «--bogus»."},
      {{"a", "--txt"}, "Option '--txt' needs a value.", "Параметру «--txt» нужно значение."},
      {{"--report=yes", "a"},
       "Option '--report' takes no value.",
       "Параметр «--report» не принимает значения."},
      {{"--classes", "all", "a"},
       "--classes takes meas, fix or meas,fix, not 'all'.",
       "--classes принимает meas, fix или meas,fix, а не «all»."},
      {{"--codepage", "1252", "a"},
       "--codepage takes 1251 or 65001, not '1252'.",
       "--codepage принимает 1251 или 65001, а не «1252»."},
      {{"--decimal-separator", "5", "a"},
       "--decimal-separator cannot be '5': its character would make the numbers unreadable.",
       "--decimal-separator не может быть «5»: с этим символом числа станут нечитаемыми."},
      {{"--decimal-separator=", "a"},
       "--decimal-separator cannot be '': the value is empty.",
       "--decimal-separator не может быть «»: значение пусто."},
      {{"--thousands-separator", "\xFF", "a"},
       "--thousands-separator cannot be '\\xFF': the value is not valid UTF-8.",
       "--thousands-separator не может быть «\\xFF»: значение не является текстом в UTF-8."},
      {{"--thousands-separator", "б", "a"},
       "--thousands-separator cannot be 'б': no one-byte separator stands for its character.",
       "--thousands-separator не может быть «б»: этот символ не заменяется ни одним "
       "однобайтовым разделителем."},
      {{}, "No INPUT file given.", "Не задан входной файл."},
      {{"-o", "d", "--txt", "t", "a"},
       "--output-dir cannot be combined with --txt or --csv.",
       "--output-dir нельзя указывать вместе с --txt или --csv."},
      {{"--txt", "same", "--csv", "same", "a"},
       "--txt and --csv name the same file.",
       "--txt и --csv указывают один и тот же файл."},
      {{"a", "b"},
       "Several INPUT files need --output-dir: --txt, --csv and standard output take one INPUT.",
       "Для нескольких входных файлов нужен --output-dir: --txt, --csv и стандартный вывод "
       "принимают один входной файл."},
  };
  for (const auto& c : cases) {
    for (const auto& [language, expected] : {std::pair("en", c.english), {"ru", c.russian}}) {
      const testing_support::TTextsInUse texts(language);
      std::string message;
      try {
        ParseCommandLine(c.args);
      } catch (const TUsageError& error) {
        message = error.what();
      }
      EXPECT_EQ(message, expected);
    }
  }
}

// The columns a UTF-8 text takes on a terminal: one per character.
std::size_t Columns(std::string_view text) {
  return std::count_if(text.begin(), text.end(),
                       [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

struct HelpCase {
  const char* language;
  const char* optionsHeading;
  const char* defaultHeading;
  std::vector<std::pair<std::string, std::string>> defaults;  // option line, default value
};

void PrintTo(const HelpCase& c, std::ostream* out) {
  *out << c.language;
}

class HelpTextTest : public testing::TestWithParam<HelpCase> {};

// --help as a terminal shows it: within 79 columns, every option named, and every default in one
// column under the heading's second part, the code page's as it is on this system.
TEST_P(HelpTextTest, FitsATerminalWithTheDefaultsInOneColumn) {
  const HelpCase& c = GetParam();
  const testing_support::TTextsInUse texts(c.language);
  const std::string help = HelpText();
  EXPECT_TRUE(help.ends_with("\n"));
  for (const char* option : {"  --classes ", "  --txt ", "  --csv ", "  -o ", ", --output-dir ",
                             "  --decimal-separator ", "  --thousands-separator ", "  --codepage ",
                             "  --report ", "  -h, --help ", "  --version "})
    EXPECT_NE(help.find(option), std::string::npos) << option;
  std::istringstream text{help};
  std::size_t defaultColumn = std::string::npos;
  std::size_t found = 0;
  for (std::string line; std::getline(text, line);) {
    EXPECT_LE(Columns(line), 79u) << line;
    if (line.starts_with(c.optionsHeading))
      defaultColumn = Columns(line.substr(0, line.find(c.defaultHeading)));
    for (const auto& [option, value] : c.defaults) {
      if (!line.starts_with(option)) continue;
      ++found;
      ASSERT_NE(defaultColumn, std::string::npos) << "no heading before " << line;
      ASSERT_GE(line.size(), value.size()) << line;
      const std::string before = line.substr(0, line.size() - value.size());
      EXPECT_EQ(line.substr(before.size()), value) << line;
      EXPECT_EQ(Columns(before), defaultColumn) << line;
      EXPECT_TRUE(before.ends_with(" ")) << line;
    }
  }
  EXPECT_EQ(found, c.defaults.size());
}

INSTANTIATE_TEST_SUITE_P(
    Languages, HelpTextTest,
    testing::Values(HelpCase{"en",
                             "Options:",
                             "Default:",
                             {{"  --classes ", "meas"},
                              {"  --decimal-separator ", "the user's locale"},
                              {"  --thousands-separator ", "the user's locale"},
#ifdef _WIN32
                              {"  --codepage ", "the system's ANSI code page"}}},
#else
                              {"  --codepage ", "1251"}}},
#endif
                    HelpCase{"ru",
                             "Параметры:",
                             "По умолчанию:",
                             {{"  --classes ", "meas"},
                              {"  --decimal-separator ", "локаль пользователя"},
                              {"  --thousands-separator ", "локаль пользователя"},
#ifdef _WIN32
                              {"  --codepage ", "кодовая страница системы"}}}),
#else
                              {"  --codepage ", "1251"}}}),
#endif
    [](const testing::TestParamInfo<HelpCase>& info) { return std::string(info.param.language); });

}  // namespace
}  // namespace trevalo
