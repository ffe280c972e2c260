/*
 * Cuts paths by bytes into folder, name and extension, returning views into the caller's text,
 * which must outlive them. FolderPrefixOfPath finds the last separator, and the other two path
 * functions build on its cut.
 */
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

std::string_view FolderPrefixOfPath(std::string_view path, TPathStyle style) {
  const std::size_t last = path.find_last_of(SeparatorsOf(style));
  return last == std::string_view::npos ? std::string_view() : path.substr(0, last + 1);
}

std::string_view FileNameOfPath(std::string_view path, TPathStyle style) {
  return path.substr(FolderPrefixOfPath(path, style).size());
}

std::string_view FolderOfPath(std::string_view path, TPathStyle style) {
  const std::string_view separators = SeparatorsOf(style);
  // Keeps the separator when it is the first byte or follows another: "C:\" and "/" stay roots.
  std::string_view folder = FolderPrefixOfPath(path, style);
  // The ':' of "C:", the prefix of "C:a.idx", is no slash and stays, while "C:\data\" loses its
  // last byte because 'a' precedes it.
  if (folder.size() > 1 && IsSlash(folder.back()) &&
      separators.find(folder[folder.size() - 2]) == std::string_view::npos) {
    folder.remove_suffix(1);
  }
  return folder;
}

std::string_view NameWithoutExtension(std::string_view fileName) {
  const std::size_t dot = fileName.rfind('.');
  return dot == std::string_view::npos || dot == 0 ? fileName : fileName.substr(0, dot);
}

}  // namespace trevalo
