// Runs the built trevalo-convert and checks its exact output bytes, messages and exit status.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/parse_table.h"
#include "platform/codepage.h"
#include "platform/load_file.h"
#include "tests/cli/converter_process.h"
#include "tests/support/cyrillic_ids.h"
#include "tests/support/encoded_survey.h"

#ifndef _WIN32
#include <locale.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <utility>

#include "tests/support/locale_variables_posix.h"
#include "tests/support/loop_mount.h"
#endif

namespace trevalo {
namespace {

namespace fs = std::filesystem;
using testing_support::CopyFixture;
using testing_support::PathOf;
using testing_support::ReadBytes;
using testing_support::RunProgram;
using testing_support::TProgramRun;
using testing_support::TRunConditions;
using testing_support::Utf8Of;
using testing_support::WriteBytes;

std::string Fixture(const char* name) {
  return Utf8Of(fs::path(TREVALO_FIXTURES) / name);
}

// Р = D0 and п = EF in Windows-1251; D0 A0 and D0 BF in UTF-8. "Рп1" is 3 characters under
// either code page, so it gets 5 spaces in front.
const char Txt1251[] =
    "2\r\n     \xD0\xEF"
    "1 2000.250 1000.500 100.125\r\n      F1 2500.000 1500.000 150.000\r\n";
const char Csv1251[] =
    "2\r\n\xD0\xEF"
    "1;2000,250;1000,500;100,125\r\nF1;2500,000;1500,000;150,000\r\n";
const char TxtUtf8[] =
    "2\r\n     \xD0\xA0\xD0\xBF"
    "1 2000.250 1000.500 100.125\r\n      F1 2500.000 1500.000 150.000\r\n";
const char CsvUtf8[] =
    "2\r\n\xD0\xA0\xD0\xBF"
    "1;2000,250;1000,500;100,125\r\nF1;2500,000;1500,000;150,000\r\n";

const std::string NoDataMessage = "Подходящих строк в файле не найдено.\r\n\r\n";

// The report the engine makes of a fixture, MEAS rows chosen, as the converter gives it by default.
std::string EngineReport(const char* fixture, TCodePage codePage = CodePage1251) {
  const auto loaded = LoadFileLines(Fixture(fixture), codePage);
  return ParseTable(loaded->lines(), TClassSelection{.meas = true, .fix = false}, {}).report;
}

const char CapMessage[] =
    "Данных больше 10000 строк. Обработка остановлена. Разбейте задачу на части, "
    "удовлетворяющие этому условию.";

// An IDX text with `rows` acceptable MEAS rows.
std::string IdxWithRows(int rows) {
  std::string text =
      "HEADER\r\nDATABASE\r\nPOINTS(PointNo, PointID, East, North, Elevation, Code, CLASS)\r\n";
  for (int i = 1; i <= rows; ++i) {
    const std::string n = std::to_string(i);
    text += n + ", P" + n + ", 1000.5, 2000.25, 100.125, X, MEAS;\r\n";
  }
  return text + "THEMINFO\r\n";
}

std::size_t CountOf(const std::string& text, const std::string& piece) {
  std::size_t count = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos;
       at = text.find(piece, at + piece.size()))
    ++count;
  return count;
}

class ConverterProgramTest : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root_.path() / "capture");
    fs::create_directories(root_.path() / "work");
  }

  TProgramRun Run(const std::vector<std::string>& args, const TRunConditions& conditions = {}) {
    return RunProgram(TREVALO_CONVERT_PROGRAM, args, root_.path() / "capture", conditions);
  }

  // A path under the test's own folder, as the converter gets it.
  // Written with the system's separators, as the converter composes its output paths.
  std::string Work(const std::string& relative) const {
    return Utf8Of((root_.path() / "work" / PathOf(relative)).make_preferred());
  }

  // Writes the bytes to a file under the test's own folder (creating its folders); its path.
  std::string Place(const std::string& relative, const std::string& bytes) const {
    fs::create_directories(PathOf(Work(relative)).parent_path());
    WriteBytes(Work(relative), bytes);
    return Work(relative);
  }

  std::string PlaceFixture(const std::string& relative, const char* fixture) const {
    return CopyFixture(fixture, Work(relative));
  }

  testing_support::TTempFolder root_;
};

struct BytesCase {
  const char* codePage;
  const char* fixture;
  const char* txt;
  const char* csv;
};

class OutputBytesTest : public ConverterProgramTest,
                        public testing::WithParamInterface<BytesCase> {};

