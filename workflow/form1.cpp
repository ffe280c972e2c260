#include "workflow/form1.h"

#include <memory>
#include <utility>

#include "engine/conversion_run.h"
#include "engine/parse_table.h"
#include "engine/path_pieces.h"
#include "export/output_files.h"
#include "platform/codepage.h"
#include "platform/file_identity.h"
#include "platform/load_file.h"
#include "platform/regional_settings.h"
#include "workflow/guarded_call.h"

namespace trevalo {

namespace {

constexpr char Version[] = TREVALO_VERSION;

constexpr char OneFileAtATimeMessage[] =
    "Открыть можно только один файл за раз: перетащите в окно один файл, а не несколько файлов "
    "или папку.";

// The preview's title: this, then " — " and the file's name; this alone while it is empty.
constexpr char PreviewTitle[] = "Выходной файл";

constexpr char ChooseClassMessage[] =
    "Для экспорта необходимо выбрать, что экспортировать — MEAS, или FIX, или и MEAS и FIX.\r\n"
    "Если ничего экспортировать не требуется, просто завершите сеанс.";

// Said instead of saving when the chosen file is the one the list was made from.
std::string SaveOverDataFileMessage(const std::string& path) {
  return "Нельзя сохранить список поверх открытого файла данных:\r\n" + path +
         "\r\n\r\nНичего не записано. Сохраните список под другим именем.";
}

// Thrown by the check before a file is replaced when that file is the opened data file.
struct TSaveOverDataFile {};

// The view's wait cursor for the lifetime of a scope, taken away on every path out of it.
class TBusyView {
 public:
  explicit TBusyView(TFormView& view) : view_(view) { view_.SetBusy(true); }
  ~TBusyView() { view_.SetBusy(false); }
  TBusyView(const TBusyView&) = delete;
  TBusyView& operator=(const TBusyView&) = delete;

 private:
  TFormView& view_;
};

}  // namespace

class TForm1::TRunSteps final : public TConversionSteps {
 public:
  TRunSteps(TForm1& form, const std::string& path) : form_(form), path_(path) {}

  void Working(bool working) override { form_.FView.SetBusy(working); }

  // The window stays as it was: only the message.
  void OpenFailed(const std::string& message) override { form_.FDialogs.ShowMessage(message); }

  void Loaded(const std::shared_ptr<const TLoadedLines>& lines) override {
    form_.FFileName = path_;
    form_.FView.SetFileLines(lines);
    // Emptied before the parse, so that a parse that fails with an error leaves no list of the
    // last file behind to be saved under the new file's name.
    form_.FTxtLines.clear();
    form_.FCsvLines.clear();
    form_.FReport.clear();
  }

  void Parsed(TParseResult result) override {
    form_.FTxtLines = std::move(result.txtLines);
    form_.FCsvLines = std::move(result.csvLines);
    form_.FReport = std::move(result.report);
  }

  void Message(const std::string& message) override { form_.FDialogs.ShowMessage(message); }

  // OpenDialog1's folder stays as it was; the preview, which showed the last file's list, is
  // emptied.
  void NoData(const std::string& message) override {
    form_.FDialogs.ShowMessage(message);
    form_.FView.SetLabelText({"Файл: ", form_.FFileName, "   (данных нет)"});
    form_.FView.SetEnabled(TFormButton::btnSaveTxt, false);
    form_.FView.SetEnabled(TFormButton::btnSaveCsv, false);
    form_.FView.SetEnabled(TFormButton::btnNext, true);
    form_.EmptyPreview();
  }

  void Data() override {
    form_.FView.SetLabelText(
        {"Файл: ", form_.FFileName, "   (подготовлено строк данных: " + form_.FTxtLines[0] + ")"});
    form_.FView.SetEnabled(TFormButton::btnSaveTxt, true);
    form_.FView.SetEnabled(TFormButton::btnSaveCsv, true);
    form_.FView.SetEnabled(TFormButton::btnNext, true);
    form_.OpenDialog1.initialDir = FolderOfPath(form_.FFileName);
    form_.ShowResultWindow();
  }

