// The status line's text in its three parts, as the workflow sets it: a view short of room
// shortens the path alone, so that the head and the note with the count stay in sight.
#pragma once

#include <string>

namespace trevalo {

struct TStatusText {
  std::string head;  // "Файл: "; in the state "no file" the whole text
  std::string path;  // the loaded file's path; empty in the state "no file"
  std::string note;  // "   (...)": the count, or that there is no data

  // The text as it reads in full.
  std::string Whole() const { return head + path + note; }
};

}  // namespace trevalo
