// The toolkit's own texts (file dialogs, the replace question, context menus, standard buttons)
// in the user's language. The program's own texts are not translated.
#pragma once

#include <QLocale>

namespace trevalo {

// Installs Qt's translation (qtbase_LANG.qm from Qt's translations folder) for the first of
// `locale`'s user-interface languages that has one. Returns false, changing nothing, when none
// has one (English, or the translations are not installed). Call once, after the application
// object exists; the translator lives until the program ends.
bool InstallQtTranslations(const QLocale& locale = QLocale::system());

}  // namespace trevalo
