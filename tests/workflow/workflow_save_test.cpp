/*
 * Drives the save buttons of a real form with scripted dialog answers, then reads the written
 * files back as bytes. A test loads a file, queues one answer for each save dialog, clicks, and
 * compares the recorded dialog settings, messages, errors and wait cursor calls. The encoding
 * tests build their own form for each code page, because the fixture's form is made without one.
 * The last test gives the opened data file several names and checks that a save through them
 * leaves its bytes alone.
 */
#include <cstddef>
#include <filesystem>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

#include "platform/codepage.h"
#include "platform/regional_settings.h"
#include "tests/support/cyrillic_ids.h"
#include "tests/support/encoded_survey.h"
#include "tests/workflow/workflow_fixture.h"

namespace trevalo {
namespace {

class WorkflowSaveTest : public WorkflowTest {
 protected:
  // Drops what the load itself said, so a test can compare the whole message list with what the
  // saves said.
  void Load(const std::string& relativePath) {
    LoadData(relativePath);
    dialogs.messages.clear();
  }
};

TEST_F(WorkflowSaveTest, DialogsAreSetForEachKindInTheInputFolder) {
  Load("data/survey.old.idx");
  // Each click takes one answer from the front of the queue. With too few answers the scripted
  // dialogs report a test failure, so two cancelled dialogs need two entries.
  dialogs.saveAnswers = {std::nullopt, std::nullopt};
  form.btnSaveTxtClick();
  form.btnSaveCsvClick();
  const struct {
    const char* title;
    const char* ext;
    int filterIndex;
  } kinds[] = {{"Сохранить как TXT", "txt", 1}, {"Сохранить как CSV", "csv", 2}};
  // The loop below indexes saveShown by kind, so a missing dialog has to end the test here.
  ASSERT_EQ(dialogs.saveShown.size(), std::size(kinds));
  for (std::size_t i = 0; i < std::size(kinds); ++i) {
    const TFileDialogSettings& shown = dialogs.saveShown[i];
    EXPECT_EQ(shown.title, kinds[i].title);
    EXPECT_EQ(shown.defaultExt, kinds[i].ext);
    EXPECT_EQ(shown.filterIndex, kinds[i].filterIndex);
    EXPECT_EQ(shown.filter, "Текстовый файл|*.txt|CSV (Excel)|*.csv");
    EXPECT_EQ(shown.initialDir, Temp("data"));
    // Just the last extension is replaced: survey.old.idx gives survey.old.txt and survey.old.csv.
    EXPECT_EQ(shown.fileName, std::string("survey.old.") + kinds[i].ext);
  }
  // A cancelled dialog: nothing written, nothing said.
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_TRUE(dialogs.errors.empty());
}

// A name without a dot gets the extension added, and a lone dot at the end is dropped before that.
// In .idx the leading dot starts the name and not an extension, so the whole of it is kept and the
// proposal is .idx.txt.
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

// The fixture's form has loaded nothing here. The save clicks still reach their dialogs, since the
// view starts with MEAS ticked.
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
  // The ID is padded on the left to 8 characters, so A1 gets six spaces before it. The count line
  // is not padded.
  EXPECT_EQ(testing_support::ReadBytes(txt), "1\r\n      A1 2000.250 1000.500 100.125\r\n");
  // The CSV takes the user's decimal separator ('.' or ',' in the test environments).
  const char decimal = ReadUserRegionalSettings().decimalSeparator;
  // Fields are parted by semicolons, so a decimal comma cannot be taken for a field break.
  EXPECT_EQ(testing_support::ReadBytes(csv), std::string("1\r\nA1;2000") + decimal + "250;1000" +
                                                 decimal + "500;100" + decimal + "125\r\n");
  EXPECT_EQ(dialogs.messages, (std::vector<std::string>{"Сохранено: " + txt, "Сохранено: " + csv}));
  // The lists and the preview keep the lines without alignment.
  EXPECT_EQ(form.TxtLines(), (std::vector<std::string>{"1", "A1 2000.250 1000.500 100.125"}));
  // Compared after both saves, so padding or a changed decimal separator that leaked into the
  // shared lines would show here.
  EXPECT_EQ(view.previewLines, form.TxtLines());
}

// IDs are cut and aligned by characters: in Windows-1251 each fills the file's 8-byte column, and
// «Реп.12» and «Реп.13» stay two points.
TEST_F(WorkflowSaveTest, CyrillicIdsFillTheEightByteColumnOfTheTxtFile) {
  // The fixture's form is given no code page, so the expected bytes hold just where the system's
  // own page is 1251.
  if (SystemAnsiCodePage() != CodePage1251) GTEST_SKIP() << "the system code page is not 1251";
  Open(CopyFixture(testing_support::CyrillicIdsFixture, "ids.idx"));
  const std::string txt = Temp("ids.txt");
  dialogs.saveAnswers = {txt};
  form.btnSaveTxtClick();
  EXPECT_EQ(testing_support::ReadBytes(txt),
            Utf8ToAnsi(testing_support::CyrillicIdsTxt, CodePage1251));
  EXPECT_EQ(view.previewLines.at(4), "Точка123 203.000 103.000 13.000");
}

// A save must not alter the lists it writes from. A change made by the first save would show up in
// the second file.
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
  // The load has already switched the cursor on and off, so the save is measured from here and not
  // from zero.
  const int busyCallsBefore = view.busyCalls;
  form.btnSaveTxtClick();
  ASSERT_EQ(dialogs.errors.size(), 1u);
  // The text after the colon is left out of the comparison and is printed when the check fails.
  EXPECT_TRUE(dialogs.errors[0].starts_with("Unable to create file \"" + missing + "\": "))
      << dialogs.errors[0];
  EXPECT_TRUE(dialogs.messages.empty());
  // The wait cursor came and went, although the writing failed.
  EXPECT_EQ(view.busyCalls, busyCallsBefore + 2);
  EXPECT_FALSE(view.busy);
  // The buttons stay enabled, which is what lets the second click below try again with the other
  // answer.
  EXPECT_EQ(view.buttons, (ButtonStates{true, true, true}));