TEST_P(OutputBytesTest, AreTheBytesTheWindowWouldSave) {
  const BytesCase& c = GetParam();
  const TProgramRun toStdout = Run({"--codepage", c.codePage, "--classes", "meas,fix",
                                    "--decimal-separator", ",", Fixture(c.fixture)});
  EXPECT_EQ(toStdout.exitCode, 0);
  EXPECT_EQ(toStdout.out, c.txt);
  EXPECT_EQ(toStdout.err, "");

  const std::string txt = Work("out.txt");
  const std::string csv = Work("out.csv");
  const TProgramRun toFiles =
      Run({std::string("--codepage=") + c.codePage, "--classes=fix,meas", "--decimal-separator=,",
           "--txt", txt, "--csv=" + csv, Fixture(c.fixture)});
  EXPECT_EQ(toFiles.exitCode, 0);
  EXPECT_EQ(toFiles.out, "");
  EXPECT_EQ(toFiles.err, "");
  EXPECT_EQ(ReadBytes(txt), c.txt);
  EXPECT_EQ(ReadBytes(csv), c.csv);
}

INSTANTIATE_TEST_SUITE_P(
    CodePages, OutputBytesTest,
    testing::Values(BytesCase{"1251", "cyrillic_point_id_cp1251.idx", Txt1251, Csv1251},
                    BytesCase{"65001", "cyrillic_point_id_utf8.idx", TxtUtf8, CsvUtf8}));

struct EncodingCase {
  testing_support::TEncodedSurvey survey;
  const char* codePage;
};

class InputEncodingTest : public ConverterProgramTest,
                          public testing::WithParamInterface<EncodingCase> {};

// A Unicode file gives its IDs whatever the code page, and the TXT file is written in the code
// page; a Windows-1251 file is read in the code page, as before.
TEST_P(InputEncodingTest, EveryEncodingGivesTheSameListInTheCodePage) {
  const EncodingCase& c = GetParam();
  const TProgramRun run =
      Run({std::string("--codepage=") + c.codePage, Place("survey.idx", c.survey.bytes)});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            testing_support::EncodedSurveyTxt(c.survey, std::string(c.codePage) == "65001"));
}

std::vector<EncodingCase> EncodingCases() {
  std::vector<EncodingCase> cases;
  for (const testing_support::TEncodedSurvey& survey : testing_support::EncodedSurveys()) {
    cases.push_back({survey, "1251"});
    cases.push_back({survey, "65001"});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Surveys, InputEncodingTest, testing::ValuesIn(EncodingCases()),
                         [](const testing::TestParamInfo<EncodingCase>& info) {
                           return std::string(info.param.survey.name) + "_" + info.param.codePage;
                         });

// A Cyrillic ID keeps 8 letters, so «Реп.12» and «Реп.13» stay two points, and in Windows-1251
// it fills the same 8-byte column as a Latin one.
TEST_F(ConverterProgramTest, CyrillicIdsKeepEightLettersInTheEightByteColumn) {
  const TProgramRun run = Run({"--codepage=1251", Fixture(testing_support::CyrillicIdsFixture)});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, Utf8ToAnsi(testing_support::CyrillicIdsTxt, CodePage1251));
}

TEST_F(ConverterProgramTest, ClassesChooseTheRows) {
  const std::string input = Fixture("cyrillic_point_id_utf8.idx");
  EXPECT_EQ(Run({"--codepage=65001", input}).out,
            "1\r\n     \xD0\xA0\xD0\xBF"
            "1 2000.250 1000.500 100.125\r\n");
  EXPECT_EQ(Run({"--codepage=65001", "--classes", "fix", input}).out,
            "1\r\n      F1 2500.000 1500.000 150.000\r\n");
}

struct MessagesCase {
  std::string name;
  std::vector<std::string> args;
  std::string err;
  int exitCode;
};

class StandardErrorTest : public ConverterProgramTest,
                          public testing::WithParamInterface<MessagesCase> {};

TEST_P(StandardErrorTest, ShowsTheWindowsMessagesInItsOrder) {
  const TProgramRun run = Run(GetParam().args);
  EXPECT_EQ(run.err, GetParam().err);
  EXPECT_EQ(run.exitCode, GetParam().exitCode);
  if (run.exitCode != 0) {
    EXPECT_EQ(run.out, "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, StandardErrorTest,
    testing::Values(
        MessagesCase{"NoData",
                     {Fixture("only_fix_rows.idx")},
                     NoDataMessage + EngineReport("only_fix_rows.idx") + "\n",
                     1},
        MessagesCase{"NoDataWithReport",
                     {"--report", Fixture("only_fix_rows.idx")},
                     NoDataMessage + EngineReport("only_fix_rows.idx") + "\n" +
                         EngineReport("only_fix_rows.idx") + "\n",
                     1},
        MessagesCase{"NoTable",
                     {Fixture("no_database_row.idx")},
                     "В файле не найдена строка \"DATABASE\" — обработка невозможна.\n" +
                         NoDataMessage + EngineReport("no_database_row.idx") + "\n",
                     1},
        MessagesCase{"DataWithReport",
                     {"--codepage=65001", "--report", Fixture("cyrillic_point_id_utf8.idx")},
                     EngineReport("cyrillic_point_id_utf8.idx", CodePageUtf8) + "\n",
                     0}),
    [](const testing::TestParamInfo<MessagesCase>& info) { return info.param.name; });

TEST_F(ConverterProgramTest, InputThatCannotBeOpenedIsReportedWithItsReason) {
  const std::string missing = Work("missing.idx");
  const TProgramRun run = Run({missing});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.out, "");
  const std::string prefix = "Не удалось открыть файл: Unable to open file \"" + missing + "\": ";
  EXPECT_EQ(run.err.substr(0, prefix.size()), prefix);
  EXPECT_GT(run.err.size(), prefix.size() + 1);
  EXPECT_EQ(CountOf(run.err, "\n"), 1u);
  EXPECT_EQ(run.err.back(), '\n');
}

#ifndef _WIN32

// The system's reason in the user's language, as the window gives it; the message around it
// stays as it is.
TEST_F(ConverterProgramTest, ReasonOfAFailureIsInTheUsersLanguage) {
  const locale_t russian = ::newlocale(LC_MESSAGES_MASK, "ru_RU.UTF-8", locale_t{});
  if (!russian) GTEST_SKIP() << "ru_RU.UTF-8 is not installed";
  ::freelocale(russian);
  const std::string missing = Work("missing.idx");
  TProgramRun run;
  {
    const testing_support::TLocaleVariables russianUser({{"LANG", "ru_RU.UTF-8"}});
    run = Run({missing});
  }
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err, "Не удалось открыть файл: Unable to open file \"" + missing +
                         "\": Нет такого файла или каталога\n");
}

