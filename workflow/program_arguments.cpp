#include "workflow/program_arguments.h"

namespace trevalo {

TProgramArguments ReadProgramArguments(std::span<const std::string> args) {
  TProgramArguments result;
  bool options = true;
  for (const std::string& arg : args) {
    if (options && arg == "--") {
      options = false;
    } else if (options && (arg == "-h" || arg == "--help")) {
      return {TProgramCommand::ShowHelp, {}, {}};
    } else if (options && arg == "--version") {
      return {TProgramCommand::ShowVersion, {}, {}};
    } else if (options && arg.size() > 1 && arg.front() == '-') {
      return {TProgramCommand::UsageError,
              {},
              "Неизвестный параметр «" + arg + "».\nСправка: trevalo --help"};
    } else if (!result.file) {
      result.file = arg;
    }
  }
  return result;
}

std::string_view ProgramHelpText() {
  return "Использование: trevalo [ФАЙЛ]\n"
         "              trevalo -- ФАЙЛ\n"
         "\n"
         "Открывает окно Trevalo: список координат и высот точек MEAS и FIX из файла\n"
         "съёмки IDX в файлы TXT и CSV. Заданный ФАЙЛ сразу открывается в окне, как\n"
         "выбранный кнопкой «Открыть файл...»; остальные аргументы не учитываются.\n"
         "ФАЙЛ, имя которого начинается с «-», указывается после «--».\n"
         "\n"
         "  -h, --help   показать эту справку и выйти\n"
         "  --version    показать версию и выйти\n"
         "\n"
         "Без окна файлы IDX преобразует trevalo-convert (trevalo-convert --help).\n";
}

std::string ProgramVersionText() {
  return "trevalo " TREVALO_VERSION;
}

}  // namespace trevalo
