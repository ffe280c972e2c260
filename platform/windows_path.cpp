/*
 * Works on the text of paths alone and never asks the system whether they exist.
 * ExtendedLengthPath and ClassicPath add and strip the prefix by which FoldersDownTo finds the
 * volume; IsReservedDeviceName looks only at the last name.
 */
#include "platform/windows_path.h"

#include <algorithm>

namespace trevalo {

namespace {

// Only `text` is folded, so `upperWord` must already be in capitals. Different lengths compare
// unequal.
bool EqualsIgnoringAsciiCase(std::string_view text, std::string_view upperWord) {
  return std::equal(text.begin(), text.end(), upperWord.begin(), upperWord.end(),
                    [](char a, char b) {
                      return (a >= 'a' && a <= 'z' ? static_cast<char>(a - 'a' + 'A') : a) == b;
                    });
}

// COM and LPT take a digit 1-9 or a superscript ¹ ² ³.
bool IsPortNumber(std::string_view text) {
  return (text.size() == 1 && text[0] >= '1' && text[0] <= '9') || text == "\xC2\xB9" ||
         text == "\xC2\xB2" || text == "\xC2\xB3";
}

}  // namespace

std::string ExtendedLengthPath(std::string_view fullPath) {
  if (fullPath.starts_with("\\\\?\\") || fullPath.starts_with("\\\\.\\")) {
    return std::string(fullPath);
  }
  // Tested after the two forms above, which also begin with two backslashes.
  if (fullPath.starts_with("\\\\")) return "\\\\?\\UNC\\" + std::string(fullPath.substr(2));
  const bool drive =
      fullPath.size() >= 3 && fullPath[1] == ':' && fullPath[2] == '\\' &&
      ((fullPath[0] >= 'A' && fullPath[0] <= 'Z') || (fullPath[0] >= 'a' && fullPath[0] <= 'z'));
  if (drive) return "\\\\?\\" + std::string(fullPath);
  return std::string(fullPath);
}

std::string ClassicPath(std::string_view path) {
  // The longer prefix goes first, since it also begins with "\\?\": the other order would turn
  // "\\?\UNC\server\share" into "UNC\server\share".
  if (path.starts_with("\\\\?\\UNC\\")) return "\\\\" + std::string(path.substr(8));
  if (path.starts_with("\\\\?\\")) return std::string(path.substr(4));
  return std::string(path);
}

std::vector<std::string> FoldersDownTo(std::string_view extendedPath) {
  // Where the volume ends: "\\?\C:" or "\\?\UNC\server\share".
  std::size_t volumeEnd = std::string_view::npos;
  constexpr std::string_view Unc = "\\\\?\\UNC\\";
  if (extendedPath.starts_with(Unc)) {
    const std::size_t server = extendedPath.find('\\', Unc.size());
    if (server != std::string_view::npos) volumeEnd = extendedPath.find('\\', server + 1);
  } else if (extendedPath.starts_with("\\\\?\\") && extendedPath.size() >= 6 &&
             extendedPath[5] == ':') {
    // In "\\?\C:\a" the colon is at index 5, so 6 is the backslash after the volume.
    volumeEnd = 6;
  }
  if (volumeEnd == std::string_view::npos) return {std::string(extendedPath)};
  std::vector<std::string> folders;
  for (std::size_t nameEnd = volumeEnd; nameEnd < extendedPath.size();) {
    const std::size_t nameStart = nameEnd + 1;
    // For "\\?\C:\a\b" the name ends at 8, giving "\\?\C:\a", then at 10, the size, giving the
    // whole path. A trailing backslash leaves an empty name, which is skipped.
    nameEnd = std::min(extendedPath.find('\\', nameStart), extendedPath.size());
    if (nameEnd > nameStart) folders.emplace_back(extendedPath.substr(0, nameEnd));
  }
  return folders;
}

bool IsReservedDeviceName(std::string_view path) {
  // The last piece after a slash, less a drive ("C:aux.txt"), up to an extension or a stream.
  std::string_view name = path.substr(path.find_last_of("\\/") + 1);
  if (name.size() >= 2 && name[1] == ':') name.remove_prefix(2);
  // "NUL .tar.gz" becomes "NUL " here, and the loop below drops the space.
  name = name.substr(0, name.find_first_of(".:"));
  while (!name.empty() && name.back() == ' ')
    name.remove_suffix(1);
  for (const std::string_view device : {"CON", "PRN", "AUX", "NUL"}) {
    if (EqualsIgnoringAsciiCase(name, device)) return true;
  }
  for (const std::string_view port : {"COM", "LPT"}) {
    // "com1" splits into "com" and "1" and matches; "COM" alone is too short, and "COM10" leaves
    // "10", which is no port number.
    if (name.size() > 3 && EqualsIgnoringAsciiCase(name.substr(0, 3), port) &&
        IsPortNumber(name.substr(3))) {
      return true;
    }
  }
  return false;
}

}  // namespace trevalo
