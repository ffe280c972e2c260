/*
 * Runs the main window: a button, a dropped file or a start-up path leads to LoadFile, which reads
 * the lines, shows them in Memo1, parses them and then shows the data or a no-data message.
 * FTxtLines, FCsvLines and FFileName carry the result on to the preview and the save buttons,
 * which write the lists without parsing again. Opening and saving both ask first that MEAS or FIX
 * is ticked. ShowData turns the save buttons on; ShowNoData and btnNextClick turn them off. Button
 * handlers may throw, because Bind runs them under RunGuarded.
 */
#include "ui/Unit1.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QScreen>
#include <QShowEvent>
#include <QUrl>
#include <algorithm>

#include "engine/parse_table.h"
#include "engine/path_pieces.h"
#include "engine/run_outcome.h"
#include "export/output_files.h"
#include "platform/codepage.h"
#include "platform/load_file.h"
#include "platform/regional_settings.h"
#include "ui/fixed_font.h"
#include "workflow/guarded_call.h"
#include "ui/qt_text.h"
#include "ui/result_window.h"
#include "ui/wait_cursor.h"
#include "ui_Unit1.h"

namespace trevalo {

namespace {

constexpr char kVersion[] = TREVALO_VERSION;

constexpr char kChooseClassMessage[] =
    "Для экспорта необходимо выбрать, что экспортировать — MEAS, или FIX, или и MEAS и FIX.\r\n"
    "Если ничего экспортировать не требуется, просто завершите сеанс.";

constexpr QPoint kDesignedPlace{444, 182};

// The designed place of the frame, pulled back inside the screen when a window of `size`, frame
// included, would stick out of it.
QPoint PlaceOnScreen(QPoint designed, QSize size, QRect screen) {
  // QRect::right() is the last column inside, hence the + 1. On a screen from 0 to 1279 a window
  // 900 wide moves from 444 to 380; for one 1400 wide the min gives -120 and the max puts it at 0,
  // so that the top left corner stays in sight.
  const int x = std::max(screen.left(), std::min(designed.x(), screen.right() + 1 - size.width()));
  const int y = std::max(screen.top(), std::min(designed.y(), screen.bottom() + 1 - size.height()));
  return {x, y};
}

// The path of a drag that carries exactly one local file, or nothing.
std::optional<QString> DroppedFile(const QMimeData* data) {
  const QList<QUrl> urls = data->urls();
  // Several files or a link that is not a local file are refused here, a folder below;
  // dragEnterEvent then leaves the drag unaccepted.
  if (urls.size() != 1 || !urls.front().isLocalFile()) return {};
  const QString path = urls.front().toLocalFile();
  if (QFileInfo(path).isDir()) return {};
  return path;
}

// Line ends go between the lines and not after the last, so the preview gets no extra empty line;
// an empty list gives an empty text.
QString JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += '\n';
    text += lines[i];
  }
  return ToQString(text);
}

}  // namespace

TForm1::TForm1(TDialogs& dialogs, QWidget* parent)
    : QWidget(parent), FDialogs(dialogs), ui(std::make_unique<Ui::TForm1>()) {
  ui->setupUi(this);
  setWindowTitle(windowTitle() + ToQString(std::string(" — версия ") + kVersion));
  Bind(ui->btnOpen, &TForm1::btnOpenClick);
  Bind(ui->btnSaveTxt, &TForm1::btnSaveTxtClick);
  Bind(ui->btnSaveCsv, &TForm1::btnSaveCsvClick);
  Bind(ui->btnNext, &TForm1::btnNextClick);
  Bind(ui->btnAbout, &TForm1::btnAboutClick);
  ui->Memo1->setFont(FixedPitchFont());
  ui->Memo1->SetDialogs(FDialogs);
  // The file view keeps its designed place, so in a shorter window it reaches down over the
  // button panel: the panel lies on top and keeps its buttons in sight.
  ui->Panel1->raise();
  QFont labelFont = ui->Label1->font();
  labelFont.setPixelSize(13);
  ui->Label1->setFont(labelFont);
  // The design's check box widths suit an 8-point face; a larger system font would cut the text.
  for (QCheckBox* box : {ui->chkExportMEAS, ui->chkExportFIX}) {
    box->resize(std::max(box->width(), box->sizeHint().width()), box->height());
  }
  move(PlaceOnScreen(kDesignedPlace, size(), screen()->availableGeometry()));
  setAcceptDrops(true);

  OpenDialog1.filter = "Файлы данных|*.idx;*.txt;*.dat|Все файлы|*.*";
  // The save handlers pass filterIndex 1 for TXT and 2 for CSV, so these pairs must keep this
  // order.
  SaveDialog1.filter = "Текстовый файл|*.txt|CSV (Excel)|*.csv";
  FRegional = ReadUserRegionalSettings();
}

