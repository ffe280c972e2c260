// The outcome of one conversion run and the messages that report it; the window and the
// converter both decide and word it here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trevalo {

enum class TRunOutcome { OpenFailed, NoData, Data };

// NoData when the TXT list holds at most one line (no count line or the count line "0"), Data
// otherwise. A run whose reading failed is OpenFailed before any parse.
TRunOutcome OutcomeOfParse(const std::vector<std::string>& txtLines);

// "Не удалось открыть файл: " followed by the error's own text.
std::string OpenFailedMessage(std::string_view errorText);

// "Подходящих строк в файле не найдено.\r\n\r\n" followed by the report.
std::string NoDataMessage(std::string_view report);

}  // namespace trevalo
