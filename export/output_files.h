// The TXT and CSV files: their exact bytes and their writing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/codepage.h"
#include "platform/file_io.h"

namespace trevalo {

// The line with its first word (the bytes before the first space, or the whole line) padded
// with spaces in front to PointIdCharacters (8) characters; nothing is cut. Widths count
// characters as Utf8CharacterCount does, so under Windows-1251 the field is 8 bytes of the file.
std::string RightAlignFirstWord(std::string_view line);

// The TXT file: line 0 unchanged, every later line through RightAlignFirstWord, each converted
// to the code page and followed by CR LF; no byte-order mark. Throws std::out_of_range when the
// list has no line 0.
std::string TxtFileBytes(const std::vector<std::string>& txtLines, TCodePage codePage);

// The CSV file: every line unchanged, converted to the code page, followed by CR LF; no
// byte-order mark. An empty list gives an empty file.
std::string CsvFileBytes(const std::vector<std::string>& csvLines, TCodePage codePage);

// Build the file's bytes and write them with WriteWholeFile (which throws TFileError), asking
// `mayReplace` first about an existing target.
void SaveTxtFile(const std::string& path, const std::vector<std::string>& txtLines,
                 TCodePage codePage, const TReplaceCheck& mayReplace = {});
void SaveCsvFile(const std::string& path, const std::vector<std::string>& csvLines,
                 TCodePage codePage, const TReplaceCheck& mayReplace = {});

// Writes a list as one kind of output file, asking `mayReplace` about an existing file first.
using TListSaver = void (*)(const std::string& path, const std::vector<std::string>& lines,
                            TCodePage codePage, const TReplaceCheck& mayReplace);

// What tells the two outputs apart wherever one is saved: the file's extension (without the
// dot), the name the user knows it by, and its writer.
struct TOutputKind {
  std::string_view extension;
  std::string_view name;
  TListSaver save;
};

// The two outputs, TXT first: the order in which the window's save dialog lists them.
inline constexpr TOutputKind OutputKinds[] = {{"txt", "TXT", &SaveTxtFile},
                                              {"csv", "CSV", &SaveCsvFile}};
inline constexpr const TOutputKind& TxtOutput = OutputKinds[0];
inline constexpr const TOutputKind& CsvOutput = OutputKinds[1];

// The name proposed for an output file, without folder or extension: "result" when the input
// path is empty, else the input's file name without its extension.
std::string DefaultBaseName(std::string_view inputPath);

}  // namespace trevalo
