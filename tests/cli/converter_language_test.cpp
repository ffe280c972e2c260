// Runs the built trevalo-convert as a Russian and as an English user: its own texts come in the
// user's language, the window's messages and the file messages as they are in every language.
// On Linux each run gets the user's locale variables; under Wine the user is the one this test
// runs as (the Windows tests run it as both), whose language Windows reports.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/cli/converter_process.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"

#ifdef _WIN32
#include <windows.h>
#else
#include "tests/support/locale_variables_posix.h"
#endif

namespace trevalo {
namespace {

namespace fs = std::filesystem;
using testing_support::TProgramRun;

// What a user reads in each case; a path stands between the parts of a pair.
struct TUser {
  const char* name;
  const char* locale;  // LANG on Linux
  const char* unknownOption;
  const char* helpFirstLine;
  std::pair<const char*, const char*> outputIsAnInput;
  std::pair<const char*, const char*> outputsAreOneFile;  // around the second output
#ifdef _WIN32
  const char* deviceReason;  // after "Unable to create file \"PATH\": "
#else
  std::pair<const char*, const char*> folderFailed;  // before the system's reason
#endif
};

const TUser Russian{
    "Russian",
    "ru_RU.UTF-8",
    "Неизвестный параметр «--bogus».\nСправка: trevalo-convert --help\n",
    "Использование: trevalo-convert [ПАРАМЕТРЫ] ФАЙЛ_IDX...\n",
    {"Не записано: «", "» — один из входных файлов.\n"},
    {"» и «", "» — один и тот же файл.\n"},
#ifdef _WIN32
    "Это имя в Windows зарезервировано за устройством\n",
#else
    {"Не удалось создать папку «", "»: "},
#endif
};

const TUser English{
    "English",
    "C.UTF-8",
    "Unknown option '--bogus'.\nTry 'trevalo-convert --help'.\n",
    "Usage: trevalo-convert [OPTIONS] INPUT...\n",
    {"Not written: \"", "\" is one of the INPUT files.\n"},
    {"\" and \"", "\" name the same file.\n"},
#ifdef _WIN32
    "The name is reserved for a device on Windows\n",
#else
    {"Unable to create folder \"", "\": "},
#endif
};

void PrintTo(const TUser& user, std::ostream* out) {
  *out << user.name << " user";
}

// The users these runs can be: on Linux any, under Wine the one the test runs as.
std::vector<TUser> Users() {
#ifdef _WIN32
  switch (PRIMARYLANGID(GetUserDefaultUILanguage())) {
    case LANG_RUSSIAN:
      return {Russian};
    case LANG_ENGLISH:
      return {English};
    default:
      return {};  // no texts known: GoogleTest fails the suite that is never instantiated
  }
#else
  return {Russian, English};
#endif
}

class ConverterLanguageTest : public testing::TestWithParam<TUser> {
 protected:
  void SetUp() override { fs::create_directories(root_.path() / "capture"); }

  TProgramRun Run(const std::vector<std::string>& args) {
#ifndef _WIN32
    const testing_support::TLocaleVariables user({{ "LANG", GetParam().locale }});
#endif
    return testing_support::RunProgram(TREVALO_CONVERT_PROGRAM, args, root_.path() / "capture");
  }

  std::string Work(const std::string& name) const {
    return testing_support::Utf8Of(root_.path() / testing_support::PathOf(name));
  }

  std::string Survey() const {
    const std::string path = Work("survey.idx");
    testing_support::CopyFixture("one_meas_one_fix.idx", path);
    return path;
  }

  testing_support::TTempFolder root_;
};

TEST_P(ConverterLanguageTest, UsageErrorAndHelpAreInTheUsersLanguage) {
  const TProgramRun error = Run({"--bogus"});
  EXPECT_EQ(error.exitCode, 2);
  EXPECT_EQ(error.err, GetParam().unknownOption);
  const TProgramRun help = Run({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.out.substr(0, help.out.find('\n') + 1), GetParam().helpFirstLine);
}

TEST_P(ConverterLanguageTest, RefusedOutputsAreToldInTheUsersLanguage) {
  const TUser& user = GetParam();
  const std::string input = Survey();
  const TProgramRun overInput = Run({"--csv", input, input});
  EXPECT_EQ(overInput.exitCode, 2);
  EXPECT_EQ(overInput.err, user.outputIsAnInput.first + input + user.outputIsAnInput.second);

  const std::string txt = Work("x.txt");
  const std::string csv = Work("./x.txt");
  const TProgramRun oneFile = Run({"--txt", txt, "--csv", csv, input});
  EXPECT_EQ(oneFile.exitCode, 2);
  EXPECT_TRUE(
      oneFile.err.ends_with(user.outputsAreOneFile.first + csv + user.outputsAreOneFile.second))
      << oneFile.err;
}

// The program's own reason after a file message that is the same in every language (Windows),
// or a message of its own before the system's reason (Linux).
TEST_P(ConverterLanguageTest, OwnReasonsAreInTheUsersLanguage) {
  const TUser& user = GetParam();
  const std::string input = Survey();
#ifdef _WIN32
  const std::string device = Work("aux.txt");
  const TProgramRun run = Run({"--txt", device, input});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err, "Unable to create file \"" + device + "\": " + user.deviceReason);
#else
  const std::string dir = input + "/out";
  const TProgramRun run = Run({"-o", dir, input});
  EXPECT_EQ(run.exitCode, 2);
  const std::string head = user.folderFailed.first + dir + user.folderFailed.second;
  EXPECT_EQ(run.err.substr(0, head.size()), head) << run.err;
#endif
}

// The window's messages and the file messages quoted from its design read the same to every user.
TEST_P(ConverterLanguageTest, TheWindowsMessagesStayAsTheyAre) {
  const std::string missing = Work("missing.idx");
  const TProgramRun run = Run({missing});
  EXPECT_EQ(run.exitCode, 2);
  const std::string head = "Не удалось открыть файл: Unable to open file \"" + missing + "\": ";
  EXPECT_EQ(run.err.substr(0, head.size()), head) << run.err;
#ifndef _WIN32
  TProgramRun full;
  {
    const testing_support::TLocaleVariables user({{"LANG", GetParam().locale}});
    testing_support::TRunConditions intoFullDevice;
    intoFullDevice.stdoutPath = "/dev/full";
    full = testing_support::RunProgram(TREVALO_CONVERT_PROGRAM, {"--version"},
                                       root_.path() / "capture", intoFullDevice);
  }
  EXPECT_EQ(full.err, "Stream write error\n");
#endif
}

INSTANTIATE_TEST_SUITE_P(Users, ConverterLanguageTest, testing::ValuesIn(Users()),
                         [](const testing::TestParamInfo<TUser>& info) {
                           return std::string(info.param.name) + "User";
                         });

}  // namespace
}  // namespace trevalo
