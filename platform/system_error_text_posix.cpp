#include "platform/system_error_text.h"

#include <locale.h>
#include <string.h>

#include <memory>
#include <string>
#include <type_traits>

namespace trevalo {

namespace {

struct TLocaleDeleter {
  void operator()(std::remove_pointer_t<locale_t>* locale) const { ::freelocale(locale); }
};
using TLocale = std::unique_ptr<std::remove_pointer_t<locale_t>, TLocaleDeleter>;

// The user's message language with UTF-8 characters, or the plain C locale.
TLocale MessagesLocale() {
  if (locale_t user = ::newlocale(LC_MESSAGES_MASK, "", locale_t{})) {
    // On success the new locale takes `user` over; on failure `user` is still ours.
    if (locale_t utf8 = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", user)) return TLocale(utf8);
    ::freelocale(user);
  }
  return TLocale(::newlocale(LC_ALL_MASK, "C", locale_t{}));
}

}  // namespace

std::string SystemErrorText(int error) {
  const TLocale locale = MessagesLocale();
  const char* const text = locale ? ::strerror_l(error, locale.get()) : nullptr;
  return text ? text : "Unknown error " + std::to_string(error);
}

}  // namespace trevalo
