// The workflow over a recording view and scripted dialogs, with input files in a fresh folder.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/file_bytes.h"
#include "tests/workflow/recording_view.h"
#include "tests/workflow/scripted_dialogs.h"
#include "tests/workflow/window_messages.h"
#include "workflow/form1.h"

namespace trevalo {

class WorkflowTest : public testing::Test {
 protected:
  WorkflowTest() {
    dialogs.onMessage = [this](const std::string& text) {
      EXPECT_FALSE(view.busy) << "message under the wait cursor: " << text;
      if (atMessage) atMessage(text);
    };
  }

  // Chooses this path in the open dialog that btnOpen shows.
  void Open(const std::string& path) {
    dialogs.openAnswers.push_back(path);
    form.btnOpenClick();
  }
  // Opens a copy of one_meas_one_fix.idx (one MEAS and one FIX row) at this relative path.
  std::string LoadData(const std::string& relativePath = "a/survey.idx") {
    const std::string path = CopyFixture("one_meas_one_fix.idx", relativePath);
    Open(path);
    return path;
  }

  // A copy of a fixture under a name of the test's choice (folders are made as needed).
  std::string CopyFixture(const char* fixture, const std::string& relativePath) const {
    return testing_support::CopyFixture(fixture, Temp(relativePath));
  }
  std::string Temp(const std::string& relativePath) const { return temp / relativePath; }

  // Called with each message while its box would be open.
  std::function<void(const std::string&)> atMessage;

  testing_support::TTempFolder temp;
  TScriptedDialogs dialogs;
  TRecordingView view;
  TForm1 form{dialogs, view};
};

}  // namespace trevalo
