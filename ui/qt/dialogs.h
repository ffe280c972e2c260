// The dialogs and message boxes of the running program: QFileDialog and TMessageBox.
#pragma once

#include <QFileDialog>
#include <QStringList>
#include <memory>
#include <string_view>

#include "ui/qt/message_box.h"
#include "workflow/dialogs.h"

namespace trevalo {

// Qt name filters for a filter in the "Description|patterns|..." form: each description is
// kept exactly, its ';'-separated patterns follow in parentheses separated by spaces, and
// "*.*" becomes "*" so that it matches every file, also one without an extension.
// "Все файлы|*.*" gives "Все файлы (*)". A description without patterns is dropped.
QStringList QtNameFilters(std::string_view filter);

enum class TFileDialogKind { Open, Save };

// Where a file dialog given no initial folder starts: the user's Documents folder where it exists
// (as the desktop names it: ~/Документы for a Russian user), else the home folder. The working
// folder would be "/" for a program started from the menu.
QString DefaultDialogFolder();

// Applies the settings to the dialog: title (when not empty), name filters with the entry
// `filterIndex` selected (ignored when out of range), initial folder (DefaultDialogFolder when
// empty), proposed file name (when not empty), default suffix. Open: an existing file must be
// chosen. Save: replacing an existing file is confirmed first.
void ConfigureFileDialog(QFileDialog& dialog, const TFileDialogSettings& settings,
                         TFileDialogKind kind);

// The message box for a text of the program (CR LF shown as a line break): see TMessageBox.
std::unique_ptr<TMessageBox> MakeMessageBox(QWidget* parent, std::string_view text,
                                            TMessageKind kind);

class TQtDialogs final : public TDialogs {
 public:
  std::optional<std::string> ChooseFileToOpen(const TFileDialogSettings& settings) override;
  std::optional<std::string> ChooseFileToSave(const TFileDialogSettings& settings) override;
  void ShowMessage(const std::string& text) override;
  void ShowError(const std::string& text) override;
};

}  // namespace trevalo
