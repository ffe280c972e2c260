/*
 * Builds the open and create errors from one English pattern, while the folder error takes its
 * whole sentence from the texts in use; each function returns the error, and throwing it is left
 * to the caller.
 */
#include "platform/detail/file_errors.h"

#include <string>

#include "texts/texts.h"

namespace trevalo {

namespace {

std::string FileErrorText(std::string_view action, std::string_view path, std::string_view reason) {
  std::string text = "Unable to ";
  text += action;
  text += " file \"";
  text += path;
  text += "\": ";
  text += reason;
  return text;
}

}  // namespace

TFileError OpenError(std::string_view path, std::string_view reason) {
  return TFileError(FileErrorText("open", path, reason));
}

TFileError CreateError(std::string_view path, std::string_view reason) {
  return TFileError(FileErrorText("create", path, reason));
}

TFileError CreateFolderError(std::string_view path, std::string_view reason) {
  return TFileError(Fill(Texts().createFolderFailed, path, reason));
}

}  // namespace trevalo