#endif

TEST_F(ConverterProgramTest, RowCapMessageComesWithTheFirstTenThousandRows) {
  const TProgramRun run = Run({Place("many.idx", IdxWithRows(10001))});
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_EQ(run.err, std::string(CapMessage) + "\n");
  EXPECT_EQ(run.out.substr(0, 7), "10000\r\n");
  EXPECT_EQ(CountOf(run.out, "\r\n"), 10001u);
}

// Rows with point IDs that the cut to 8 characters makes equal, after `before` other rows.
std::string IdxWithCutIds(int before, std::initializer_list<const char*> ids) {
  std::string text = IdxWithRows(before);
  text.resize(text.size() - std::string("THEMINFO\r\n").size());
  for (const char* id : ids)
    text += std::string("0, ") + id + ", 1, 2, 3, X, MEAS;\r\n";
  return Utf8ToAnsi(text, CodePage1251);
}

const std::string MergedMessage =
    "Внимание: после обрезки номеров точек до 8 знаков совпали номера у 3 строк данных.";

// The merged-ID message follows the row-cap message, and changes neither outputs nor status.
TEST_F(ConverterProgramTest, MergedIdsAreToldAfterTheRowCapMessage) {
  const std::string ids = IdxWithCutIds(2, {"Точка12345", "Точка12346", "Точка123"});
  const TProgramRun told = Run({"--codepage=1251", Place("ids.idx", ids)});
  EXPECT_EQ(told.exitCode, 0);
  EXPECT_EQ(told.err, MergedMessage + "\n");
  EXPECT_EQ(CountOf(told.out, "Точка123"), 0u) << "the TXT list stays in Windows-1251";
  EXPECT_EQ(CountOf(told.out, Utf8ToAnsi("Точка123 2.000", CodePage1251)), 3u);

  const TProgramRun cut =
      Run({"--codepage=1251", Place("cut.idx", IdxWithCutIds(9997, {"Точка12345", "Точка12346",
                                                                    "Точка123", "Точка999"}))});
  EXPECT_EQ(cut.exitCode, 3);
  EXPECT_EQ(cut.err, std::string(CapMessage) + "\n" + MergedMessage + "\n");
}

TEST_F(ConverterProgramTest, IdsEqualInTheFileAlreadyAreNotTold) {
  const TProgramRun run = Run(
      {"--codepage=1251", Place("ids.idx", IdxWithCutIds(2, {"Реп.12", "Реп.12", "Точка12345"}))});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
}

struct ExitCase {
  std::vector<std::string> inputs;  // good, nodata, capped or missing, each a file of that name
  int exitCode;
};

class ExitStatusTest : public ConverterProgramTest, public testing::WithParamInterface<ExitCase> {};

