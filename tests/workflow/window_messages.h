// Messages of the window that its tests expect word for word, written out once for the
// workflow tests and the window tests.
#pragma once

#include <string>

namespace trevalo {

inline const std::string ChooseClassMessage =
    "Для экспорта необходимо выбрать, что экспортировать — MEAS, или FIX, или и MEAS и FIX.\r\n"
    "Если ничего экспортировать не требуется, просто завершите сеанс.";

}  // namespace trevalo
