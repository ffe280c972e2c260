// A dialog seam that answers from a script and records what the window asked and showed; the
// workflow tests and the Qt window tests both use it.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "workflow/dialogs.h"

namespace trevalo {

class TScriptedDialogs final : public TDialogs {
 public:
  // Answers of the next dialogs, in order; nothing stands for Cancel.
  std::deque<std::optional<std::string>> openAnswers;
  std::deque<std::optional<std::string>> saveAnswers;

  // What the window did, in order.
  std::vector<TFileDialogSettings> openShown;
  std::vector<TFileDialogSettings> saveShown;
  std::vector<std::string> messages;
  std::vector<std::string> errors;

  // Called with each message while its box would be open.
  std::function<void(const std::string&)> onMessage;

  std::optional<std::string> ChooseFileToOpen(const TFileDialogSettings& settings) override {
    openShown.push_back(settings);
    return Next(openAnswers, "open");
  }
  std::optional<std::string> ChooseFileToSave(const TFileDialogSettings& settings) override {
    saveShown.push_back(settings);
    return Next(saveAnswers, "save");
  }
  void ShowMessage(const std::string& text) override {
    messages.push_back(text);
    if (onMessage) onMessage(text);
  }
  void ShowError(const std::string& text) override { errors.push_back(text); }

 private:
  static std::optional<std::string> Next(std::deque<std::optional<std::string>>& answers,
                                         const char* kind) {
    if (answers.empty()) {
      ADD_FAILURE() << "unexpected " << kind << " dialog";
      return {};
    }
    std::optional<std::string> answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

}  // namespace trevalo
