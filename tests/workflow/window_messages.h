// Messages of the window that its tests expect word for word, written out once for the
// workflow tests and the window tests.
#pragma once

#include <string>

namespace trevalo {

inline const std::string ChooseClassMessage =
    "Для экспорта необходимо выбрать, что экспортировать — MEAS, или FIX, или и MEAS и FIX.\r\n"
    "Если ничего экспортировать не требуется, просто завершите сеанс.";

// Said instead of saving the list over the file it was made from.
inline std::string SaveOverDataFileMessage(const std::string& path) {
  return "Нельзя сохранить список поверх открытого файла данных:\r\n" + path +
         "\r\n\r\nНичего не записано. Сохраните список под другим именем.";
}

inline const std::string OneFileAtATimeMessage =
    "Открыть можно только один файл за раз: перетащите в окно один файл, а не несколько файлов "
    "или папку.";

}  // namespace trevalo
