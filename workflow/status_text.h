// The pieces of the status line's text that a view may shorten on screen: the file's path is
// given up before the head and the note, so the count stays in sight.
#pragma once

#include <optional>
#include <string_view>

namespace trevalo {

struct TStatusPieces {
  std::string_view head;  // "Файл: "
  std::string_view path;
  std::string_view note;  // "   (...)" to the end: the count, or that there is no data
};

// The pieces of a status text of the form "Файл: " + path + "   (" + note + ")", as the window
// sets after a load; the note starts at the last "   (", since a path may hold that too. None
// for any other text (the texts of the state "no file").
std::optional<TStatusPieces> SplitStatusText(std::string_view text);

}  // namespace trevalo
