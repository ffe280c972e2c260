/*
 * Follows the preview through one load, a second load and a failed open, as the recording view
 * kept it. A load with data shows the preview once more and replaces both its title and its lines.
 */
#include <string>
#include <vector>

#include "tests/workflow/workflow_fixture.h"

namespace trevalo {
namespace {

using WorkflowPreviewTest = WorkflowTest;

TEST_F(WorkflowPreviewTest, DataShowsTheTxtListTitledWithTheFileName) {
  LoadData("data/survey.idx");
  EXPECT_EQ(view.previewShows, 1);
  EXPECT_EQ(view.previewTitle, "Выходной файл — survey.idx");
  EXPECT_EQ(view.previewLines, (std::vector<std::string>{"1", "A1 2000.250 1000.500 100.125"}));
}

TEST_F(WorkflowPreviewTest, NextLoadWithDataReplacesListAndTitle) {
  LoadData("first.idx");
  // Both classes are now ticked, so the count line goes from 1 to 2 and the FIX row joins the
  // list.
  view.fix = true;
  LoadData("second.idx");
  EXPECT_EQ(view.previewShows, 2);
  EXPECT_EQ(view.previewTitle, "Выходной файл — second.idx");
  EXPECT_EQ(view.previewLines, (std::vector<std::string>{"2", "A1 2000.250 1000.500 100.125",
                                                         "F1 2500.000 1500.000 150.000"}));
}

TEST_F(WorkflowPreviewTest, FailedOpenLeavesThePreviewAlone) {
  LoadData("first.idx");
  // No file was made at this path, so the open fails before there is a new list to show.
  Open(Temp("gone.idx"));
  EXPECT_EQ(view.previewShows, 1);
  EXPECT_EQ(view.previewTitle, "Выходной файл — first.idx");
  EXPECT_EQ(view.previewLines.size(), 2u);
}

}  // namespace
}  // namespace trevalo