  form.btnSaveTxtClick();
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Сохранено: " + good});
}

// One survey file paired with the code page the form is to work in.
struct EncodingCase {
  testing_support::TEncodedSurvey survey;
  TCodePage codePage;
};

class WorkflowEncodingTest : public testing::TestWithParam<EncodingCase> {};

// The window reads a Unicode file as its text under either code page, shows that text, and saves
// the list in the code page; a Windows-1251 file is read in the code page, as before.
TEST_P(WorkflowEncodingTest, EveryEncodingIsShownAsItsTextAndSavedInTheCodePage) {
  const EncodingCase& c = GetParam();
  const testing_support::TTempFolder temp;
  TScriptedDialogs dialogs;
  TRecordingView view;
  // Declared after the dialogs and the view, so it is destroyed before them and can still unbind
  // from a live view.
  TForm1 form(dialogs, view, c.codePage);
  const std::string input = temp / "survey.idx";
  testing_support::WriteBytes(input, c.survey.bytes);
  dialogs.openAnswers.push_back(input);
  form.btnOpenClick();
  ASSERT_TRUE(view.fileLines);
  // The one pair left out is a Windows-1251 file under the UTF-8 page: its bytes do not spell this
  // text there. The saved file is still checked for that pair.
  if (!c.survey.windows1251 || c.codePage == CodePage1251) {
    EXPECT_EQ((*view.fileLines)[3], "Реп.12,1,2,3,MEAS");
  }
  const std::string txt = temp / "survey.txt";
  dialogs.saveAnswers.push_back(txt);
  form.btnSaveTxtClick();
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Сохранено: " + txt});
  // The expected bytes depend on the form's code page as well as on the survey, so one survey has
  // two expected results.
  EXPECT_EQ(testing_support::ReadBytes(txt),
            testing_support::EncodedSurveyTxt(c.survey, c.codePage == CodePageUtf8));
}

// Each survey comes twice, once for each code page.
std::vector<EncodingCase> EncodingCases() {
  std::vector<EncodingCase> cases;
  for (const testing_support::TEncodedSurvey& survey : testing_support::EncodedSurveys()) {
    cases.push_back({survey, CodePage1251});
    cases.push_back({survey, CodePageUtf8});
  }
  return cases;
}