// Defined here, where Ui::TForm1 is a complete type: unique_ptr needs that to delete it.
TForm1::~TForm1() = default;

void TForm1::Bind(QAbstractButton* button, void (TForm1::*handler)()) {
  // The window is the connection's context, so the captured this is not used once the window is
  // gone.
  connect(button, &QAbstractButton::clicked, this,
          [this, handler] { RunGuarded(FDialogs, [this, handler] { (this->*handler)(); }); });
}

void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) {
    // The new settings count from the next parse; lists already made stay as they are, since
    // nothing is parsed again here.
    RunGuarded(FDialogs, [this] { FRegional = ReadUserRegionalSettings(); });
  }
  QWidget::changeEvent(event);
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Spontaneous shows come from the window system, as when a minimised window is restored. FPlaced
  // limits the move to one time, so a window the user has moved stays there when it is hidden and
  // shown again.
  if (FPlaced || event->spontaneous()) return;
  FPlaced = true;
  // Before the first show the frame is unknown, so the place made at construction counts only
  // the client area; a title bar could still push the button row under the screen's bottom.
  move(PlaceOnScreen(kDesignedPlace, frameGeometry().size(), screen()->availableGeometry()));
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
  if (DroppedFile(event->mimeData())) event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
  const std::optional<QString> path = DroppedFile(event->mimeData());
  if (!path) return;
  event->acceptProposedAction();
  OpenFile(NativePath(*path));
}

void TForm1::OpenFile(const std::string& path) {
  // Drops and start-up paths do not pass through Bind, so the error handling is set up here.
  RunGuarded(FDialogs, [this, &path] {
    if (ConfirmClassChosen()) LoadFile(path);
  });
}

bool TForm1::AnyClassChecked() const {
  return ui->chkExportMEAS->isChecked() || ui->chkExportFIX->isChecked();
}

bool TForm1::ConfirmClassChosen() {
  if (AnyClassChecked()) return true;
  FDialogs.ShowMessage(kChooseClassMessage);
  return false;
}

void TForm1::btnOpenClick() {
  // Asked before the dialog opens, so that the user does not choose a file in vain.
  if (!ConfirmClassChosen()) return;
  const std::optional<std::string> path = FDialogs.ChooseFileToOpen(OpenDialog1);
  if (path) LoadFile(*path);
}

void TForm1::LoadFile(const std::string& path) {
  std::shared_ptr<const TLoadedLines> lines;
  try {
    // Ends with the try block, so the wait cursor is gone before the catch shows its message.
    const TWaitCursor wait;
    lines = LoadFileLines(path, SystemAnsiCodePage());
  } catch (const std::exception& error) {
    FDialogs.ShowMessage(OpenFailedMessage(error.what()));
    return;
  }
  // Set after the read has succeeded: when it fails, the last file's name, lists and view stay as
  // they were.
  FFileName = path;
  ui->Memo1->SetLines(lines);
  ParseTable(*lines);
  if (OutcomeOfParse(FTxtLines) == TRunOutcome::NoData) {
    ShowNoData();
  } else {
    ShowData();
  }
}

void TForm1::ParseTable(const TLoadedLines& lines) {
  // Emptied first, so that a parse that fails with an error leaves no list of the last file
  // behind to be saved under the new file's name.
  FTxtLines.clear();
  FCsvLines.clear();
  FReport.clear();
  TParseResult result;
  {
    const TWaitCursor wait;
    // The boxes are read at the parse: ticking one later does not change the lists until a file is
    // loaded again.
    const TClassSelection classes{ui->chkExportMEAS->isChecked(), ui->chkExportFIX->isChecked()};
    // The qualifier is needed, since the member function of the same name hides the free one.
    result = trevalo::ParseTable(lines.lines(), classes, FRegional);
  }
  FTxtLines = std::move(result.txtLines);
  FCsvLines = std::move(result.csvLines);
  FReport = std::move(result.report);
  // Shown last, when the block above has ended the wait cursor and the lists are stored.
  for (const std::string& message : result.messages)
    FDialogs.ShowMessage(message);
}

