// The main window on Qt: the design's widgets, the file view and the preview window, as the view
// of the toolkit-free workflow TForm1 (workflow/form1.h). It holds none of the workflow's state.
#pragma once

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/loaded_lines.h"
#include "ui/qt/wait_cursor.h"
#include "workflow/dialogs.h"
#include "workflow/form_view.h"

namespace Ui {
class TForm1;
}

namespace trevalo {

class TMainWindow final : public QWidget, public TFormView {
 public:
  // Builds the window from its design, in the state "no file". An error while copying from the
  // file view is shown through `dialogs`, which must outlive the window.
  explicit TMainWindow(TDialogs& dialogs, QWidget* parent = nullptr);
  ~TMainWindow() override;

  void Bind(TForm1& form) override;
  void Unbind() override;
  void SetTitle(const std::string& title) override;
  void SetLabelText(const std::string& text) override;
  void SetEnabled(TFormButton button, bool enabled) override;
  bool IsChecked(TFormCheckBox box) const override;
  void SetFileLines(std::shared_ptr<const TLoadedLines> lines) override;
  void ShowPreview(const std::string& title, const std::vector<std::string>& lines) override;
  void ClearPreview() override;
  void SetBusy(bool busy) override;

 protected:
  // Tells the form when the system announces a change of the regional settings.
  void changeEvent(QEvent* event) override;
  // Follows the button panel's place to keep the file view's scroll bars above it.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // One local file dropped from the file manager is opened like one chosen in the open dialog.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  QAbstractButton* Button(TFormButton button) const;
  void KeepFileViewBarsInSight();

  std::unique_ptr<Ui::TForm1> ui;
  TForm1* FForm = nullptr;
  QWidget* FResultForm = nullptr;
  QPlainTextEdit* FResultMemo = nullptr;
  std::optional<TWaitCursor> FWaitCursor;
};

}  // namespace trevalo
