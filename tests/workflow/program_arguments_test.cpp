/*
 * Checks how a command line becomes a command, an optional file and an error message, and what the
 * help and version texts say. A table of argument lists, without the program's own name, goes
 * through ReadProgramArguments, and the result is compared field by field. The message and help
 * tests create a TTextsInUse for each language before they ask for a text, since the wording
 * depends on it.
 */
#include "workflow/program_arguments.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/support/texts_in_use.h"

namespace trevalo {
namespace {

TEST(ProgramArgumentsTest, TableOfCommandLines) {
  using enum TProgramCommand;
  // Arguments are read from left to right, and the first option that is known or wrong decides.
  // After the first "--" everything is a file name, so in "--", "--", "x" the file is "--" and x
  // is ignored. A file before --help is dropped.
  const struct {
    std::vector<std::string> args;
    TProgramCommand command;
    std::optional<std::string> file;
  } cases[] = {
      {{}, OpenWindow, std::nullopt},
      {{"survey.idx"}, OpenWindow, "survey.idx"},
      {{"/data/a.idx", "b.idx", "--help"}, ShowHelp, std::nullopt},  // options anywhere before --
      {{"a.idx", "b.idx"}, OpenWindow, "a.idx"},                     // the first file only
      {{"--help"}, ShowHelp, std::nullopt},
      {{"-h"}, ShowHelp, std::nullopt},
      {{"--version"}, ShowVersion, std::nullopt},
      {{"--version", "--help"}, ShowVersion, std::nullopt},  // the first decides
      {{"--", "-survey.idx"}, OpenWindow, "-survey.idx"},
      {{"--", "--help"}, OpenWindow, "--help"},
      {{"--", "--", "x"}, OpenWindow, "--"},
      {{"-"}, OpenWindow, "-"},
      {{"--"}, OpenWindow, std::nullopt},
      {{"Съёмка 1.idx", "--", "-x"}, OpenWindow, "Съёмка 1.idx"},
      {{"--bogus", "--help"}, UsageError, std::nullopt},  // an error before it stops the reading
      {{"-survey.idx"}, UsageError, std::nullopt},
      {{"--version=2"}, UsageError, std::nullopt},
  };
  for (const auto& c : cases) {
    // The brackets show where each argument ends, so a name with a blank is seen as one.
    std::string line;
    for (const std::string& arg : c.args)
      line += "[" + arg + "]";
    SCOPED_TRACE(line);
    const TProgramArguments read = ReadProgramArguments(c.args);
    EXPECT_EQ(read.command, c.command);
    EXPECT_EQ(read.file, c.file);
    // A message is present exactly when the command is UsageError.
    EXPECT_EQ(read.message.empty(), c.command != UsageError);
  }
}

TEST(ProgramArgumentsTest, UnknownOptionIsNamedWithTheWayToHelpInTheLanguageInUse) {
  const std::vector<std::string> args = {"--bogus"};
  for (const auto& [language, expected] :
       {std::pair("ru", "Неизвестный параметр «--bogus».\nСправка: trevalo --help"),
        {"en", "Unknown option '--bogus'.\nTry 'trevalo --help'."}}) {
    const testing_support::TTextsInUse texts(language);
    EXPECT_EQ(ReadProgramArguments(args).message, expected);
  }
}

TEST(ProgramArgumentsTest, HelpNamesEveryOptionWithinATerminalsWidthAndVersionTheProgram) {
  for (const auto& [language, file] : {std::pair("ru", "[ФАЙЛ]"), {"en", "[FILE]"}}) {
    const testing_support::TTextsInUse texts(language);
    const std::string_view help = ProgramHelpText();
    for (const char* option : {"-h, --help", "--version", "--", file})
      EXPECT_NE(help.find(option), std::string_view::npos) << language << ": " << option;
    EXPECT_TRUE(help.ends_with("\n"));
    // Within a terminal's 79 columns, a character each.
    std::size_t columns = 0;
    for (const char c : help) {
      // A UTF-8 byte of the form 10xxxxxx continues a character and is not counted: Ф is 0xD0
      // 0xA4, where 0xD0 counts one column and 0xA4 none.
      if (c == '\n') {
        columns = 0;
      } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
        EXPECT_LE(++columns, 79u) << help;
      }
    }
  }
  EXPECT_EQ(ProgramVersionText(), "trevalo " TREVALO_VERSION);
}

}  // namespace
}  // namespace trevalo
