#include "export/output_files.h"

#include <stdexcept>

#include "engine/path_pieces.h"
#include "engine/point_list_rules.h"
#include "engine/utf8.h"
#include "platform/file_io.h"

namespace trevalo {

namespace {

void AppendFileLine(std::string& out, std::string_view line, TCodePage codePage) {
  out += Utf8ToAnsi(line, codePage);
  out += "\r\n";
}

}  // namespace

std::string RightAlignFirstWord(std::string_view line) {
  // Without a space, find gives npos and substr then takes the whole line.
  const std::size_t wordLength = Utf8CharacterCount(line.substr(0, line.find(' ')));
  std::string aligned;
  // The test guards the unsigned subtraction: "A12" gets 8 - 3 = 5 spaces, while a ten-character
  // word would wrap around.
  if (wordLength < PointIdCharacters) aligned.assign(PointIdCharacters - wordLength, ' ');
  aligned += line;
  return aligned;
}

std::string TxtFileBytes(const std::vector<std::string>& txtLines, TCodePage codePage) {
  if (txtLines.empty()) throw std::out_of_range("List index out of bounds (0)");
  std::string out;
  AppendFileLine(out, txtLines[0], codePage);
  for (std::size_t i = 1; i < txtLines.size(); ++i) {
    AppendFileLine(out, RightAlignFirstWord(txtLines[i]), codePage);
  }
  return out;
}

std::string CsvFileBytes(const std::vector<std::string>& csvLines, TCodePage codePage) {
  std::string out;
  for (const std::string& line : csvLines)
    AppendFileLine(out, line, codePage);
  return out;
}

void SaveTxtFile(const std::string& path, const std::vector<std::string>& txtLines,
                 TCodePage codePage, const TReplaceCheck& mayReplace) {
  WriteWholeFile(path, TxtFileBytes(txtLines, codePage), mayReplace);
}

void SaveCsvFile(const std::string& path, const std::vector<std::string>& csvLines,
                 TCodePage codePage, const TReplaceCheck& mayReplace) {
  WriteWholeFile(path, CsvFileBytes(csvLines, codePage), mayReplace);
}

std::string DefaultBaseName(std::string_view inputPath) {
  if (inputPath.empty()) return "result";
  return std::string(NameWithoutExtension(FileNameOfPath(inputPath)));
}

}  // namespace trevalo