TEST_P(ExitStatusTest, IsTheWorstOfAllInputsAndEveryInputIsConverted) {
  PlaceFixture("good.idx", "cyrillic_point_id_cp1251.idx");
  PlaceFixture("nodata.idx", "only_fix_rows.idx");
  Place("capped.idx", IdxWithRows(MaxDataRows + 1));
  std::vector<std::string> args = {"--codepage=1251", "-o", Work("out")};
  for (const std::string& input : GetParam().inputs)
    args.push_back(Work(input + ".idx"));
  fs::create_directories(PathOf(Work("out")));

  EXPECT_EQ(Run(args).exitCode, GetParam().exitCode);
  const bool hasGood = std::count(GetParam().inputs.begin(), GetParam().inputs.end(), "good");
  EXPECT_EQ(fs::exists(PathOf(Work("out/good.txt"))), hasGood);
  EXPECT_EQ(fs::exists(PathOf(Work("out/good.csv"))), hasGood);
  const bool hasCapped = std::count(GetParam().inputs.begin(), GetParam().inputs.end(), "capped");
  EXPECT_EQ(fs::exists(PathOf(Work("out/capped.txt"))), hasCapped) << "a cut batch is written";
  EXPECT_FALSE(fs::exists(PathOf(Work("out/nodata.txt"))));
  EXPECT_FALSE(fs::exists(PathOf(Work("out/nodata.csv"))));
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ExitStatusTest,
    testing::Values(ExitCase{{"good"}, 0}, ExitCase{{"nodata"}, 1}, ExitCase{{"good", "nodata"}, 1},
                    ExitCase{{"nodata", "good"}, 1}, ExitCase{{"missing", "good"}, 2},
                    ExitCase{{"nodata", "missing"}, 2}, ExitCase{{"good", "missing", "nodata"}, 2},
                    // The row cap is worse than no data, better than failure.
                    ExitCase{{"capped"}, 3}, ExitCase{{"good", "capped"}, 3},
                    ExitCase{{"capped", "nodata"}, 3}, ExitCase{{"nodata", "capped", "good"}, 3},
                    ExitCase{{"capped", "missing"}, 2}, ExitCase{{"missing", "capped"}, 2}));

TEST_F(ConverterProgramTest, SeveralInputsHeadTheirMessagesWithTheirPath) {
  const std::string good = PlaceFixture("good.idx", "cyrillic_point_id_cp1251.idx");
  const std::string nodata = PlaceFixture("nodata.idx", "only_fix_rows.idx");
  const std::string missing = Work("missing.idx");
  fs::create_directories(PathOf(Work("out")));
  const TProgramRun run = Run({"-o", Work("out"), good, missing, nodata});

  const std::string opening = missing + ":\nНе удалось открыть файл: Unable to open file \"";
  EXPECT_EQ(run.err.substr(0, opening.size()), opening);
  const std::string noDataPart =
      "\n" + nodata + ":\n" + NoDataMessage + EngineReport("only_fix_rows.idx") + "\n";
  ASSERT_GE(run.err.size(), noDataPart.size());
  EXPECT_EQ(run.err.substr(run.err.size() - noDataPart.size()), noDataPart);
  EXPECT_EQ(CountOf(run.err, good), 0u) << "an input without messages gets no heading";
}

TEST_F(ConverterProgramTest, OutputDirUsesTheNameTheSaveDialogProposes) {
  const std::string input = PlaceFixture("in/survey.old.idx", "cyrillic_point_id_cp1251.idx");
  fs::create_directories(PathOf(Work("out")));
  const TProgramRun run = Run({"--classes=meas,fix", "--codepage=1251", "--decimal-separator=,",
                               "--output-dir", Work("out"), input});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(ReadBytes(Work("out/survey.old.txt")), Txt1251);
  EXPECT_EQ(ReadBytes(Work("out/survey.old.csv")), Csv1251);
}

TEST_F(ConverterProgramTest, SecondInputOfTheSameNameDoesNotOverwriteTheFirst) {
  const std::string first = PlaceFixture("a/survey.idx", "cyrillic_point_id_cp1251.idx");
  const std::string second = Place("b/survey.idx", IdxWithRows(3));
  fs::create_directories(PathOf(Work("out")));
  const TProgramRun run = Run({"--classes=meas,fix", "--codepage=1251", "--decimal-separator=,",
                               "-o", Work("out"), first, second});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err.substr(0, second.size() + 2), second + ":\n");
  EXPECT_NE(run.err.find(Work("out/survey.txt")), std::string::npos) << run.err;
  EXPECT_EQ(CountOf(run.err, "\n"), 2u) << run.err;
  EXPECT_EQ(ReadBytes(Work("out/survey.txt")), Txt1251);
  EXPECT_EQ(ReadBytes(Work("out/survey.csv")), Csv1251);
}

TEST_F(ConverterProgramTest, OutputOverAnInputIsRefusedAndTheInputKept) {
  const struct {
    std::vector<std::string> options;  // paths under the case's own folder
    std::vector<std::string> inputs;
  } cases[] = {
      {{"-o", "."}, {"survey.txt"}},
      {{"--csv", "survey.idx"}, {"survey.idx"}},
      {{"--txt", "out.txt", "--csv", "survey.dat"}, {"survey.dat"}},
      // The first INPUT's TXT file would replace the second INPUT before it is read.
      {{"-o", "."}, {"a.idx", "a.txt"}},
  };
  const std::string idx = IdxWithRows(2);
  int caseNumber = 0;
  for (const auto& c : cases) {
    const std::string folder = "case" + std::to_string(++caseNumber) + "/";
    std::vector<std::string> args = c.options;
    args[1] = Work(folder + args[1]);
    if (args.size() > 2) args[3] = Work(folder + args[3]);
    for (const std::string& input : c.inputs)
      args.push_back(Place(folder + input, idx));
    const TProgramRun run = Run(args);
    EXPECT_EQ(run.exitCode, 2) << folder;
    EXPECT_NE(run.err.find("is one of the INPUT files"), std::string::npos) << run.err;
    for (const std::string& input : c.inputs)
      EXPECT_EQ(ReadBytes(Work(folder + input)), idx) << folder << input;
    EXPECT_EQ(std::distance(fs::directory_iterator(PathOf(Work(folder))), fs::directory_iterator()),
              static_cast<std::ptrdiff_t>(c.inputs.size()))
        << folder << ": nothing else is written for an INPUT whose output is refused";
  }
}