 private:
  TForm1& form_;
  const std::string& path_;
};

TForm1::TForm1(TDialogs& dialogs, TFormView& view, TCodePage codePage)
    : FDialogs(dialogs), FView(view), FCodePage(codePage) {
  FView.SetTitle(std::string("Trevalo — версия ") + Version);
  FView.Bind(*this);
  OpenDialog1.filter = "Файлы данных|*.idx;*.txt;*.dat|Все файлы|*.*";
  SaveDialog1.filter = "Текстовый файл|*.txt|CSV (Excel)|*.csv";
  FRegional = ReadUserRegionalSettings();
}

TForm1::~TForm1() {
  FView.Unbind();
}

void TForm1::btnOpenClick() {
  RunGuarded(FDialogs, [this] {
    if (!ConfirmClassChosen()) return;
    const std::optional<std::string> path = FDialogs.ChooseFileToOpen(OpenDialog1);
    if (path) LoadFile(*path);
  });
}

void TForm1::btnSaveTxtClick() {
  RunGuarded(FDialogs, [this] { SaveOutput(TxtOutput, FTxtLines); });
}

void TForm1::btnSaveCsvClick() {
  RunGuarded(FDialogs, [this] { SaveOutput(CsvOutput, FCsvLines); });
}

void TForm1::btnNextClick() {
  RunGuarded(FDialogs, [this] {
    FTxtLines.clear();
    FCsvLines.clear();
    FView.SetFileLines(nullptr);
    FFileName.clear();
    FView.SetLabelText({"Файл не выбран", "", ""});
    FView.SetEnabled(TFormButton::btnSaveTxt, false);
    FView.SetEnabled(TFormButton::btnSaveCsv, false);
    FView.SetEnabled(TFormButton::btnNext, false);
    EmptyPreview();
    // Last step, so its own error handling shows what this handler's would.
    btnOpenClick();
  });
}

void TForm1::btnAboutClick() {
  RunGuarded(FDialogs, [this] {
    FDialogs.ShowMessage(
        std::string("Экспорт списка координат и высот MEAS и FIXиз *.idx в *.txt, версия ") +
        Version +
        "\r\n"
        "Trevalo: точки из таблицы DATABASE файла IDX в список ID, X, Y, H.\r\n"
        "Разработка: команда Trevalo.");
  });
}

void TForm1::OpenFile(const std::string& path) {
  RunGuarded(FDialogs, [this, &path] {
    if (ConfirmClassChosen()) LoadFile(path);
  });
}

void TForm1::FilesDropped(const std::vector<TDroppedItem>& items) {
  if (items.size() == 1 && !items.front().folder) {
    OpenFile(items.front().path);
    return;
  }
  RunGuarded(FDialogs, [this] { FDialogs.ShowMessage(OneFileAtATimeMessage); });
}

void TForm1::RegionalSettingsChanged() {
  RunGuarded(FDialogs, [this] { FRegional = ReadUserRegionalSettings(); });
}

bool TForm1::AnyClassChecked() const {
  return FView.IsChecked(TFormCheckBox::chkExportMEAS) ||
         FView.IsChecked(TFormCheckBox::chkExportFIX);
}

bool TForm1::ConfirmClassChosen() {
  if (AnyClassChecked()) return true;
  FDialogs.ShowMessage(ChooseClassMessage);
  return false;
}

void TForm1::LoadFile(const std::string& path) {
  TRunSteps steps(*this, path);
  const TClassSelection classes{FView.IsChecked(TFormCheckBox::chkExportMEAS),
                                FView.IsChecked(TFormCheckBox::chkExportFIX)};
  RunFileConversion([this, &path] { return LoadFileLines(path, FCodePage); }, classes, FRegional,
                    steps);
}

void TForm1::ShowResultWindow() {
  FView.ShowPreview(std::string(PreviewTitle) + " — " + std::string(FileNameOfPath(FFileName)),
                    FTxtLines);
}

void TForm1::EmptyPreview() {
  FView.ClearPreview(PreviewTitle);
}

std::string TForm1::DefaultBaseName() const {
  return trevalo::DefaultBaseName(FFileName);
}

void TForm1::SaveOutput(const TOutputKind& kind, const std::vector<std::string>& lines) {
  if (!ConfirmClassChosen()) return;
  const std::string extension(kind.extension);
  SaveDialog1.title = "Сохранить как " + std::string(kind.name);
  SaveDialog1.defaultExt = extension;
  // The filter lists the kinds in their order, from 1.
  SaveDialog1.filterIndex = static_cast<int>(&kind - OutputKinds) + 1;
  SaveDialog1.initialDir = FolderOfPath(FFileName);
  SaveDialog1.fileName = DefaultBaseName() + "." + extension;
  const std::optional<std::string> path = FDialogs.ChooseFileToSave(SaveDialog1);
  if (!path) return;
  // The list never replaces the file it was made from, under whatever name the dialog got: the
  // file itself is compared, once before writing (also a read-only file, which could not even
  // be opened for it) and again as the file the path leads to just before it would be replaced.
  const std::optional<TFileIdentity> dataFile = FileIdentityOf(FFileName);
  const auto refuseDataFile = [&dataFile](const std::optional<TFileIdentity>& target) {
    if (dataFile && target == dataFile) throw TSaveOverDataFile();
  };
  try {
    refuseDataFile(FileIdentityOf(*path));
    const TBusyView busy(FView);
    kind.save(*path, lines, FCodePage,
              [&](const TFileIdentity& target) { refuseDataFile(target); });
  } catch (const TSaveOverDataFile&) {
    FDialogs.ShowMessage(SaveOverDataFileMessage(*path));
    return;
  }
  FDialogs.ShowMessage("Сохранено: " + *path);
}

}  // namespace trevalo
