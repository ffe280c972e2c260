// The file view: the loaded lines shown whole, without copying them into a text document, so a
// file of a million lines opens at once.
#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <memory>
#include <string_view>

#include "engine/loaded_lines.h"
#include "workflow/dialogs.h"

namespace trevalo {

// A read-only list model over shared loaded lines: one row per line.
class TLinesModel final : public QAbstractListModel {
 public:
  // The most bytes of a line that the view draws; the rest only reaches the clipboard.
  static constexpr std::size_t MaxShownBytes = 4096;

  using QAbstractListModel::QAbstractListModel;

  // Shows these lines (none for a null pointer); the model keeps them alive while it shows them.
  void SetLines(std::shared_ptr<const TLoadedLines> lines);

  // The whole line of a row, 0 <= row < rowCount().
  std::string_view Line(int row) const { return (*lines_)[static_cast<std::size_t>(row)]; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  // DisplayRole: the line's first MaxShownBytes bytes, cut before a character that would not fit.
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  std::shared_ptr<const TLoadedLines> lines_;
};

// A read-only list of the lines: no wrap, vertical scroll bar always shown, several lines can be
// selected, the selection stays visible without focus, and Ctrl+C copies the selected lines
// whole, in file order, joined by line breaks.
class TFileView final : public QListView {
 public:
  explicit TFileView(QWidget* parent = nullptr);

  // Where an error while copying is shown: the window's general error handling.
  void SetDialogs(TDialogs& dialogs) { dialogs_ = &dialogs; }

  void SetLines(std::shared_ptr<const TLoadedLines> lines);
  void Clear() { SetLines(nullptr); }
  const TLinesModel& Lines() const { return model_; }

  // The selected lines as the clipboard gets them.
  QString SelectedText() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TLinesModel model_;
  TDialogs* dialogs_ = nullptr;
};

}  // namespace trevalo