TEST_F(ConverterProgramTest, OutputsThatAreOneFileAreRefusedBeforeAnythingIsWritten) {
  const std::string input = Place("survey.idx", IdxWithRows(2));
  fs::create_directories(PathOf(Work("data")));
  struct Case {
    const char* existing;  // written before the run, or null
    const char* txt;       // under the test's folder
    const char* csv;
  };
  std::vector<Case> cases = {{nullptr, "data/x.txt", "data/./x.txt"},
                             {"data/x.txt", "data/x.txt", "data/../data/x.txt"}};
#ifdef _WIN32
  // Windows ignores case and drops trailing dots and spaces, also of a file not yet made.
  cases.push_back({"data/x.txt", "data/x.txt", "data/X.TXT"});
  cases.push_back({nullptr, "data/Итог.txt", "data/итог.TXT"});
  cases.push_back({nullptr, "data/Итог.txt", "data/Итог.txt."});
  cases.push_back({nullptr, "data/Итог.txt", "data/Итог.txt "});
#else
  fs::create_symlink("x.txt", PathOf(Work("data/link.txt")));
  cases.push_back({"data/x.txt", "data/link.txt", "data/x.txt"});
#endif
  for (const auto& c : cases) {
    if (c.existing) Place(c.existing, "old\r\n");
    const TProgramRun run = Run({"--txt", Work(c.txt), "--csv", Work(c.csv), input});
    EXPECT_EQ(run.exitCode, 2) << c.csv;
    EXPECT_EQ(run.err, "Not written: \"" + Work(c.txt) + "\" and \"" + Work(c.csv) +
                           "\" name the same file.\n");
    if (c.existing)
      EXPECT_EQ(ReadBytes(Work(c.existing)), "old\r\n");
    else
      EXPECT_FALSE(fs::exists(PathOf(Work(c.txt)))) << c.txt;
  }
}

struct UnwritableCase {
  const char* option;
  const char* target;    // under the test's folder
  const char* reported;  // the first file reported
  std::size_t failures;  // one line each
};

class UnwritableTargetTest : public ConverterProgramTest,
                             public testing::WithParamInterface<UnwritableCase> {};

TEST_P(UnwritableTargetTest, IsReportedWithItsPathAndReason) {
  fs::create_directories(PathOf(Work("folder")));
  const UnwritableCase& c = GetParam();
  const TProgramRun run = Run({c.option, Work(c.target), Fixture("cyrillic_point_id_cp1251.idx")});
  EXPECT_EQ(run.exitCode, 2);
  const std::string prefix = "Unable to create file \"" + Work(c.reported) + "\": ";
  EXPECT_EQ(run.err.substr(0, prefix.size()), prefix) << run.err;
  EXPECT_GT(run.err.size(), prefix.size() + 1);
  EXPECT_EQ(CountOf(run.err, "\n"), c.failures) << run.err;
  EXPECT_TRUE(fs::is_directory(PathOf(Work("folder"))));
}

INSTANTIATE_TEST_SUITE_P(Targets, UnwritableTargetTest,
                         testing::Values(UnwritableCase{"--txt", "missing/out.txt",
                                                        "missing/out.txt", 1},
                                         UnwritableCase{"--csv", "folder", "folder", 1}));

TEST_F(ConverterProgramTest, OutputDirIsMadeWithTheFoldersAboveIt) {
  const std::string first = PlaceFixture("in/first.idx", "cyrillic_point_id_cp1251.idx");
  const std::string second = PlaceFixture("in/second.idx", "cyrillic_point_id_cp1251.idx");
  // As the manual's example writes it, with a separator at the end.
  const TProgramRun run = Run({"--classes=meas,fix", "--codepage=1251", "--decimal-separator=,",
                               "-o", Work("out/2024/"), first, second});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  for (const char* name : {"first", "second"}) {
    EXPECT_EQ(ReadBytes(Work(std::string("out/2024/") + name + ".txt")), Txt1251) << name;
    EXPECT_EQ(ReadBytes(Work(std::string("out/2024/") + name + ".csv")), Csv1251) << name;
  }
}

