#include "workflow/status_text.h"

namespace trevalo {

namespace {

constexpr std::string_view Head = "Файл: ";
// Both notes, "   (подготовлено строк данных: N)" and "   (данных нет)", begin with this.
constexpr std::string_view NoteStart = "   (";

}  // namespace

std::optional<TStatusPieces> SplitStatusText(std::string_view text) {
  if (!text.starts_with(Head) || !text.ends_with(')')) return {};
  const std::size_t noteAt = text.rfind(NoteStart);
  if (noteAt == std::string_view::npos || noteAt < Head.size()) return {};
  return TStatusPieces{text.substr(0, Head.size()), text.substr(Head.size(), noteAt - Head.size()),
                       text.substr(noteAt)};
}

}  // namespace trevalo
