#include "ui/qt/Unit1.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <algorithm>

#include "ui/qt/button_keys.h"
#include "ui/qt/fixed_font.h"
#include "ui/qt/preview.h"
#include "ui/qt/program_icon.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/wait_cursor.h"
#include "ui/qt/window_placement.h"
#include "ui_Unit1.h"
#include "workflow/form1.h"

namespace trevalo {

namespace {

constexpr QPoint DesignedPlace{444, 182};

// The path of a drag that carries exactly one local file, or nothing.
std::optional<QString> DroppedFile(const QMimeData* data) {
  const QList<QUrl> urls = data->urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return {};
  const QString path = urls.front().toLocalFile();
  if (QFileInfo(path).isDir()) return {};
  return path;
}

QString JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += '\n';
    text += lines[i];
  }
  return ToQString(text);
}

}  // namespace

TMainWindow::TMainWindow(TDialogs& dialogs, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TForm1>()) {
  ui->setupUi(this);
  setWindowIcon(ProgramIcon());
  ui->Memo1->setFont(FixedPitchFont());
  ui->Memo1->SetDialogs(dialogs);
  // The file view keeps its designed place, so it reaches down over the button panel (by a few
  // pixels in the designed size, more in a shorter window): the panel lies on top and keeps its
  // buttons in sight, and the view's scroll bars end above the panel.
  ui->Panel1->raise();
  ui->Panel1->installEventFilter(this);
  ui->Memo1->installEventFilter(this);
  KeepFileViewBarsInSight();
  QFont labelFont = ui->Label1->font();
  labelFont.setPixelSize(13);
  ui->Label1->setFont(labelFont);
  // The design's check box widths suit an 8-point face; a larger system font would cut the text.
  for (QCheckBox* box : {ui->chkExportMEAS, ui->chkExportFIX}) {
    box->resize(std::max(box->width(), box->sizeHint().width()), box->height());
  }
  KeepInsideWorkArea(*this, DesignedPlace);
  LetEnterPressButtons(*this);
  setAcceptDrops(true);
}

TMainWindow::~TMainWindow() = default;

void TMainWindow::Bind(TForm1& form) {
  FForm = &form;
  // Through FForm, so that a click after Unbind reaches no form.
  connect(ui->btnOpen, &QAbstractButton::clicked, this, [this] {
    if (FForm) FForm->btnOpenClick();
  });
  connect(ui->btnSaveTxt, &QAbstractButton::clicked, this, [this] {
    if (FForm) FForm->btnSaveTxtClick();
  });
  connect(ui->btnSaveCsv, &QAbstractButton::clicked, this, [this] {
    if (FForm) FForm->btnSaveCsvClick();
  });
  connect(ui->btnNext, &QAbstractButton::clicked, this, [this] {
    if (FForm) FForm->btnNextClick();
  });
  connect(ui->btnAbout, &QAbstractButton::clicked, this, [this] {
    if (FForm) FForm->btnAboutClick();
  });
}

void TMainWindow::Unbind() {
  FForm = nullptr;
}

void TMainWindow::SetTitle(const std::string& title) {
  setWindowTitle(ToQString(title));
}

void TMainWindow::SetLabelText(const std::string& text) {
  ui->Label1->setText(ToQString(text));
}

QAbstractButton* TMainWindow::Button(TFormButton button) const {
  switch (button) {
    case TFormButton::btnSaveTxt:
      return ui->btnSaveTxt;
    case TFormButton::btnSaveCsv:
      return ui->btnSaveCsv;
    case TFormButton::btnNext:
      return ui->btnNext;
  }
  return nullptr;
}

void TMainWindow::SetEnabled(TFormButton button, bool enabled) {
  Button(button)->setEnabled(enabled);
}

bool TMainWindow::IsChecked(TFormCheckBox box) const {
  return (box == TFormCheckBox::chkExportMEAS ? ui->chkExportMEAS : ui->chkExportFIX)->isChecked();
}

void TMainWindow::SetFileLines(std::shared_ptr<const TLoadedLines> lines) {
  ui->Memo1->SetLines(std::move(lines));
}

void TMainWindow::ShowPreview(const std::string& title, const std::vector<std::string>& lines) {
  if (!FResultForm) {
    const TPreviewParts parts = MakePreview(this);
    FResultForm = parts.form;
    FResultMemo = parts.memo;
  }
  FResultForm->setWindowTitle(ToQString(title));
  FResultMemo->setPlainText(JoinLines(lines));
  // A preview the user minimised comes back too: raising alone leaves it minimised.
  FResultForm->setWindowState(FResultForm->windowState() & ~Qt::WindowMinimized);
  FResultForm->show();
  FResultForm->raise();
  FResultForm->activateWindow();
}

void TMainWindow::ClearPreview() {
  if (FResultMemo) FResultMemo->clear();
}

void TMainWindow::SetBusy(bool busy) {
  if (busy) {
    FWaitCursor.emplace();
  } else {
    FWaitCursor.reset();
  }
}

bool TMainWindow::eventFilter(QObject* watched, QEvent* event) {
  const bool placeChanged = event->type() == QEvent::Move || event->type() == QEvent::Resize;
  if (placeChanged && (watched == ui->Panel1 || watched == ui->Memo1)) KeepFileViewBarsInSight();
  return QWidget::eventFilter(watched, event);
}

void TMainWindow::KeepFileViewBarsInSight() {
  const QRect memo = ui->Memo1->geometry();
  ui->Memo1->SetCoveredBottom(memo.bottom() + 1 - std::max(ui->Panel1->y(), memo.top()));
}

void TMainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange && FForm) FForm->RegionalSettingsChanged();
  QWidget::changeEvent(event);
}

void TMainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (FForm && DroppedFile(event->mimeData())) event->acceptProposedAction();
}

void TMainWindow::dropEvent(QDropEvent* event) {
  const std::optional<QString> path = DroppedFile(event->mimeData());
  if (!FForm || !path) return;
  event->acceptProposedAction();
  FForm->OpenFile(NativePath(*path));
}

}  // namespace trevalo