// A folder that cannot be made is reported once for the call, as a folder, with the system's
// reason, and a file in its place is left as it was.
TEST_F(ConverterProgramTest, OutputDirThatCannotBeMadeIsReportedOnce) {
  const std::string input = Fixture("cyrillic_point_id_cp1251.idx");
  const std::string file = Place("taken", "a file, not a folder\r\n");
  struct Case {
    std::string dir;
    const char* posixReason;
  };
  std::vector<Case> cases = {{file, "File exists"}, {Work("taken/out"), "Not a directory"}};
#ifndef _WIN32
  fs::create_symlink("nowhere", PathOf(Work("dangling")));
  cases.push_back({Work("dangling"), "File exists"});
#endif
  for (const Case& c : cases) {
    const TProgramRun run = Run({"-o", c.dir, input, input});
    EXPECT_EQ(run.exitCode, 2) << c.dir;
    const std::string head = "Unable to create folder \"" + c.dir + "\": ";
#ifdef _WIN32
    EXPECT_EQ(run.err.substr(0, head.size()), head);
    EXPECT_GT(run.err.size(), head.size() + 1);
#else
    EXPECT_EQ(run.err, head + c.posixReason + "\n");
#endif
    EXPECT_EQ(CountOf(run.err, "\n"), 1u) << run.err;
    EXPECT_EQ(ReadBytes(file), "a file, not a folder\r\n");
  }
}

#ifndef _WIN32
// A path deeper than the system takes is refused at once, before any folder of it is made.
TEST_F(ConverterProgramTest, OutputDirTooLongForTheSystemIsRefusedBeforeAnythingIsMade) {
  std::string deep = Work("c");
  for (int i = 0; i < 35000; ++i)
    deep += "/c";
  const TProgramRun run = Run({"-o", deep, Fixture("cyrillic_point_id_cp1251.idx")});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err, "Unable to create folder \"" + deep + "\": File name too long\n");
  EXPECT_FALSE(fs::exists(PathOf(Work("c"))));
}

// Standard output redirected into an INPUT (">> survey.idx") would append the list to the
// user's data. (On Windows the share mode of the redirection keeps the INPUT from being read.)
TEST_F(ConverterProgramTest, StandardOutputIntoAnInputIsRefused) {
  const std::string idx = IdxWithRows(2);
  const std::string input = Place("survey.idx", idx);
  TRunConditions intoInput;
  intoInput.stdoutPath = PathOf(input);
  intoInput.appendToStdout = true;
  const TProgramRun run = Run({input}, intoInput);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err, "Not written: standard output is one of the INPUT files.\n");
  EXPECT_EQ(ReadBytes(input), idx);
}
#endif

#ifdef _WIN32
// A device's name would write to a serial port, or wait on one for an input.
TEST_F(ConverterProgramTest, DeviceNamesAreRefusedAsInputsAndOutputs) {
  const std::string input = Place("survey.idx", IdxWithRows(2));
  const std::string output = Work("aux.txt");
  const TProgramRun write = Run({"--txt", output, input});
  EXPECT_EQ(write.exitCode, 2);
  EXPECT_EQ(write.err, "Unable to create file \"" + output +
                           "\": The name is reserved for a device on Windows\n");
  const std::string device = Work("Com1.idx");
  const TProgramRun read = Run({device});
  EXPECT_EQ(read.exitCode, 2);
  EXPECT_EQ(read.err, "Не удалось открыть файл: Unable to open file \"" + device +
                          "\": The name is reserved for a device on Windows\n");
}
#endif