void TForm1::ShowNoData() {
  FDialogs.ShowMessage(NoDataMessage(FReport));
  ui->Label1->setText(ToQString("Файл: " + FFileName + "   (данных нет)"));
  SetSaveEnabled(false);
  ui->btnNext->setEnabled(true);
}

void TForm1::ShowData() {
  // The first line of the TXT list is shown as the count of data lines, so the list must not be
  // empty here; LoadFile calls this when the outcome is not NoData.
  ui->Label1->setText(
      ToQString("Файл: " + FFileName + "   (подготовлено строк данных: " + FTxtLines[0] + ")"));
  SetSaveEnabled(true);
  ui->btnNext->setEnabled(true);
  OpenDialog1.initialDir = FolderOfPath(FFileName);
  ShowResultWindow();
}

void TForm1::ShowResultWindow() {
  // Made at the first use and refilled afterwards. Both pointers are null until then, which is why
  // btnNextClick tests FResultMemo.
  if (!FResultForm) {
    const TResultWindowParts parts = MakeResultWindow(this);
    FResultForm = parts.form;
    FResultMemo = parts.memo;
  }
  FResultForm->setWindowTitle(
      ToQString("Выходной файл — " + std::string(FileNameOfPath(FFileName))));
  FResultMemo->setPlainText(JoinLines(FTxtLines));
  // A preview the user minimised comes back too: raising alone leaves it minimised.
  FResultForm->setWindowState(FResultForm->windowState() & ~Qt::WindowMinimized);
  FResultForm->show();
  FResultForm->raise();
  FResultForm->activateWindow();
}

void TForm1::SetSaveEnabled(bool enabled) {
  ui->btnSaveTxt->setEnabled(enabled);
  ui->btnSaveCsv->setEnabled(enabled);
}

std::string TForm1::DefaultBaseName() const {
  return trevalo::DefaultBaseName(FFileName);
}

std::optional<std::string> TForm1::ChooseOutputFile(const char* title, const char* extension,
                                                    int filterIndex) {
  // An empty result, from the guard or from the dialog, makes SaveOutput stop without a message of
  // its own.
  if (!ConfirmClassChosen()) return {};
  SaveDialog1.title = title;
  SaveDialog1.defaultExt = extension;
  SaveDialog1.filterIndex = filterIndex;
  SaveDialog1.initialDir = FolderOfPath(FFileName);
  SaveDialog1.fileName = DefaultBaseName() + "." + extension;
  return FDialogs.ChooseFileToSave(SaveDialog1);
}

void TForm1::btnSaveTxtClick() {
  SaveOutput("Сохранить как TXT", "txt", 1, SaveTxtFile, FTxtLines);
}

void TForm1::btnSaveCsvClick() {
  SaveOutput("Сохранить как CSV", "csv", 2, SaveCsvFile, FCsvLines);
}

void TForm1::SaveOutput(const char* title, const char* extension, int filterIndex, TListSaver save,
                        const std::vector<std::string>& lines) {
  const std::optional<std::string> path = ChooseOutputFile(title, extension, filterIndex);
  if (!path) return;
  {
    const TWaitCursor wait;
    // An error thrown here leaves through the guard that Bind set, so the confirmation below
    // appears only after save has returned.
    save(*path, lines, SystemAnsiCodePage());
  }
  FDialogs.ShowMessage("Сохранено: " + *path);
}

void TForm1::btnNextClick() {
  // The lists, the view and the name are emptied before the dialog is asked for, so cancelling it
  // leaves the window without a file. The class boxes and the dialog's folder are kept.
  FTxtLines.clear();
  FCsvLines.clear();
  ui->Memo1->Clear();
  FFileName.clear();
  ui->Label1->setText(QStringLiteral("Файл не выбран"));
  SetSaveEnabled(false);
  ui->btnNext->setEnabled(false);
  if (FResultMemo) FResultMemo->clear();
  btnOpenClick();
}

void TForm1::btnAboutClick() {
  FDialogs.ShowMessage(
      std::string("Экспорт списка координат и высот MEAS и FIXиз *.idx в *.txt, версия ") +
      kVersion +
      "\r\n"
      "Trevalo: точки из таблицы DATABASE файла IDX в список ID, X, Y, H.\r\n"
      "Разработка: команда Trevalo.");
}

}  // namespace trevalo
