#include "ui/qt/form_view.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QUrl>
#include <algorithm>

#include "ui/qt/button_keys.h"
#include "ui/qt/fixed_font.h"
#include "ui/qt/preview.h"
#include "ui/qt/program_icon.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/wait_cursor.h"
#include "ui/qt/work_area.h"
#include "ui_Unit1.h"
#include "workflow/form1.h"

namespace trevalo {

namespace {

constexpr QPoint DesignedPlace{444, 182};

// What a drag carries when it is files and folders of this computer; nothing for any other drag.
std::optional<std::vector<TDroppedItem>> DroppedItems(const QMimeData* data) {
  const QList<QUrl> urls = data->urls();
  if (urls.isEmpty()) return {};
  std::vector<TDroppedItem> items;
  for (const QUrl& url : urls) {
    if (!url.isLocalFile()) return {};
    const QString path = url.toLocalFile();
    items.push_back({NativePath(path), QFileInfo(path).isDir()});
  }
  return items;
}

// The least width in which a part of the panel shows its caption uncut: a check box its box and
// text; a push button its text within the style's frame and margins, not the least width some
// styles give every button, so that the designed widths stay where they suffice.
int CaptionWidth(const QWidget& part) {
  if (const auto* button = qobject_cast<const QPushButton*>(&part)) {
    const QStyle* style = button->style();
    return button->fontMetrics().horizontalAdvance(button->text()) +
           2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button));
  }
  return part.sizeHint().width();
}

}  // namespace

TQtFormView::TQtFormView(TDialogs& dialogs, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TForm1>()) {
  ui->setupUi(this);
  // The design's places as the form gives them, before the window or its parts move.
  for (QWidget* part : ui->Panel1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    FPanelParts.push_back(part);
    FDesignedPanelParts.push_back(ToRect(part->geometry()));
  }
  FDesign = {width(), height(), ToRect(ui->Memo1->geometry()), ui->Panel1->maximumHeight(),
             FDesignedPanelParts};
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
  LayOutParts();
  KeepInsideWorkArea(*this, DesignedPlace);
  LetEnterPressButtons(*this);
  AddShortcuts();
  setAcceptDrops(true);
}

TQtFormView::~TQtFormView() = default;

void TQtFormView::Bind(TForm1& form) {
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

void TQtFormView::Unbind() {
  FForm = nullptr;
}

void TQtFormView::SetTitle(const std::string& title) {
  setWindowTitle(ToQString(title));
}

void TQtFormView::SetLabelText(const TStatusText& text) {
  ui->Label1->SetStatus(text);
}

QAbstractButton* TQtFormView::Button(TPanelButton button) const {
  switch (button) {
    case TPanelButton::btnOpen:
      return ui->btnOpen;
    case TPanelButton::btnSaveTxt:
      return ui->btnSaveTxt;
    case TPanelButton::btnSaveCsv:
      return ui->btnSaveCsv;
    case TPanelButton::btnNext:
      return ui->btnNext;
    case TPanelButton::btnAbout:
      return ui->btnAbout;
  }
  return nullptr;
}

void TQtFormView::AddShortcuts() {
  for (const TPanelButton button : {TPanelButton::btnOpen, TPanelButton::btnSaveTxt,
                                    TPanelButton::btnSaveCsv, TPanelButton::btnNext}) {
    Button(button)->setToolTip(ToQString(ToolTipOf(button)));
  }
  for (const TShortcut& shortcut : Shortcuts()) {
    auto* key = new QShortcut(QKeySequence(ToQString(shortcut.keys)), this);
    // In the preview too; a modal dialog or message box still keeps it from both windows.
    key->setContext(Qt::ApplicationShortcut);
    connect(key, &QShortcut::activated, this, [this, shortcut] {
      const std::optional<TPanelButton> button = ButtonToPress(
          shortcut, [this](TPanelButton candidate) { return Button(candidate)->isEnabled(); });
      if (button) Button(*button)->click();
    });
  }
}

QAbstractButton* TQtFormView::Button(TFormButton button) const {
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

void TQtFormView::SetEnabled(TFormButton button, bool enabled) {
  Button(button)->setEnabled(enabled);
}

bool TQtFormView::IsChecked(TFormCheckBox box) const {
  return (box == TFormCheckBox::chkExportMEAS ? ui->chkExportMEAS : ui->chkExportFIX)->isChecked();
}

void TQtFormView::SetFileLines(std::shared_ptr<const TLoadedLines> lines) {
  ui->Memo1->SetLines(std::move(lines));
}

void TQtFormView::ShowPreview(const std::string& title, const std::vector<std::string>& lines) {
  if (!FPreview) {
    FPreview =
        new TPreview(*this, QRect(ui->Panel1->mapToGlobal(QPoint(0, 0)), ui->Panel1->size()));
  }
  FPreview->Show(title, lines);
}

void TQtFormView::ClearPreview(const std::string& title) {
  if (FPreview) FPreview->Clear(title);
}

void TQtFormView::SetBusy(bool busy) {
  if (busy) {
    FWaitCursor.emplace();
  } else {
    FWaitCursor.reset();
  }
}

bool TQtFormView::eventFilter(QObject* watched, QEvent* event) {
  const bool placeChanged = event->type() == QEvent::Move || event->type() == QEvent::Resize;
  if (placeChanged && (watched == ui->Panel1 || watched == ui->Memo1)) KeepFileViewBarsInSight();
  return QWidget::eventFilter(watched, event);
}

void TQtFormView::resizeEvent(QResizeEvent* event) {
  LayOutParts();
  QWidget::resizeEvent(event);
}

void TQtFormView::LayOutParts() {
  if (FPanelParts.empty()) return;  // still being made
  std::vector<int> needed;
  for (const QWidget* part : FPanelParts)
    needed.push_back(CaptionWidth(*part));
  // Qt scales the widgets to the display: their pixels are the design's, those at 96 DPI.
  const TMainWindowPlaces places = LayOutMainWindow(FDesign, needed, width(), height(), 96);
  // The window's layout docks the panel to the bottom; it only gets its height here, and takes
  // it at once rather than at the next turn of the event loop.
  if (ui->Panel1->height() != places.panel.Height()) {
    ui->Panel1->setFixedHeight(places.panel.Height());
    layout()->activate();
  }
  ui->Memo1->setGeometry(ToQRect(places.fileView));
  for (std::size_t i = 0; i < FPanelParts.size(); ++i)
    FPanelParts[i]->setGeometry(ToQRect(places.panelParts[i]));
}

void TQtFormView::KeepFileViewBarsInSight() {
  const QRect memo = ui->Memo1->geometry();
  ui->Memo1->SetCoveredBottom(memo.bottom() + 1 - std::max(ui->Panel1->y(), memo.top()));
}

void TQtFormView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange && FForm) FForm->RegionalSettingsChanged();
  // Captions in another font may need other widths.
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) LayOutParts();
  QWidget::changeEvent(event);
}

void TQtFormView::dragEnterEvent(QDragEnterEvent* event) {
  if (FForm && DroppedItems(event->mimeData())) event->acceptProposedAction();
}

void TQtFormView::dropEvent(QDropEvent* event) {
  const std::optional<std::vector<TDroppedItem>> items = DroppedItems(event->mimeData());
  if (!FForm || !items) return;
  event->acceptProposedAction();
  FForm->FilesDropped(*items);
}

}  // namespace trevalo
