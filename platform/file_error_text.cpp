#include "platform/file_error_text.h"

namespace trevalo {

namespace {

std::string FileErrorText(std::string_view action, std::string_view path, std::string_view reason,
                          std::string_view what = "file") {
  std::string text = "Unable to ";
  text += action;
  text += ' ';
  text += what;
  text += " \"";
  text += path;
  text += "\": ";
  text += reason;
  return text;
}

}  // namespace

std::string OpenFileErrorText(std::string_view path, std::string_view reason) {
  return FileErrorText("open", path, reason);
}

std::string CreateFileErrorText(std::string_view path, std::string_view reason) {
  return FileErrorText("create", path, reason);
}

std::string CreateFolderErrorText(std::string_view path, std::string_view reason) {
  return FileErrorText("create", path, reason, "folder");
}

}  // namespace trevalo
