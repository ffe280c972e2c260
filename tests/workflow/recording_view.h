// A view that records what the workflow shows, with check boxes the test ticks. It starts as the
// design starts (state "no file"), and can be told to fail where a real view might.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "workflow/form1.h"
#include "workflow/form_view.h"

namespace trevalo {

struct ButtonStates {
  bool saveTxt, saveCsv, next;
  friend bool operator==(const ButtonStates&, const ButtonStates&) = default;
};

class TRecordingView final : public TFormView {
 public:
  TForm1* boundForm = nullptr;
  int bindCalls = 0;
  std::string title;
  std::string labelText = "  Файл не выбран";
  ButtonStates buttons{false, false, false};
  bool meas = true;
  bool fix = false;
  std::shared_ptr<const TLoadedLines> fileLines;
  // The preview window: made at its first show.
  bool previewMade = false;
  std::string previewTitle;
  std::vector<std::string> previewLines;
  int previewShows = 0;
  bool busy = false;
  int busyCalls = 0;

  // Make SetFileLines, or the n-th SetBusy(true) since the start (counted from 1), throw.
  bool failFileLines = false;
  std::optional<int> failBusyStart;

  void Bind(TForm1& form) override {
    boundForm = &form;
    ++bindCalls;
  }
  void Unbind() override { boundForm = nullptr; }
  void SetTitle(const std::string& text) override { title = text; }
  void SetLabelText(const TStatusText& text) override { labelText = text.Whole(); }
  void SetEnabled(TFormButton button, bool enabled) override {
    switch (button) {
      case TFormButton::btnSaveTxt:
        buttons.saveTxt = enabled;
        break;
      case TFormButton::btnSaveCsv:
        buttons.saveCsv = enabled;
        break;
      case TFormButton::btnNext:
        buttons.next = enabled;
        break;
    }
  }
  bool IsChecked(TFormCheckBox box) const override {
    return box == TFormCheckBox::chkExportMEAS ? meas : fix;
  }
  void SetFileLines(std::shared_ptr<const TLoadedLines> lines) override {
    if (failFileLines) throw std::runtime_error("file view failed");
    fileLines = std::move(lines);
  }
  void ShowPreview(const std::string& text, const std::vector<std::string>& lines) override {
    previewMade = true;
    previewTitle = text;
    previewLines = lines;
    ++previewShows;
  }
  void ClearPreview(const std::string& text) override {
    if (!previewMade) return;
    previewTitle = text;
    previewLines.clear();
  }
  void SetBusy(bool on) override {
    EXPECT_NE(on, busy) << "wait cursor calls nested";
    if (on && ++busyStarts_ == failBusyStart) throw std::runtime_error("busy");
    busy = on;
    ++busyCalls;
  }

  // The file view's lines.
  std::vector<std::string_view> FileLines() const {
    std::vector<std::string_view> lines;
    for (std::size_t i = 0; fileLines && i < fileLines->size(); ++i)
      lines.push_back((*fileLines)[i]);
    return lines;
  }

 private:
  int busyStarts_ = 0;
};

}  // namespace trevalo
