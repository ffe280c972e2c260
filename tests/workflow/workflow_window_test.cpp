/*
 * Drives the form through its clicks, dropped files and start file, and checks the state it leaves
 * in the recording view. A load reads the file, hands its lines to the file view, parses them,
 * shows any messages, and then sets label, buttons and preview. Many tests stop that sequence at
 * one point and check which parts are already new and which are still the last file's. The
 * fixture's view starts with MEAS ticked and FIX clear, so LoadData yields one data row unless a
 * test changes the boxes. Dialog answers have to be queued before the click that uses them.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/workflow/workflow_fixture.h"

namespace trevalo {
namespace {

// The end of the label after LoadData with one class ticked: the fixture file has one MEAS and one
// FIX row, so one row is prepared.
const std::string DataLabelEnd = "   (подготовлено строк данных: 1)";

using WorkflowWindowTest = WorkflowTest;

TEST_F(WorkflowWindowTest, StartsWithTheVersionInTheTitleAndTheViewBound) {
  EXPECT_EQ(view.title, "Trevalo — версия " TREVALO_VERSION);
  // The form binds itself in its constructor, so this holds before a test has called anything.
  EXPECT_EQ(view.boundForm, &form);
  EXPECT_EQ(view.bindCalls, 1);
  // The rest of the state "no file" is the design's, which the form leaves alone.
  EXPECT_EQ(view.labelText, "  Файл не выбран");
  EXPECT_EQ(view.buttons, (ButtonStates{false, false, false}));
  EXPECT_FALSE(view.previewMade);
  EXPECT_EQ(form.FileName(), "");
  EXPECT_TRUE(form.TxtLines().empty());
  EXPECT_TRUE(form.CsvLines().empty());
}

// Uses its own objects instead of the fixture, because the form has to end while the view is still
// there to be looked at.
TEST(WorkflowLifetimeTest, TheFormsEndUnbindsTheViewThatOutlivesIt) {
  TScriptedDialogs dialogs;
  TRecordingView view;
  {
    TForm1 form(dialogs, view);
    ASSERT_EQ(view.boundForm, &form);
  }
  EXPECT_EQ(view.boundForm, nullptr);
}

TEST_F(WorkflowWindowTest, OpenDialogStartsWithDesignFilterAndNoFolder) {
  dialogs.openAnswers.push_back(std::nullopt);
  form.btnOpenClick();
  ASSERT_EQ(dialogs.openShown.size(), 1u);
  const TFileDialogSettings& shown = dialogs.openShown[0];
  EXPECT_EQ(shown.title, "");
  EXPECT_EQ(shown.filter, "Файлы данных|*.idx;*.txt;*.dat|Все файлы|*.*");
  EXPECT_EQ(shown.filterIndex, 1);
  EXPECT_EQ(shown.initialDir, "");
  // Cancel leaves even the two leading spaces of the starting text, which the label no longer has
  // after btnNext.
  EXPECT_EQ(view.labelText, "  Файл не выбран");
  // No file was chosen, so no reading started and the wait cursor was never asked for.
  EXPECT_EQ(view.busyCalls, 0);
  EXPECT_TRUE(dialogs.messages.empty());
}

// A named way to start an action that needs a class. The path matters to the drop and the start
// file; the button actions ignore it.
struct GuardedAction {
  const char* name;
  std::function<void(TForm1&, const std::string& path)> run;
};

TEST_F(WorkflowWindowTest, EveryGuardedActionRefusesWithoutAClassAndShowsNoDialog) {
  const std::string path = LoadData();
  // A different file from the loaded one, so an action that got past the check would change the
  // label and FileName.
  const std::string other = CopyFixture("only_fix_rows.idx", "b/fix.idx");
  const GuardedAction actions[] = {
      {"btnOpen", [](TForm1& form, const std::string&) { form.btnOpenClick(); }},
      {"dropped file",
       [](TForm1& form, const std::string& file) {
         form.FilesDropped({{file, false}});
       }},
      {"file at start", [](TForm1& form, const std::string& file) { form.OpenFile(file); }},
      {"btnSaveTxt", [](TForm1& form, const std::string&) { form.btnSaveTxtClick(); }},
      {"btnSaveCsv", [](TForm1& form, const std::string&) { form.btnSaveCsvClick(); }},
  };
  // FIX is already clear, so this leaves no class ticked.
  view.meas = false;
  for (const GuardedAction& action : actions) {
    dialogs.messages.clear();
    action.run(form, other);
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{ChooseClassMessage}) << action.name;
    EXPECT_EQ(view.labelText, "Файл: " + path + DataLabelEnd) << action.name;
    EXPECT_EQ(form.FileName(), path) << action.name;
  }
  // The one dialog is that of LoadData. The check comes before the dialog, so the refused btnOpen
  // added none, and no answer is queued for it.
  EXPECT_EQ(dialogs.openShown.size(), 1u);
  EXPECT_TRUE(dialogs.saveShown.empty());
}

// One ticked box is enough. Each round queues its own Cancel, so nothing is loaded and the rounds
// do not affect each other.
TEST_F(WorkflowWindowTest, EitherClassLetsTheOpenDialogShow) {
  const std::pair<bool, bool> classes[] = {{true, false}, {false, true}, {true, true}};
  for (const auto& [meas, fix] : classes) {
    view.meas = meas;
    view.fix = fix;
    dialogs.openAnswers.push_back(std::nullopt);
    form.btnOpenClick();
  }
  EXPECT_EQ(dialogs.openShown.size(), 3u);
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(WorkflowWindowTest, FileWithDataIsShownCountedAndPreviewed) {
  const std::string path = LoadData();
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(form.FileName(), path);
  EXPECT_EQ(view.labelText, "Файл: " + path + DataLabelEnd);
  EXPECT_EQ(view.buttons, (ButtonStates{true, true, true}));
  ASSERT_EQ(view.FileLines().size(), 6u);
  // The file view gets the line as it was read, with its spaces and semicolon. The list turns the
  // same row into 2000.250 1000.500: the two coordinates change places and get three decimals.
  EXPECT_EQ(view.FileLines()[3], "1, A1, 1000.5, 2000.25, 100.125, X, MEAS;");
  EXPECT_EQ(form.TxtLines(), (std::vector<std::string>{"1", "A1 2000.250 1000.500 100.125"}));
  EXPECT_EQ(form.CsvLines().size(), 2u);
  EXPECT_EQ(view.previewShows, 1);
  // The next dialog starts in the folder of the file that gave data. It is checked in the settings
  // first and then in a dialog really shown.
  EXPECT_EQ(form.OpenDialogSettings().initialDir, Temp("a"));

  dialogs.openAnswers.push_back(std::nullopt);
  form.btnOpenClick();
  EXPECT_EQ(dialogs.openShown.back().initialDir, Temp("a"));
}

TEST_F(WorkflowWindowTest, WaitCursorOnlyWhileReadingAndParsing) {
  LoadData();
  // Reading and parsing each switch the cursor on and off, which makes four calls.
  EXPECT_EQ(view.busyCalls, 4);
  EXPECT_FALSE(view.busy);
  Open(Temp("gone.idx"));
  // A failed read adds one on and off pair, from 4 to 6, because the parse never starts.
  EXPECT_EQ(view.busyCalls, 6);
  EXPECT_FALSE(view.busy);
  // The fixture checks that no message box came while the cursor was on.
  EXPECT_EQ(dialogs.messages.size(), 1u);
}

TEST_F(WorkflowWindowTest, FailedOpenKeepsThePreviousFileCurrent) {
  const std::string path = LoadData();
  const std::string missing = Temp("gone.idx");
  Open(missing);
  // Ends the test if there is no message, since the checks below read the first one.
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(dialogs.messages[0].starts_with("Не удалось открыть файл: Unable to open file \"" +
                                              missing + "\": "))
      << dialogs.messages[0];
  // The new path becomes current after a successful read, so a failed one has nothing to undo.
  EXPECT_EQ(form.FileName(), path);
  EXPECT_EQ(view.labelText, "Файл: " + path + DataLabelEnd);
  EXPECT_EQ(view.buttons, (ButtonStates{true, true, true}));
  EXPECT_EQ(view.FileLines().size(), 6u);
  EXPECT_EQ(form.TxtLines().size(), 2u);
  EXPECT_EQ(view.previewShows, 1);

  dialogs.saveAnswers.push_back(std::nullopt);
  form.btnSaveTxtClick();
  // The proposed name comes from the file that is still current, not from the one that failed.
  EXPECT_EQ(dialogs.saveShown.back().fileName, "survey.txt");
}

TEST_F(WorkflowWindowTest, NoDataAfterDataKeepsTheFolderAndEmptiesThePreview) {
  LoadData("a/survey.idx");
  // This file has no MEAS rows and FIX is not ticked, so it is read without error and still gives
  // no data.
  const std::string empty = CopyFixture("only_fix_rows.idx", "b/fix.idx");
  Open(empty);

  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(dialogs.messages[0].starts_with(
      "Подходящих строк в файле не найдено.\r\n\r\nРежим разбора: CSV (по запятым).\r\n"))
      << dialogs.messages[0];
  EXPECT_NE(dialogs.messages[0].find("пропущено FIX (не выбран) — 1,"), std::string::npos);
  // The message is a fixed first line, an empty line and the same text that Report returns.
  EXPECT_EQ(dialogs.messages[0], "Подходящих строк в файле не найдено.\r\n\r\n" + form.Report());
  // Unlike a file that cannot be read, a file without data does become current. Saving is then
  // disabled and btnNext stays enabled.
  EXPECT_EQ(form.FileName(), empty);
  EXPECT_EQ(view.labelText, "Файл: " + empty + "   (данных нет)");
  EXPECT_EQ(view.buttons, (ButtonStates{false, false, true}));
  EXPECT_EQ(view.FileLines().size(), 5u);
  // The first file's list is no longer the loaded one: no list, and no file's name.
  EXPECT_EQ(view.previewShows, 1);
  EXPECT_EQ(view.previewTitle, "Выходной файл");
  EXPECT_TRUE(view.previewLines.empty());

  dialogs.openAnswers.push_back(std::nullopt);
  form.btnOpenClick();
  // The current file lies in b, but the dialog still starts in a: a file without data does not
  // move the folder.
  EXPECT_EQ(dialogs.openShown.back().initialDir, Temp("a"));
}

// Without the DATABASE row there is no table to parse. The load still runs on to the ordinary "no
// data" end, so two messages come, in this order.
TEST_F(WorkflowWindowTest, TableNotFoundShowsItsMessageThenNoDataWithTheSameReport) {
  const std::string path = CopyFixture("no_database_row.idx", "nodb.idx");
  Open(path);
  const std::string report = "Всего строк в файле: 3. Строка \"DATABASE\" не найдена.";
  EXPECT_EQ(dialogs.messages, (std::vector<std::string>{
                                  "В файле не найдена строка \"DATABASE\" — обработка невозможна.",
                                  "Подходящих строк в файле не найдено.\r\n\r\n" + report}));
  EXPECT_EQ(form.Report(), report);
  EXPECT_TRUE(form.TxtLines().empty());
  EXPECT_EQ(view.labelText, "Файл: " + path + "   (данных нет)");
  EXPECT_EQ(view.buttons, (ButtonStates{false, false, true}));
}

// Each message is a box of its own, the row cap's first, and both come before the data state.
TEST_F(WorkflowWindowTest, CapAndMergedIdMessagesComeBeforeTheDataState) {
  const std::string path = Temp("big.idx");
  {
    std::ofstream out(testing_support::PathOf(path), std::ios::binary);
    out << "DATABASE\r\nPointID,East,North,Elevation,Class\r\n";
    // The two IDs differ in their tenth character. Cut to 8 they are both Точка123, which gives
    // the 2 rows of the second message.
    out << "Точка12345,1,2,3,MEAS\r\nТочка12346,1,2,3,MEAS\r\n";
    // Adds 9999 rows to the two above, 10001 in all, one more than the cap of 10000. The longest
    // of these IDs, P10000, has 6 characters and is not cut.
    for (int i = 2; i <= 10000; ++i)
      out << "P" << i << ",1,2,3,MEAS\r\n";
  }
  std::vector<std::string> labelsAtMessages;
  // Notes the label at the moment of each message; checking it after the load would not show the
  // order.
  atMessage = [&](const std::string&) { labelsAtMessages.push_back(view.labelText); };
  Open(path);
  EXPECT_EQ(
      dialogs.messages,
      (std::vector<std::string>{
          "Данных больше 10000 строк. Обработка остановлена. "
          "Разбейте задачу на части, удовлетворяющие этому условию.",
          "Внимание: после обрезки номеров точек до 8 знаков совпали номера у 2 строк данных."}));
  EXPECT_EQ(labelsAtMessages, (std::vector<std::string>{"  Файл не выбран", "  Файл не выбран"}));
  EXPECT_EQ(view.labelText, "Файл: " + path + "   (подготовлено строк данных: 10000)");
  EXPECT_EQ(view.buttons, (ButtonStates{true, true, true}));
  // The count line and the 10000 rows that were kept.
  EXPECT_EQ(view.previewLines.size(), 10001u);
}

TEST_F(WorkflowWindowTest, NextResetsTheWindowAndOpensAgain) {
  LoadData();
  dialogs.openAnswers.push_back(std::nullopt);
  form.btnNextClick();
  // One dialog from LoadData and one from btnNext, which goes on to open a file by itself after
  // the reset.
  EXPECT_EQ(dialogs.openShown.size(), 2u);
  EXPECT_EQ(form.FileName(), "");
  EXPECT_TRUE(form.TxtLines().empty());
  EXPECT_TRUE(form.CsvLines().empty());
  EXPECT_EQ(view.labelText, "Файл не выбран");
  // The file view is given a null pointer rather than an empty set of lines.
  EXPECT_EQ(view.fileLines, nullptr);
  EXPECT_EQ(view.buttons, (ButtonStates{false, false, false}));
  EXPECT_TRUE(view.previewLines.empty());
  EXPECT_EQ(view.previewTitle, "Выходной файл") << "an empty preview names no file";
  // Emptying the preview does not count as a show, so the number stays at that of the first load.
  EXPECT_EQ(view.previewShows, 1);

  // A file without data after the reset must not bring the old list back or show the preview
  // again.
  Open(CopyFixture("only_fix_rows.idx", "fix.idx"));
  EXPECT_TRUE(view.previewLines.empty());
  EXPECT_EQ(view.previewTitle, "Выходной файл");
  EXPECT_EQ(view.previewShows, 1);
}

// The reset comes before the class check, so the loaded file is gone although no dialog follows.
// The other guarded actions leave it in place.
TEST_F(WorkflowWindowTest, NextWithoutClassResetsFirstThenShowsGuard) {
  LoadData();
  view.meas = false;
  form.btnNextClick();
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{ChooseClassMessage});
  EXPECT_EQ(dialogs.openShown.size(), 1u);
  EXPECT_EQ(form.FileName(), "");
  EXPECT_EQ(view.labelText, "Файл не выбран");
  EXPECT_EQ(view.buttons, (ButtonStates{false, false, false}));
}

// The recording view ignores ClearPreview until a first ShowPreview, so previewMade would turn
// true here if the reset showed an empty preview.
TEST_F(WorkflowWindowTest, NextBeforeAnyPreviewMakesNone) {
  dialogs.openAnswers.push_back(std::nullopt);
  form.btnNextClick();
  EXPECT_FALSE(view.previewMade);
  EXPECT_EQ(view.labelText, "Файл не выбран");
}

TEST_F(WorkflowWindowTest, ChangedClassesDoNotRebuildTheLoadedLists) {
  const std::string path = LoadData();
  view.meas = false;
  // One class has to stay ticked, or the save below would be refused before its dialog.
  view.fix = true;
  EXPECT_EQ(form.TxtLines(), (std::vector<std::string>{"1", "A1 2000.250 1000.500 100.125"}));
  EXPECT_EQ(view.labelText, "Файл: " + path + DataLabelEnd);
  dialogs.saveAnswers.push_back(Temp("out.txt"));
  form.btnSaveTxtClick();
  // The file still holds the MEAS row, although FIX alone is ticked at the time of the save.
  EXPECT_EQ(testing_support::ReadBytes(Temp("out.txt")),
            "1\r\n      A1 2000.250 1000.500 100.125\r\n");
}

TEST_F(WorkflowWindowTest, ClassesAreReadWhenTheFileIsLoaded) {
  view.meas = false;
  view.fix = true;
  LoadData();
  EXPECT_EQ(form.TxtLines(), (std::vector<std::string>{"1", "F1 2500.000 1500.000 150.000"}));
  view.meas = true;
  LoadData();
  // With both boxes ticked the list has the count line, the MEAS row and the FIX row.
  EXPECT_EQ(form.TxtLines().size(), 3u);
}

TEST_F(WorkflowWindowTest, DroppedFileLoadsLikeTheOpenDialog) {
  const std::string path = CopyFixture("one_meas_one_fix.idx", "drop/survey.idx");
  // The flag is false for a file and true for a folder.
  form.FilesDropped({{path, false}});
  EXPECT_EQ(view.labelText, "Файл: " + path + DataLabelEnd);
  EXPECT_EQ(view.previewShows, 1);
  EXPECT_EQ(form.OpenDialogSettings().initialDir, Temp("drop"));
  // The path comes with the drop, so there is nothing to ask.
  EXPECT_TRUE(dialogs.openShown.empty());
}

// Exactly one item that is not a folder is accepted. Two files, a folder, a mix of both and an
// empty drop all get the same message.
TEST_F(WorkflowWindowTest, DroppedFilesOrAFolderSayOneFileAtATimeAndChangeNothing) {
  const std::string path = LoadData("a/survey.idx");
  const std::string other = CopyFixture("one_meas_one_fix.idx", "b/other.idx");
  const std::vector<std::vector<TDroppedItem>> drops = {
      {{path, false}, {other, false}},
      {{Temp("b"), true}},
      {{other, false}, {Temp("b"), true}},
      {},
  };
  for (const std::vector<TDroppedItem>& items : drops) {
    dialogs.messages.clear();
    form.FilesDropped(items);
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{OneFileAtATimeMessage}) << items.size();
  }
  EXPECT_EQ(form.FileName(), path);
  EXPECT_EQ(view.labelText, "Файл: " + path + DataLabelEnd);
  EXPECT_EQ(view.previewShows, 1);
}

TEST_F(WorkflowWindowTest, AboutNamesTheVersion) {
  form.btnAboutClick();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  const std::string& about = dialogs.messages[0];
  EXPECT_TRUE(about.starts_with(
      "Экспорт списка координат и высот MEAS и FIXиз *.idx в *.txt, версия " TREVALO_VERSION
      "\r\n"))
      << about;
  // Three lines, no break after the last.
  EXPECT_EQ(std::count(about.begin(), about.end(), '\n'), 2);
  // With the two line breaks counted above, this makes sure that neither of them ends the text.
  EXPECT_FALSE(about.ends_with("\n"));
}

TEST_F(WorkflowWindowTest, ErrorOfTheFileViewIsShownAndTheWindowKeepsItsState) {
  const std::string first = LoadData("a/survey.idx");
  // The recording view now throws from SetFileLines, which comes after the reading and before the
  // parse.
  view.failFileLines = true;
  const std::string second = LoadData("b/other.idx");
  // The form catches the exception and passes its text to ShowError, so it does not leave the
  // click.
  EXPECT_EQ(dialogs.errors, std::vector<std::string>{"file view failed"});
  EXPECT_TRUE(dialogs.messages.empty());
  // The new file is current, but the label, the buttons and the preview are the first file's.
  EXPECT_EQ(form.FileName(), second);
  EXPECT_EQ(view.labelText, "Файл: " + first + DataLabelEnd);
  EXPECT_EQ(view.buttons, (ButtonStates{true, true, true}));
  EXPECT_EQ(view.previewShows, 1);
  EXPECT_FALSE(view.busy);
}

TEST_F(WorkflowWindowTest, ErrorAsTheParseStartsLeavesNoListOfTheLastFileToSave) {
  const std::string first = LoadData("a/survey.idx");
  // The fourth wait cursor: the second file's parse, after its reading.
  view.failBusyStart = 4;
  LoadData("b/other.idx");
  // The load of the first file used starts 1 and 2, and the reading of the second used 3. SetBusy
  // throws before it sets busy, so the cursor counts as off afterwards.
  EXPECT_EQ(dialogs.errors, std::vector<std::string>{"busy"});
  // The lists and the report are emptied before the parse starts. Otherwise the first file's rows
  // could be saved while the second file is current.
  EXPECT_TRUE(form.TxtLines().empty());
  EXPECT_TRUE(form.CsvLines().empty());
  EXPECT_EQ(form.Report(), "");
  // Label and buttons are set at the end of a load, which this one never reached.
  EXPECT_EQ(view.labelText, "Файл: " + first + DataLabelEnd);
  EXPECT_EQ(view.buttons, (ButtonStates{true, true, true}));
  EXPECT_FALSE(view.busy);

  // The save buttons stayed enabled: the TXT save reports the missing count line, writes nothing.
  dialogs.saveAnswers = {Temp("out.txt"), Temp("out.csv")};
  form.btnSaveTxtClick();
  // The first error is still in the list, so the failed save makes two.
  EXPECT_EQ(dialogs.errors.size(), 2u);
  EXPECT_FALSE(std::filesystem::exists(testing_support::PathOf(Temp("out.txt"))));
  form.btnSaveCsvClick();
  EXPECT_EQ(testing_support::ReadBytes(Temp("out.csv")), "");
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Сохранено: " + Temp("out.csv")});
}

}  // namespace
}  // namespace trevalo
