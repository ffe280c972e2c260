#include <cstddef>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/codepage.h"
#include "platform/regional_settings.h"
#include "tests/support/cyrillic_ids.h"
#include "tests/workflow/workflow_fixture.h"

namespace trevalo {
namespace {

class WorkflowSaveTest : public WorkflowTest {
 protected:
  void Load(const std::string& relativePath) {
    LoadData(relativePath);
    dialogs.messages.clear();
  }
};

TEST_F(WorkflowSaveTest, DialogsAreSetForEachKindInTheInputFolder) {
  Load("data/survey.old.idx");
  dialogs.saveAnswers = {std::nullopt, std::nullopt};
  form.btnSaveTxtClick();
  form.btnSaveCsvClick();
  const struct {
    const char* title;
    const char* ext;
    int filterIndex;
  } kinds[] = {{"Сохранить как TXT", "txt", 1}, {"Сохранить как CSV", "csv", 2}};
  ASSERT_EQ(dialogs.saveShown.size(), std::size(kinds));
  for (std::size_t i = 0; i < std::size(kinds); ++i) {
    const TFileDialogSettings& shown = dialogs.saveShown[i];
    EXPECT_EQ(shown.title, kinds[i].title);
    EXPECT_EQ(shown.defaultExt, kinds[i].ext);
    EXPECT_EQ(shown.filterIndex, kinds[i].filterIndex);
    EXPECT_EQ(shown.filter, "Текстовый файл|*.txt|CSV (Excel)|*.csv");
    EXPECT_EQ(shown.initialDir, Temp("data"));
    EXPECT_EQ(shown.fileName, std::string("survey.old.") + kinds[i].ext);
  }
  // A cancelled dialog: nothing written, nothing said.
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(WorkflowSaveTest, ProposedNameDropsOnlyARealExtension) {
  const std::pair<const char*, const char*> cases[] = {
      {"survey", "survey.txt"}, {"survey.", "survey.txt"}, {".idx", ".idx.txt"}};
  for (const auto& [input, proposed] : cases) {
    Load(std::string("names/") + input);
    dialogs.saveAnswers.push_back(std::nullopt);
    form.btnSaveTxtClick();
    EXPECT_EQ(dialogs.saveShown.back().fileName, proposed) << input;
  }
}

TEST_F(WorkflowSaveTest, WithoutAFileTheNameIsResultAndNoFolder) {
  dialogs.saveAnswers = {std::nullopt, std::nullopt};
  form.btnSaveTxtClick();
  form.btnSaveCsvClick();
  ASSERT_EQ(dialogs.saveShown.size(), 2u);
  EXPECT_EQ(dialogs.saveShown[0].fileName, "result.txt");
  EXPECT_EQ(dialogs.saveShown[1].fileName, "result.csv");
  EXPECT_EQ(dialogs.saveShown[0].initialDir, "");
}

TEST_F(WorkflowSaveTest, WritesAlignedTxtAndPlainCsvWithCrLf) {
  Load("survey.idx");
  const std::string txt = Temp("out.txt");
  const std::string csv = Temp("out.csv");
  dialogs.saveAnswers = {txt, csv};
  form.btnSaveTxtClick();
  form.btnSaveCsvClick();
  EXPECT_EQ(testing_support::ReadBytes(txt), "1\r\n      A1 2000.250 1000.500 100.125\r\n");
  // The CSV takes the user's decimal separator ('.' or ',' in the test environments).
  const char decimal = ReadUserRegionalSettings().decimalSeparator;
  EXPECT_EQ(testing_support::ReadBytes(csv), std::string("1\r\nA1;2000") + decimal + "250;1000" +
                                                 decimal + "500;100" + decimal + "125\r\n");
  EXPECT_EQ(dialogs.messages, (std::vector<std::string>{"Сохранено: " + txt, "Сохранено: " + csv}));
  // The lists and the preview keep the lines without alignment.
  EXPECT_EQ(form.TxtLines(), (std::vector<std::string>{"1", "A1 2000.250 1000.500 100.125"}));
  EXPECT_EQ(view.previewLines, form.TxtLines());
}

// IDs are cut and aligned by characters: in Windows-1251 each fills the file's 8-byte column, and
// «Реп.12» and «Реп.13» stay two points.
TEST_F(WorkflowSaveTest, CyrillicIdsFillTheEightByteColumnOfTheTxtFile) {
  if (SystemAnsiCodePage() != CodePage1251) GTEST_SKIP() << "the system code page is not 1251";
  Open(CopyFixture(testing_support::CyrillicIdsFixture, "ids.idx"));
  const std::string txt = Temp("ids.txt");
  dialogs.saveAnswers = {txt};
  form.btnSaveTxtClick();
  EXPECT_EQ(testing_support::ReadBytes(txt),
            Utf8ToAnsi(testing_support::CyrillicIdsTxt, CodePage1251));
  EXPECT_EQ(view.previewLines.at(4), "Точка123 203.000 103.000 13.000");
}

TEST_F(WorkflowSaveTest, SavingTwiceGivesTheSameBytes) {
  Load("survey.idx");
  dialogs.saveAnswers = {Temp("one.csv"), Temp("two.csv")};
  form.btnSaveCsvClick();
  form.btnSaveCsvClick();
  EXPECT_EQ(testing_support::ReadBytes(Temp("one.csv")),
            testing_support::ReadBytes(Temp("two.csv")));
}

TEST_F(WorkflowSaveTest, FailedSaveIsShownAndTheWindowCarriesOn) {
  Load("survey.idx");
  const std::string missing = Temp("no such folder/out.txt");
  const std::string good = Temp("out.txt");
  dialogs.saveAnswers = {missing, good};
  const int busyCallsBefore = view.busyCalls;
  form.btnSaveTxtClick();
  ASSERT_EQ(dialogs.errors.size(), 1u);
  EXPECT_TRUE(dialogs.errors[0].starts_with("Unable to create file \"" + missing + "\": "))
      << dialogs.errors[0];
  EXPECT_TRUE(dialogs.messages.empty());
  // The wait cursor came and went, although the writing failed.
  EXPECT_EQ(view.busyCalls, busyCallsBefore + 2);
  EXPECT_FALSE(view.busy);
  EXPECT_EQ(view.buttons, (ButtonStates{true, true, true}));

  form.btnSaveTxtClick();
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Сохранено: " + good});
}

}  // namespace
}  // namespace trevalo
