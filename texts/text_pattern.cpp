/*
 * Puts values into the numbered places of a text in one pass, so that text inside a value is not
 * filled again.
 */
#include "texts/text_pattern.h"

namespace trevalo::detail {

std::string FillPlaces(std::string_view text, std::initializer_list<std::string_view> values) {
  std::string filled;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // "%2" gives 1, the index of the second value; 9 means no place, as a pattern has at most nine
    // values.
    const std::size_t place =
        i + 1 < text.size() && text[i] == '%' ? static_cast<unsigned char>(text[i + 1] - '1') : 9;
    if (place < values.size()) {
      filled += values.begin()[place];
      ++i;
    } else {
      filled += text[i];
    }
  }
  return filled;
}

}  // namespace trevalo::detail
