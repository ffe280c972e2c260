/*
 * Joins an action, a path and a reason into the message of a failed file operation; opening and
 * creating share one helper, so their texts differ only in the verb.
 */
#include "platform/file_error_text.h"

#include "texts/texts.h"

namespace trevalo {

namespace {

// The path goes in as given, with no escaping of quotes inside it.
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

std::string OpenFileErrorText(std::string_view path, std::string_view reason) {
  return FileErrorText("open", path, reason);
}

std::string CreateFileErrorText(std::string_view path, std::string_view reason) {
  return FileErrorText("create", path, reason);
}

std::string CreateFolderErrorText(std::string_view path, std::string_view reason) {
  return Fill(Texts().createFolderFailed, path, reason);
}

}  // namespace trevalo
