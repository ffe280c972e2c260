/*
 * Lets the program ask for a file or show a text, each call building a fresh Qt window over the
 * active one, running it and returning once it closes. Both file choosers go through
 * ConfigureFileDialog and hand back a native path, or nothing when the user cancels. Messages and
 * errors share another path and differ only in the kind given to the box. No state is kept between
 * calls.
 */
#include "ui/qt/dialogs.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

#include "ui/qt/qt_text.h"

namespace trevalo {

namespace {

std::optional<std::string> RunFileDialog(const TFileDialogSettings& settings,
                                         TFileDialogKind kind) {
  QFileDialog dialog(QApplication::activeWindow());
  ConfigureFileDialog(dialog, settings, kind);
  // constFirst needs a non-empty list, so an accepted dialog without a selection counts as
  // cancelled.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return NativePath(dialog.selectedFiles().constFirst());
}

void RunMessageBox(std::string_view text, TMessageKind kind) {
  // The temporary pointer owns the box until the end of this statement, so it outlives exec and is
  // then destroyed.
  MakeMessageBox(QApplication::activeWindow(), text, kind)->exec();
}

}  // namespace

QStringList QtNameFilters(std::string_view filter) {
  const QStringList parts = ToQString(filter).split(u'|');
  QStringList filters;
  // Steps over description and pattern pairs: "A|*.txt;*.csv|B" gives only "A (*.txt *.csv)", as B
  // has no partner.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
    for (QString& pattern : patterns) {
      if (pattern == QStringLiteral("*.*")) pattern = QStringLiteral("*");
    }
    filters.append(parts[i] + QStringLiteral(" (") + patterns.join(u' ') + u')');
  }
  return filters;
}

QString DefaultDialogFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // The empty check comes first because QDir takes an empty path as the working folder, which
  // would pass as existing.
  return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

void ConfigureFileDialog(QFileDialog& dialog, const TFileDialogSettings& settings,
                         TFileDialogKind kind) {
  if (kind == TFileDialogKind::Open) {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
  }
  if (!settings.title.empty()) dialog.setWindowTitle(ToQString(settings.title));
  const QStringList filters = QtNameFilters(settings.filter);
  dialog.setNameFilters(filters);
  // The index counts from 1, so 2 selects filters[1].
  if (settings.filterIndex >= 1 && settings.filterIndex <= filters.size()) {
    dialog.selectNameFilter(filters[settings.filterIndex - 1]);
  }
  // Set before the file name, so that a bare name is proposed in this folder.
  dialog.setDirectory(settings.initialDir.empty() ? DefaultDialogFolder()
                                                  : ToQString(settings.initialDir));
  if (!settings.fileName.empty()) dialog.selectFile(ToQString(settings.fileName));
  dialog.setDefaultSuffix(ToQString(settings.defaultExt));
}

std::unique_ptr<TMessageBox> MakeMessageBox(QWidget* parent, std::string_view text,
                                            TMessageKind kind) {
  return std::make_unique<TMessageBox>(
      parent, ToQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), kind);
}

std::optional<std::string> TQtDialogs::ChooseFileToOpen(const TFileDialogSettings& settings) {
  return RunFileDialog(settings, TFileDialogKind::Open);
}

std::optional<std::string> TQtDialogs::ChooseFileToSave(const TFileDialogSettings& settings) {
  return RunFileDialog(settings, TFileDialogKind::Save);
}

void TQtDialogs::ShowMessage(const std::string& text) {
  RunMessageBox(text, TMessageKind::Message);
}

void TQtDialogs::ShowError(const std::string& text) {
  RunMessageBox(text, TMessageKind::Error);
}

}  // namespace trevalo
