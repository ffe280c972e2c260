// The Qt view: the main window of the design (the Designer form Unit1.ui), with the file view and
// the preview window, as the view of the toolkit-free workflow TForm1 (workflow/form1.h), as
// ui/win32/form_view_win.h is on Windows. It holds none of the workflow's state.
#pragma once

#include <QAbstractButton>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/loaded_lines.h"
#include "ui/main_window_layout.h"
#include "ui/qt/preview.h"
#include "ui/qt/wait_cursor.h"
#include "ui/shortcuts.h"
#include "workflow/dialogs.h"
#include "workflow/form_view.h"

namespace Ui {
class TForm1;
}

namespace trevalo {

class TQtFormView final : public QWidget, public TFormView {
 public:
  // Builds the window from its design, in the state "no file", at its designed place and size
  // pulled inside the screen's work area. Its parts follow its size as ui/main_window_layout.h
  // lays them out; the buttons' tooltips name the shortcuts of ui/shortcuts.h, which work in the
  // main window and in the preview. An error while copying from the file view is shown through
  // `dialogs`, which must outlive the window.
  explicit TQtFormView(TDialogs& dialogs, QWidget* parent = nullptr);
  ~TQtFormView() override;

  void Bind(TForm1& form) override;
  void Unbind() override;
  void SetTitle(const std::string& title) override;
  void SetLabelText(const TStatusText& text) override;
  void SetEnabled(TFormButton button, bool enabled) override;
  bool IsChecked(TFormCheckBox box) const override;
  void SetFileLines(std::shared_ptr<const TLoadedLines> lines) override;
  void ShowPreview(const std::string& title, const std::vector<std::string>& lines) override;
  void ClearPreview(const std::string& title) override;
  void SetBusy(bool busy) override;

 protected:
  // Tells the form when the system announces a change of the regional settings; lays the parts
  // out again for a new font or style.
  void changeEvent(QEvent* event) override;
  // Follows the button panel's place to keep the file view's scroll bars above it.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // Local files and folders dropped from the file manager go to the form, which opens one file
  // like one chosen in the open dialog.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  QAbstractButton* Button(TFormButton button) const;
  QAbstractButton* Button(TPanelButton button) const;
  void AddShortcuts();
  // Places the file view, the panel and the panel's parts for the window's size.
  void LayOutParts();
  void KeepFileViewBarsInSight();

  std::unique_ptr<Ui::TForm1> ui;
  // The design's places, read from the form before anything moved.
  std::vector<QWidget*> FPanelParts;
  std::vector<TRect> FDesignedPanelParts;
  TMainWindowDesign FDesign;
  TForm1* FForm = nullptr;
  TPreview* FPreview = nullptr;  // made on first use; Qt owns it
  std::optional<TWaitCursor> FWaitCursor;
};

}  // namespace trevalo
