/*
 * Tests saving from the click to the bytes on disk: a file is loaded, the scripted dialog answers
 * with a path or a cancel, and the tests read the proposed settings, the written file and the
 * messages. Answers are used in the order queued, one for each save dialog shown.
 */
#include <QGuiApplication>

#include "tests/ui/window_fixture.h"

namespace trevalo {
namespace {

class SaveTest : public WindowTest {
 protected:
  void Load(const std::string& relativePath) {
    Open(CopyFixture("ui_one_meas_one_fix.idx", relativePath));
    // Drops messages from loading, so a test sees just those its own clicks cause.
    dialogs.messages.clear();
  }
};

TEST_F(SaveTest, DialogsAreSetForEachKindInTheInputFolder) {
  // Two dots in the name show that just the last extension is replaced: survey.old.idx is proposed
  // as survey.old.txt.
  Load("data/survey.old.idx");
  dialogs.saveAnswers = {std::nullopt, std::nullopt};
  Click("btnSaveTxt");
  Click("btnSaveCsv");
  ASSERT_EQ(dialogs.saveShown.size(), 2u);
  const std::string folder = Temp("data").string();
  const std::string filter = "Текстовый файл|*.txt|CSV (Excel)|*.csv";
  const TFileDialogSettings& txt = dialogs.saveShown[0];
  EXPECT_EQ(txt.title, "Сохранить как TXT");
  EXPECT_EQ(txt.defaultExt, "txt");
  EXPECT_EQ(txt.filterIndex, 1);
  EXPECT_EQ(txt.filter, filter);
  EXPECT_EQ(txt.initialDir, folder);
  EXPECT_EQ(txt.fileName, "survey.old.txt");
  const TFileDialogSettings& csv = dialogs.saveShown[1];
  EXPECT_EQ(csv.title, "Сохранить как CSV");
  EXPECT_EQ(csv.defaultExt, "csv");
  EXPECT_EQ(csv.filterIndex, 2);
  EXPECT_EQ(csv.filter, filter);
  EXPECT_EQ(csv.initialDir, folder);
  EXPECT_EQ(csv.fileName, "survey.old.csv");
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(SaveTest, ProposedNameDropsOnlyARealExtension) {
  const std::pair<const char*, const char*> cases[] = {
      {"survey", "survey.txt"}, {"survey.", "survey.txt"}, {".idx", ".idx.txt"}};
  for (const auto& [input, proposed] : cases) {
    Load(std::string("names/") + input);
    dialogs.saveAnswers.push_back(std::nullopt);
    Click("btnSaveTxt");
    EXPECT_EQ(dialogs.saveShown.back().fileName, proposed) << input;
  }
}

TEST_F(SaveTest, WritesAlignedTxtAndPlainCsvWithCrLf) {
  Load("survey.idx");
  const std::string txt = Temp("out.txt").string();
  const std::string csv = Temp("out.csv").string();
  dialogs.saveAnswers = {txt, csv};
  Click("btnSaveTxt");
  Click("btnSaveCsv");
  // The name is padded on the left to eight characters in the TXT file, while the CSV and the
  // preview have it unpadded.
  EXPECT_EQ(ReadBytes(txt), "1\r\n      A1 2000.250 1000.500 100.125\r\n");
  EXPECT_EQ(ReadBytes(csv), "1\r\nA1;2000.250;1000.500;100.125\r\n");
  EXPECT_EQ(dialogs.messages, (std::vector<std::string>{"Сохранено: " + txt, "Сохранено: " + csv}));
  EXPECT_EQ(ToUtf8(PreviewMemo()->toPlainText()), "1\nA1 2000.250 1000.500 100.125");
}

TEST_F(SaveTest, SaveWithoutClassShowsGuardAndNoDialog) {
  Load("survey.idx");
  // Unticked after loading, so the save buttons are still enabled and the guard in the save itself
  // is reached.
  SetClasses(false, false);
  Click("btnSaveTxt");
  Click("btnSaveCsv");
  EXPECT_EQ(dialogs.messages, (std::vector<std::string>{kChooseClassMessage, kChooseClassMessage}));
  EXPECT_TRUE(dialogs.saveShown.empty());
}

TEST_F(SaveTest, FailedSaveIsShownAndTheWindowCarriesOn) {
  Load("survey.idx");
  const std::string missing = Temp("no such folder/out.txt").string();
  const std::string good = Temp("out.txt").string();
  dialogs.saveAnswers = {missing, good};
  Click("btnSaveTxt");
  ASSERT_EQ(dialogs.errors.size(), 1u);
  // Just the start is compared, because the reason after the colon can differ between systems.
  EXPECT_TRUE(dialogs.errors[0].starts_with("Unable to create file \"" + missing + "\": "))
      << dialogs.errors[0];
  EXPECT_TRUE(dialogs.messages.empty());
  // The wait cursor must be gone after a failure as well, or the window would look busy for good.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(Button("btnSaveTxt")->isEnabled());

  // The second click takes the next queued answer, which shows that the loaded list survived the
  // failure.
  Click("btnSaveTxt");
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Сохранено: " + good});
}

}  // namespace
}  // namespace trevalo
