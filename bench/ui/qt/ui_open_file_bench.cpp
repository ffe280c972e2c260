// Opening a 100 MiB IDX file in the main window: from the click on btnOpen until the window
// has painted the file view (and the preview its list, when there is data), with the read, the
// parse, the view and the preview in between.
// Reports the process's peak memory during the open (Qt included) as a multiple of the file size,
// and when the file view knows its widest line (measured after the paint, while idle).
// Run: build/<dir>/bench/ui/qt/ui_open_file_bench [FILE]   (offscreen unless QT_QPA_PLATFORM is
// set); with FILE, opens that file once instead of the generated ones.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/idx_generator.h"
#include "ui/qt/file_view.h"
#include "ui/qt/form_view.h"
#include "workflow/form1.h"

namespace trevalo {
namespace {

constexpr std::size_t FileBytes = std::size_t{100} << 20;

// Always chooses the same file; messages are taken as read.
class TBenchDialogs final : public TDialogs {
 public:
  explicit TBenchDialogs(std::string path) : path_(std::move(path)) {}
  std::optional<std::string> ChooseFileToOpen(const TFileDialogSettings&) override { return path_; }
  std::optional<std::string> ChooseFileToSave(const TFileDialogSettings&) override { return {}; }
  void ShowMessage(const std::string&) override {}
  void ShowError(const std::string& text) override { errors += text; }

  std::string errors;

 private:
  std::string path_;
};

// Waits, handling the window's events, until the file view and every other visible window
// (the preview, when there is data) have painted themselves as they would on the screen. The
// window's own paint is what is timed, not a render of it into an image.
class TPaintWatch final : public QObject {
 public:
  explicit TPaintWatch(QWidget& fileView) : fileView_(fileView) {
    QApplication::instance()->installEventFilter(this);
  }
  ~TPaintWatch() override { QApplication::instance()->removeEventFilter(this); }

  bool Wait() {
    bool late = false;
    // Wakes the wait below should nothing else come.
    QTimer::singleShot(std::chrono::seconds(10), this, [&late] { late = true; });
    while (!AllPainted() && !late)
      QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return !late;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType())
      paintedWindows_.insert(static_cast<QWidget*>(watched)->window());
    if (event->type() == QEvent::Paint && watched == &fileView_) fileViewPainted_ = true;
    return false;
  }

 private:
  bool AllPainted() const {
    if (!fileViewPainted_) return false;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->isVisible() && !paintedWindows_.contains(window)) return false;
    }
    return true;
  }

  QWidget& fileView_;
  bool fileViewPainted_ = false;
  QSet<QWidget*> paintedWindows_;
};

// Linux: forgets the peak so far, so that the next reading counts only what follows.
void ResetPeakResident() {
  std::ofstream("/proc/self/clear_refs") << "5";
}

double PeakResidentBytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) * 1024.0;
  }
  return 0;
}

// Opens the file at `path` in a fresh window once per iteration.
void OpenFile(benchmark::State& state, const std::filesystem::path& path) {
  const auto fileBytes = static_cast<std::size_t>(std::filesystem::file_size(path));
  TBenchDialogs dialogs(path.string());
  double peak = 0;
  double widestKnown = 0;  // milliseconds from the click, summed over the iterations
  for (auto _ : state) {
    // Each open starts from a fresh window, as the first open after the program's start.
    state.PauseTiming();
    auto window = std::make_unique<TQtFormView>(dialogs);
    auto form = std::make_unique<TForm1>(dialogs, *window);
    window->show();
    QApplication::processEvents();
    ResetPeakResident();
    state.ResumeTiming();

    TPaintWatch painted(*window->findChild<TFileView*>("Memo1")->viewport());
    const auto clicked = std::chrono::steady_clock::now();
    window->findChild<QPushButton*>("btnOpen")->click();
    if (!painted.Wait()) {
      state.SkipWithError("the window did not paint the file within 10 s");
      break;
    }

    state.PauseTiming();
    // The widest line is measured after the paint, while the program is idle.
    const TFileView& memo = *window->findChild<TFileView*>("Memo1");
    while (memo.Lines().MeasuringWidest())
      QApplication::processEvents();
    widestKnown +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - clicked)
            .count();
    peak = std::max(peak, PeakResidentBytes());
    form.reset();
    window.reset();
    state.ResumeTiming();
  }
  if (!dialogs.errors.empty()) state.SkipWithError(dialogs.errors.c_str());
  state.counters["file_MiB"] = static_cast<double>(fileBytes) / (1 << 20);
  state.counters["peak_rss_x_file"] = peak / static_cast<double>(fileBytes);
  state.counters["widest_known_ms"] = widestKnown / static_cast<double>(state.iterations());
}

// rowClass FIX: every row is examined and skipped (no data); MEAS: the row cap ends the parse
// after 10000 rows and the preview is shown.
void OpenGeneratedFile(benchmark::State& state, const char* rowClass) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     (std::string("trevalo-ui-bench-") + rowClass + ".idx");
  std::ofstream(path, std::ios::binary) << GenerateIdx(FileBytes, rowClass).text;
  OpenFile(state, path);
  std::filesystem::remove(path);
}

BENCHMARK_CAPTURE(OpenGeneratedFile, every_row_examined, "FIX")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(OpenGeneratedFile, row_cap_and_preview, "MEAS")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace
}  // namespace trevalo

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (argc == 2) {
    // A file of the caller's instead of the generated ones: bench/run-floor passes the very file
    // the converter converts, so that the window finds it (in the page cache) as the converter
    // does. One open per process: the first open after the program's start.
    const std::filesystem::path path = argv[1];
    benchmark::ClearRegisteredBenchmarks();
    benchmark::RegisterBenchmark(
        "OpenFile/given_file", [path](benchmark::State& state) { trevalo::OpenFile(state, path); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