#ifdef _WIN32
// cmd.exe passes patterns on as they are: the converter expands them in the last part of each
// INPUT, files only, in name order; one that matches nothing stays as it was written.
TEST_F(ConverterProgramTest, PatternsInTheLastPartOfAnInputAreExpanded) {
  for (const char* name : {"b.idx", "A.idx", "ab.idx"})
    PlaceFixture(std::string("in/") + name, "only_fix_rows.idx");
  PlaceFixture("in/good.IDX", "cyrillic_point_id_cp1251.idx");
  PlaceFixture("in/other.txt", "cyrillic_point_id_cp1251.idx");
  fs::create_directories(PathOf(Work("in/folder.idx")));

  const TProgramRun run = Run({"--codepage=1251", "-o", Work("out"), Work("in/*.idx"),
                               Work("in/?.idx"), Work("in*/*.idx"), Work("in/none*.idx")});
  EXPECT_EQ(run.exitCode, 2);
  // Each INPUT with a message is headed by its path, in the order in which they were converted:
  // the files without data in name order, then the names that matched nothing.
  std::vector<std::string> headings;
  std::size_t start = 0;
  for (std::size_t end; (end = run.err.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = run.err.substr(start, end - start);
    if (line.starts_with(Work("")) && line.ends_with(":"))
      headings.push_back(line.substr(0, line.size() - 1));
  }
  EXPECT_EQ(headings, (std::vector<std::string>{
                          Work("in/A.idx"), Work("in/ab.idx"), Work("in/b.idx"), Work("in/A.idx"),
                          Work("in/b.idx"), Work("in*/*.idx"), Work("in/none*.idx")}))
      << run.err;
  // A pattern in a folder's name is not expanded, and one that matches nothing is a file name.
  EXPECT_NE(run.err.find("Unable to open file \"" + Work("in*/*.idx") + "\""), std::string::npos);
  EXPECT_NE(run.err.find("Unable to open file \"" + Work("in/none*.idx") + "\""),
            std::string::npos);
  EXPECT_TRUE(fs::exists(PathOf(Work("out/good.txt"))));
  EXPECT_FALSE(fs::exists(PathOf(Work("out/other.txt"))));
}
#endif

TEST_F(ConverterProgramTest, HelpAndVersionGoToStandardOutput) {
  const TProgramRun version = Run({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, "trevalo-convert " TREVALO_VERSION "\n");
  const TProgramRun help = Run({"-h"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.out.rfind("Usage: trevalo-convert [OPTIONS] INPUT...\n", 0), 0u);
  EXPECT_EQ(help.err, "");
}

TEST_F(ConverterProgramTest, UsageErrorIsOneSentenceAndAPointerToHelp) {
  const TProgramRun run = Run({"--classes", "all", "survey.idx"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.out, "");
  const std::string hint = ".\nTry 'trevalo-convert --help'.\n";
  ASSERT_GT(run.err.size(), hint.size());
  EXPECT_EQ(run.err.substr(run.err.size() - hint.size()), hint);
  EXPECT_EQ(CountOf(run.err, "\n"), 2u);
}

#ifndef _WIN32

TEST_F(ConverterProgramTest, WriteFailingPartWayKeepsTheOldFile) {
  const std::string input = Place("big.idx", IdxWithRows(300));
  const std::string target = Place("target/out.txt", "old content\r\n");
  TRunConditions limited;
  limited.fileSizeLimit = 4096;
  const TProgramRun run = Run({"--txt", target, input}, limited);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err, "Stream write error\n");
  EXPECT_EQ(ReadBytes(target), "old content\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(PathOf(Work("target"))), fs::directory_iterator()),
            1)
      << "no partial file is left beside the target";
}

TEST_F(ConverterProgramTest, HelpOrVersionIntoAFullDeviceIsAWriteError) {
  TRunConditions full;
  full.stdoutPath = "/dev/full";
  for (const char* option : {"--help", "--version"}) {
    const TProgramRun run = Run({option}, full);
    EXPECT_EQ(run.exitCode, 2) << option;
    EXPECT_EQ(run.err, "Stream write error\n") << option;
  }
}

// The folder refuses nobody a new file, so the target nobody may write is saved in place.
TEST_F(ConverterProgramTest, InPlaceSaveBeyondAFileSizeLimitKeepsTheOldFile) {
  if (::geteuid() != 0) GTEST_SKIP() << "running the converter as nobody needs root";
  const std::string input = Place("big.idx", IdxWithRows(300));
  const std::string target = Place("closed/t.txt", "old content\r\n");
  ASSERT_EQ(::chmod(target.c_str(), 0666), 0);
  TRunConditions limited;
  limited.fileSizeLimit = 4096;
  const TProgramRun run = RunProgram("/usr/bin/setpriv",
                                     {"--reuid=nobody", "--regid=nogroup", "--clear-groups",
                                      TREVALO_CONVERT_PROGRAM, "--txt", target, input},
                                     root_.path() / "capture", limited);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err, "Stream write error\n");
  EXPECT_EQ(ReadBytes(target), "old content\r\n");
}

// vfat ignores the case of names, as Windows does, but the converter cannot know that before
// writing: the CSV file, which turns out to be the TXT file just written, must not replace it.
TEST_F(ConverterProgramTest, OutputThatTurnsOutToBeTheOtherOutputIsNotReplaced) {
  const testing_support::TLoopMount vfat(root_.path(), "mkfs.vfat", "vfat");
  if (vfat.skipReason) GTEST_SKIP() << *vfat.skipReason;
  const std::string input = Place("survey.idx", IdxWithRows(2));
  const std::string txt = Utf8Of(vfat.path() / PathOf("Итог.txt"));
  const std::string csv = Utf8Of(vfat.path() / PathOf("итог.TXT"));
  const TProgramRun run = Run({"--txt", txt, "--csv", csv, input});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err, "Not written: \"" + txt + "\" and \"" + csv + "\" name the same file.\n");
  EXPECT_EQ(ReadBytes(txt).substr(0, 3), "2\r\n") << "the TXT file stays";
}

// A link to a file not yet made names nothing when the outputs are compared before writing;
// once the TXT file is written, the CSV path leads to it and must not replace it.
TEST_F(ConverterProgramTest, OutputLeadingToAnOutputWrittenMeanwhileIsNotReplaced) {
  const std::string input = Place("survey.idx", IdxWithRows(2));
  fs::create_directories(PathOf(Work("data")));
  fs::create_symlink("x.txt", PathOf(Work("data/later.csv")));
  const TProgramRun run =
      Run({"--txt", Work("data/x.txt"), "--csv", Work("data/later.csv"), input});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err, "Not written: \"" + Work("data/x.txt") + "\" and \"" + Work("data/later.csv") +
                         "\" name the same file.\n");
  EXPECT_EQ(ReadBytes(Work("data/x.txt")).substr(0, 3), "2\r\n") << "the TXT file stays";
}