// GoogleTest needs a unique name for each case, and the survey's name alone would occur twice, so
// the code page number is added.
INSTANTIATE_TEST_SUITE_P(Surveys, WorkflowEncodingTest, testing::ValuesIn(EncodingCases()),
                         [](const testing::TestParamInfo<EncodingCase>& info) {
                           return std::string(info.param.survey.name) + "_" +
                                  std::to_string(info.param.codePage);
                         });

// The save dialog proposes the opened file's own name when it ends in .txt; whatever name leads
// to that file, the list is not written over it, and the user can save again.
TEST_F(WorkflowSaveTest, ListIsNeverSavedOverTheOpenedDataFile) {
  namespace fs = std::filesystem;
  const std::string data = CopyFixture("one_meas_one_fix.idx", "поле/полевые.txt");
  const std::string original = testing_support::ReadBytes(data);
  // A hard link is a second name for the same file data. Its path differs from the opened one, so
  // comparing path texts would not find the match, and a write through it would change the data
  // file.
  fs::create_hard_link(testing_support::PathOf(data),
                       testing_support::PathOf(Temp("поле/жёсткая.txt")));
  std::vector<std::string> names = {data, Temp("поле/../поле/полевые.txt"),
                                    Temp("поле/жёсткая.txt")};
  // The data file and its hard link. The name with ".." is another route to the first and adds no
  // entry.
  std::ptrdiff_t files = 2;
#ifdef _WIN32
  // Windows ignores letter case and a dot at the end of a file name, so both names lead to the
  // opened file without adding an entry to the folder.
  names.push_back(Temp("поле/ПОЛЕВЫЕ.TXT"));
  names.push_back(Temp("поле/полевые.txt."));
#else
  // The link's target is relative to the link's own folder, so the bare file name is enough.
  fs::create_symlink("полевые.txt", testing_support::PathOf(Temp("поле/ссылка.txt")));
  names.push_back(Temp("поле/ссылка.txt"));
  ++files;
#endif
  Open(data);
  dialogs.messages.clear();
  for (const std::string& name : names) {
    // Assigning replaces the queue, so each round starts with exactly its own name.
    dialogs.saveAnswers = {name};
    form.btnSaveTxtClick();
    EXPECT_EQ(dialogs.saveShown.back().fileName, "полевые.txt");
    // The message quotes the name as it was chosen, not the path the file was opened under.
    EXPECT_EQ(dialogs.messages.back(), SaveOverDataFileMessage(name));
    EXPECT_EQ(testing_support::ReadBytes(data), original) << name;
  }
  EXPECT_TRUE(dialogs.errors.empty());
  EXPECT_FALSE(view.busy);
  // Counts the folder's entries. A temporary or partly written file left by a refused save would
  // raise the number.
  EXPECT_EQ(std::distance(fs::directory_iterator(testing_support::PathOf(Temp("поле"))),
                          fs::directory_iterator()),
            files)
      << "nothing is written beside the data file";

  // A read-only data file is refused the same way, not with an error of the system.
  fs::permissions(testing_support::PathOf(data), fs::perms::owner_read);
  // Two answers for two clicks of the CSV button: the refusal covers CSV saves too, and the second
  // click shows that another name in the same folder still works.
  dialogs.saveAnswers = {data, Temp("поле/список.txt")};
  form.btnSaveCsvClick();
  EXPECT_EQ(dialogs.messages.back(), SaveOverDataFileMessage(data));
  form.btnSaveCsvClick();
  EXPECT_EQ(dialogs.messages.back(), "Сохранено: " + Temp("поле/список.txt"));
  EXPECT_EQ(testing_support::ReadBytes(data), original);
  EXPECT_TRUE(dialogs.errors.empty());
  // Gives write access back, since Windows does not delete a read-only file and the temporary
  // folder is still to be removed.
  fs::permissions(testing_support::PathOf(data), fs::perms::owner_all);
}

}  // namespace
}  // namespace trevalo
