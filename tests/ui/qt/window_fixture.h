// The real Qt main window with the workflow over it, driven through a scripted dialog seam, with
// small helpers to click its buttons, read its parts and make input files.
#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <string>

#include "tests/support/file_bytes.h"
#include "tests/workflow/scripted_dialogs.h"
#include "tests/workflow/window_messages.h"
#include "ui/qt/file_view.h"
#include "ui/qt/form_view.h"
#include "ui/qt/qt_text.h"
#include "workflow/form1.h"

namespace trevalo {

class WindowTest : public testing::Test {
 protected:
  WindowTest() { window.show(); }

  template <typename T>
  T* Part(const char* name) const {
    T* part = window.findChild<T*>(name);
    EXPECT_NE(part, nullptr) << name;
    return part;
  }
  QPushButton* Button(const char* name) const { return Part<QPushButton>(name); }
  void Click(const char* name) { QTest::mouseClick(Button(name), Qt::LeftButton); }
  void SetClasses(bool meas, bool fix) {
    Part<QCheckBox>("chkExportMEAS")->setChecked(meas);
    Part<QCheckBox>("chkExportFIX")->setChecked(fix);
  }
  std::string LabelText() const { return ToUtf8(Part<QLabel>("Label1")->text()); }
  const TLinesModel& MemoLines() const { return Part<TFileView>("Memo1")->Lines(); }
  // The preview's text view, or null while the preview window is not made.
  QPlainTextEdit* PreviewMemo() const { return window.findChild<QPlainTextEdit*>(); }

  // Chooses this path in the open dialog that btnOpen shows.
  void Open(const std::string& path) {
    dialogs.openAnswers.push_back(path);
    Click("btnOpen");
  }

  // A copy of a fixture under a name of the test's choice (folders are made as needed).
  std::string CopyFixture(const char* fixture, const std::string& relativePath) const {
    return testing_support::CopyFixture(fixture, temp / relativePath);
  }

  testing_support::TTempFolder temp;
  TScriptedDialogs dialogs;
  TQtFormView window{dialogs};
  TForm1 form{dialogs, window};
};

}  // namespace trevalo
