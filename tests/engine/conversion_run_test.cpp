/*
 * Runs RunFileConversion on in-memory text and checks the order of its callbacks through a
 * journal, along with the returned outcome. A run that loads goes through working, idle, loaded,
 * working, idle, parsed, then a message if there is one, and ends with data or no data. A loader
 * that throws ends the run at open failed, while an exception from a callback reaches the caller.
 */
#include "engine/conversion_run.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace trevalo {
namespace {

using Journal = std::vector<std::string>;

// Records every step as one line of a journal, and keeps what the steps are handed.
class TRecordingSteps final : public TConversionSteps {
 public:
  Journal journal;
  // Weak, so that a test can see after the run whether anyone still owns the lines without keeping
  // them alive itself.
  std::weak_ptr<const TLoadedLines> loaded;
  TParseResult parsed;
  bool keepLines = false;
  bool throwOnLoaded = false;

  void Working(bool working) override { journal.push_back(working ? "working" : "idle"); }
  void OpenFailed(const std::string& message) override {
    journal.push_back("open failed: " + message);
  }
  void Loaded(const std::shared_ptr<const TLoadedLines>& lines) override {
    journal.push_back("loaded " + std::to_string(lines->size()) + " lines");
    // Stored before the optional throw, so the release of the lines can be checked after a failing
    // step too.
    loaded = lines;
    if (keepLines) kept_ = lines;
    if (throwOnLoaded) throw std::runtime_error("view failed");
  }
  void Parsed(TParseResult result) override {
    journal.push_back("parsed " + std::to_string(result.txtLines.size()) + " TXT lines, " +
                      std::to_string(result.messages.size()) + " messages");
    parsed = std::move(result);
  }
  void Message(const std::string& message) override { journal.push_back("message: " + message); }
  void NoData(const std::string& message) override { journal.push_back("no data: " + message); }
  void Data() override { journal.push_back("data"); }

