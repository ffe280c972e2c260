// A text of the program's own, with places for values (%1, %2, ...) that each language puts where
// its grammar wants them; checked when the program is compiled.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace trevalo {

namespace detail {

// N when every '%' of `text` begins one of the places %1 to %9 and each of %1 to %N occurs in
// it (0 for a text without '%'); -1 otherwise.
consteval int PlaceCount(std::string_view text) {
  unsigned seen = 0;
  int highest = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') continue;
    if (i + 1 == text.size() || text[i + 1] < '1' || text[i + 1] > '9') return -1;
    const int place = text[++i] - '0';
    seen |= 1u << place;
    if (place > highest) highest = place;
  }
  return seen == ((1u << (highest + 1)) - 2) ? highest : -1;
}

// The text with %K replaced by values[K - 1]; a '%' inside a value stays as it is.
std::string FillPlaces(std::string_view text, std::initializer_list<std::string_view> values);

}  // namespace detail

// A text with the places %1 to %N for N values, each at least once, in any order; every '%' of
// it begins a place. A text that breaks this rule does not compile.
template <int N>
class TPattern {
 public:
  consteval TPattern(const char* text) : text_(text) {
    if (detail::PlaceCount(text_) != N) throw "the places of a text are %1 to %N, each used";
  }

  constexpr std::string_view text() const { return text_; }

 private:
  std::string_view text_;
};

// A text without places.
using TText = TPattern<0>;

// The pattern with its places filled by `values`, in their order.
template <int N, typename... Values>
requires(sizeof...(Values) == N) std::string
    Fill(const TPattern<N>& pattern, const Values&... values) {
  return detail::FillPlaces(pattern.text(), {std::string_view(values)...});
}

}  // namespace trevalo
