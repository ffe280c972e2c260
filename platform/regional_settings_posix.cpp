#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/detail/codepage_1251.h"
#include "platform/regional_settings.h"

namespace trevalo {

namespace {

// The locale that decides number formatting, found as the C library finds it for
// setlocale(LC_NUMERIC, ""): LC_ALL, then LC_NUMERIC, then LANG.
std::string NumericLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* const value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return "C";
}

// A setting as UTF-8 text, from a locale whose charset is `charset`. Besides UTF-8 only our own
// 1251 can be decoded; other charsets give their ASCII settings, and anything else there counts
// as unreadable.
std::string AsUtf8(const char* setting, std::string_view charset) {
  if (setting == nullptr) return {};
  const std::string_view text(setting);
  if (charset == "UTF-8" || charset == "utf8") return std::string(text);
  if (charset == "CP1251") return Decode1251(text);
  const bool ascii = std::all_of(text.begin(), text.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  return ascii ? std::string(text) : std::string();
}

struct TLocaleDeleter {
  void operator()(std::remove_pointer_t<locale_t>* locale) const { ::freelocale(locale); }
};

}  // namespace

TRegionalSettings ReadUserRegionalSettings() {
  const TRegionalSettings defaults;
  // The character type comes from the same locale so that CODESET names the charset of its
  // number settings. The process locale, which Qt sets, is left alone.
  const std::unique_ptr<std::remove_pointer_t<locale_t>, TLocaleDeleter> locale(
      ::newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK, NumericLocaleName().c_str(), locale_t{}));
  if (!locale) return defaults;
  const std::string_view charset = ::nl_langinfo_l(CODESET, locale.get());
  TRegionalSettings settings;
  settings.decimalSeparator = ReduceSeparatorSetting(
      AsUtf8(::nl_langinfo_l(RADIXCHAR, locale.get()), charset), defaults.decimalSeparator);
  settings.thousandsSeparator = ReduceSeparatorSetting(
      AsUtf8(::nl_langinfo_l(THOUSEP, locale.get()), charset), defaults.thousandsSeparator);
  return settings;
}

}  // namespace trevalo
