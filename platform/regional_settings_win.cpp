#include <windows.h>

#include <string>

#include "platform/regional_settings.h"
#include "platform/wide_text_win.h"

namespace trevalo {
namespace {

// One of the user's locale settings as UTF-8; empty when it cannot be read.
std::string UserLocaleSetting(LCTYPE setting) {
  wchar_t buffer[LOCALE_NAME_MAX_LENGTH] = {};
  const int length =
      GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, setting, buffer, LOCALE_NAME_MAX_LENGTH);
  // The length counts the terminating zero; 0 means failure.
  return length > 1 ? win::Utf8FromWide(std::wstring_view(buffer, length - 1)) : std::string();
}

}  // namespace

TRegionalSettings ReadUserRegionalSettings() {
  const TRegionalSettings defaults;
  return {ReduceSeparatorSetting(UserLocaleSetting(LOCALE_SDECIMAL), defaults.decimalSeparator),
          ReduceSeparatorSetting(UserLocaleSetting(LOCALE_STHOUSAND), defaults.thousandsSeparator)};
}

}  // namespace trevalo
