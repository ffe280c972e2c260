/*
 * Judges a run by its TXT line count alone, and builds each message by copying a fixed Russian
 * heading and appending the caller's text unchanged.
 */
#include "engine/run_outcome.h"

namespace trevalo {

TRunOutcome OutcomeOfParse(const std::vector<std::string>& txtLines) {
  return txtLines.size() <= 1 ? TRunOutcome::NoData : TRunOutcome::Data;
}

std::string OpenFailedMessage(std::string_view errorText) {
  std::string message = "Не удалось открыть файл: ";
  message += errorText;
  return message;
}

std::string NoDataMessage(std::string_view report) {
  std::string message = "Подходящих строк в файле не найдено.\r\n\r\n";
  message += report;
  return message;
}

}  // namespace trevalo