 private:
  std::shared_ptr<const TLoadedLines> kept_;
};

// The lambda holds its own copy of the text, so the loader stays valid after the argument is gone;
// each call builds fresh lines.
TLinesLoader LoaderOf(std::string text) {
  return [text] { return std::make_unique<const TLoadedLines>(text); };
}

TRunOutcome RunMeasOnly(const TLinesLoader& load, TRecordingSteps& steps) {
  return RunFileConversion(load, TClassSelection{.meas = true, .fix = false}, TRegionalSettings{},
                           steps);
}

const std::string Table =
    "DATABASE\r\n"
    "PointID,East,North,Elevation,Class\r\n"
    "P1,700.5,300.125,12.25,MEAS\r\n"
    "F1,1,2,3,FIX\r\n";

TEST(ConversionRunTest, FailedReadingIsReportedAfterTheWorkAndEndsTheRun) {
  TRecordingSteps steps;
  const TRunOutcome outcome = RunMeasOnly(
      []() -> std::unique_ptr<const TLoadedLines> {
        throw std::runtime_error("Unable to open file \"a.idx\": denied");
      },
      steps);
  EXPECT_EQ(outcome, TRunOutcome::OpenFailed);
  // The idle step comes even though loading threw, and the exception's text is appended to a fixed
  // prefix.
  EXPECT_EQ(
      steps.journal,
      (Journal{"working", "idle",
               "open failed: Не удалось открыть файл: Unable to open file \"a.idx\": denied"}));
}

TEST(ConversionRunTest, DataComesAfterTheListsAndTheLinesAreHandedOverBeforeTheParse) {
  TRecordingSteps steps;
  EXPECT_EQ(RunMeasOnly(LoaderOf(Table), steps), TRunOutcome::Data);
  EXPECT_EQ(steps.journal, (Journal{"working", "idle", "loaded 4 lines", "working", "idle",
                                    "parsed 2 TXT lines, 0 messages", "data"}));
  // The leading "1" is a line of its own, so one accepted row makes 2 TXT lines. P1 is read as
  // east 700.5, north 300.125 and written north first with three decimals; F1 is dropped because
  // FIX is not chosen.
  EXPECT_EQ(steps.parsed.txtLines, (std::vector<std::string>{"1", "P1 300.125 700.500 12.250"}));
  EXPECT_EQ(steps.parsed.csvLines, (std::vector<std::string>{"1", "P1;300.125;700.500;12.250"}));
  EXPECT_FALSE(steps.parsed.report.empty());
}

TEST(ConversionRunTest, TableNotFoundGivesItsMessageThenNoDataWithTheSameReport) {
  TRecordingSteps steps;
  EXPECT_EQ(RunMeasOnly(LoaderOf("HEADER\r\nPOINTS(PointID, East)\r\nA1, 1\r\n"), steps),
            TRunOutcome::NoData);
  const std::string report = "Всего строк в файле: 3. Строка \"DATABASE\" не найдена.";
  EXPECT_EQ(steps.journal,
            (Journal{"working", "idle", "loaded 3 lines", "working", "idle",
                     "parsed 0 TXT lines, 0 messages",
                     "message: В файле не найдена строка \"DATABASE\" — обработка невозможна.",
                     "no data: Подходящих строк в файле не найдено.\r\n\r\n" + report}));
  EXPECT_EQ(steps.parsed.report, report);
}

TEST(ConversionRunTest, RowsOfNoChosenClassGiveNoDataWithoutAParseMessage) {
  TRecordingSteps steps;
  EXPECT_EQ(RunFileConversion(LoaderOf(Table), TClassSelection{.meas = false, .fix = false},
                              TRegionalSettings{}, steps),
            TRunOutcome::NoData);
  ASSERT_EQ(steps.journal.size(), 7u);
  // The table was found, so the leading "1" is written even without rows: NoData goes with 1 TXT
  // line here, but with 0 when the table is missing.
  EXPECT_EQ(steps.journal[5], "parsed 1 TXT lines, 0 messages");
  EXPECT_TRUE(steps.journal[6].starts_with("no data: Подходящих строк в файле не найдено.\r\n\r\n" +
                                           steps.parsed.report))
      << steps.journal[6];
}

TEST(ConversionRunTest, RowCapMessageComesBeforeTheOutcomeData) {
  std::string text = "DATABASE\r\nPointID,East,North,Elevation,Class\r\n";
  // The inclusive bound writes one row more than MaxDataRows, enough to bring the message; the
  // 10001 TXT lines are the leading "1" plus 10000 rows.
  for (int i = 0; i <= MaxDataRows; ++i)
    text += "P" + std::to_string(i) + ",1,2,3,MEAS\r\n";
  TRecordingSteps steps;
  EXPECT_EQ(RunMeasOnly(LoaderOf(text), steps), TRunOutcome::Data);
  ASSERT_EQ(steps.journal.size(), 8u);
  EXPECT_EQ(steps.journal[5], "parsed 10001 TXT lines, 0 messages");
  EXPECT_EQ(steps.journal[6],
            "message: Данных больше 10000 строк. Обработка остановлена. "
            "Разбейте задачу на части, удовлетворяющие этому условию.");
  EXPECT_EQ(steps.journal[7], "data");
}

TEST(ConversionRunTest, ParseUsesTheClassesAndTheRegionalSeparator) {
  TRecordingSteps steps;
  RunFileConversion(LoaderOf(Table), TClassSelection{.meas = false, .fix = true},
                    TRegionalSettings{.decimalSeparator = ',', .thousandsSeparator = ' '}, steps);
  // F1 has east 1 and north 2, hence 2,000 first; semicolons part the fields, so the decimal comma
  // stays unambiguous.
  EXPECT_EQ(steps.parsed.csvLines, (std::vector<std::string>{"1", "F1;2,000;1,000;3,000"}));
}

TEST(ConversionRunTest, LoadedLinesAreReleasedUnlessTheStepsKeepThem) {
  TRecordingSteps dropping;
  RunMeasOnly(LoaderOf(Table), dropping);
  EXPECT_TRUE(dropping.loaded.expired());

  TRecordingSteps keeping;
  keeping.keepLines = true;
  RunMeasOnly(LoaderOf(Table), keeping);
  // Here kept_ in the recorder still owns the lines after the run returns.
  EXPECT_FALSE(keeping.loaded.expired());
}

TEST(ConversionRunTest, ErrorOfAStepIsNoOpenFailureAndGoesToTheCaller) {
  TRecordingSteps steps;
  steps.throwOnLoaded = true;
  EXPECT_THROW(RunMeasOnly(LoaderOf(Table), steps), std::runtime_error);
  // The error strikes after idle, so no working step is left open, and neither a parse nor an open
  // failure follows.
  EXPECT_EQ(steps.journal, (Journal{"working", "idle", "loaded 4 lines"}));
  EXPECT_TRUE(steps.loaded.expired());
}

}  // namespace
}  // namespace trevalo
