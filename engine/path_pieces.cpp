#include "engine/path_pieces.h"

namespace trevalo {

namespace {

std::string_view SeparatorsOf(TPathStyle style) {
  return style == TPathStyle::Windows ? "\\/:" : "/";
}

bool IsSlash(char c) {
  return c == '\\' || c == '/';
}

}  // namespace

std::string_view FileNameOfPath(std::string_view path, TPathStyle style) {
  const std::size_t last = path.find_last_of(SeparatorsOf(style));
  return last == std::string_view::npos ? path : path.substr(last + 1);
}

std::string_view FolderOfPath(std::string_view path, TPathStyle style) {
  const std::string_view separators = SeparatorsOf(style);
  const std::size_t last = path.find_last_of(separators);
  if (last == std::string_view::npos) return {};
  std::size_t length = last + 1;  // keeps the separator: "C:\" and "/" stay roots
  if (length > 1 && IsSlash(path[last]) &&
      separators.find(path[last - 1]) == std::string_view::npos) {
    length = last;
  }
  return path.substr(0, length);
}

std::string_view NameWithoutExtension(std::string_view fileName) {
  const std::size_t dot = fileName.rfind('.');
  return dot == std::string_view::npos || dot == 0 ? fileName : fileName.substr(0, dot);
}

}  // namespace trevalo