// Runs the converter with standard output on a pseudo-terminal that passes bytes unchanged (raw
// mode, so LF is not made CR LF) in the environment's locale plus `environment`; what the
// terminal got, or nothing when the run failed.
std::optional<std::string> RunOnTerminal(
    const std::vector<std::string>& args,
    const std::vector<std::pair<const char*, std::string>>& environment) {
  int terminal = -1;
  int program = -1;
  if (::openpty(&terminal, &program, nullptr, nullptr, nullptr) != 0) return std::nullopt;
  termios raw{};
  ::tcgetattr(program, &raw);
  ::cfmakeraw(&raw);
  ::tcsetattr(program, TCSANOW, &raw);
  std::vector<char*> argv{const_cast<char*>(TREVALO_CONVERT_PROGRAM)};
  for (const std::string& arg : args)
    argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG", "LOCPATH"})
      ::unsetenv(name);
    for (const auto& [name, value] : environment)
      ::setenv(name, value.c_str(), 1);
    ::dup2(program, STDOUT_FILENO);
    ::close(terminal);
    ::close(program);
    ::execv(TREVALO_CONVERT_PROGRAM, argv.data());
    ::_exit(127);
  }
  ::close(program);
  std::string shown;
  char buffer[4096];
  // The terminal reports EIO once the program, its last user, has closed it.
  for (ssize_t got; (got = ::read(terminal, buffer, sizeof buffer)) > 0;)
    shown.append(buffer, static_cast<std::size_t>(got));
  ::close(terminal);
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0)
    return std::nullopt;
  return shown;
}

// On a terminal the TXT list is text in the terminal's character set, whatever the list's code
// page; redirected it stays the file's bytes (OutputBytesTest).
TEST_F(ConverterProgramTest, TerminalShowsTheListAsTextInItsCharacterSet) {
  const std::string cp1251 = Fixture(testing_support::CyrillicIdsFixture);
  const std::string utf8 = Place("ids_utf8.idx", AnsiToUtf8(ReadBytes(cp1251), CodePage1251));
  // KOI8-R made into a locale of the test's own, where the system has none.
  const std::string locales = Work("locales");
  fs::create_directories(PathOf(locales));
  const std::string koi8 = locales + "/ru_RU.KOI8-R";
  const bool haveKoi8 =
      std::system(("localedef -c -i ru_RU -f KOI8-R " + koi8 + " 2>/dev/null").c_str()) == 0;
  // «угол№7» has a sign that KOI8-R lacks.
  const std::string inKoi8 =
      "6\r\n  \xF2\xC5\xD0.12 200.250 100.500 10.000\r\n  \xF2\xC5\xD0.13 201.250 101.500 "
      "11.000\r\n"
      "     \xF0\xFA"
      "1 202.000 102.000 12.000\r\n\xF4\xCF\xDE\xCB\xC1"
      "123 203.000 103.000 13.000\r\n  \xD5\xC7\xCF\xCC?7 204.000 104.000 14.000\r\n"
      "      P1 205.000 105.000 15.000\r\n";
  const struct {
    const char* codePage;
    std::string input;
    std::vector<std::pair<const char*, std::string>> environment;
    std::string shown;
  } cases[] = {
      {"1251", cp1251, {{"LC_ALL", "C.UTF-8"}}, testing_support::CyrillicIdsTxt},
      {"65001", utf8, {{"LANG", "C.UTF-8"}}, testing_support::CyrillicIdsTxt},
      // The C locale names no character set: most terminals are UTF-8 then.
      {"1251", cp1251, {{"LC_ALL", "C"}}, testing_support::CyrillicIdsTxt},
      // glibc's newlocale never frees the list it splits LOCPATH into: not this program's leak.
      {"1251",
       cp1251,
       {{"ASAN_OPTIONS", "detect_leaks=0"}, {"LOCPATH", locales}, {"LC_CTYPE", "ru_RU.KOI8-R"}},
       inKoi8},
  };
  for (const auto& c : cases) {
    if (c.shown == inKoi8 && !haveKoi8) {
      ADD_FAILURE() << "localedef could not make a KOI8-R locale";
      continue;
    }
    EXPECT_EQ(RunOnTerminal({"--codepage", c.codePage, c.input}, c.environment), c.shown)
        << c.codePage << " " << c.environment.back().second;
  }
}

TEST_F(ConverterProgramTest, FullStandardOutputIsAWriteError) {
  TRunConditions full;
  full.stdoutPath = "/dev/full";
  const TProgramRun run = Run({Fixture("cyrillic_point_id_cp1251.idx")}, full);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err, "Stream write error\n");
}

#endif

}  // namespace
}  // namespace trevalo
