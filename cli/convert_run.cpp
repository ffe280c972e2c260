#include "cli/convert_run.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/conversion_run.h"
#include "engine/error_text.h"
#include "engine/parse_table.h"
#include "engine/path_pieces.h"
#include "engine/run_outcome.h"
#include "export/output_files.h"
#include "platform/file_identity.h"
#include "platform/file_io.h"
#include "platform/folder_syncs.h"
#include "platform/load_file.h"
#include "platform/make_folders.h"
#include "texts/texts.h"

namespace trevalo {

namespace {

namespace fs = std::filesystem;

fs::path PathFromUtf8(std::string_view text) {
  return fs::path(std::u8string(text.begin(), text.end()));
}

std::string Utf8FromPath(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

// A file as this run tells files apart: an existing file by its identity; a path where nothing
// is yet by its folder's identity and its name as the system compares names (FileNameKey), so
// that "x.txt" and "./x.txt", and on Windows "X.TXT" and "x.txt.", are one file before either
// is written.
struct TFileKey {
  TFileIdentity identity;
  std::string name;  // empty for an existing file

  friend bool operator==(const TFileKey&, const TFileKey&) = default;
};

struct TFileKeyHash {
  std::size_t operator()(const TFileKey& key) const noexcept {
    return TFileIdentityHash()(key.identity) ^ std::hash<std::string>()(key.name);
  }
};

using TFileKeySet = std::unordered_set<TFileKey, TFileKeyHash>;

// None when neither the file nor its folder can be looked at.
std::optional<TFileKey> KeyOf(const std::string& path) {
  if (const std::optional<TFileIdentity> identity = FileIdentityOf(path))
    return TFileKey{*identity, {}};
  const std::string_view folder = FolderOfPath(path);
  const std::optional<TFileIdentity> folderIdentity =
      FileIdentityOf(folder.empty() ? std::string(".") : std::string(folder));
  if (!folderIdentity) return std::nullopt;
  return TFileKey{*folderIdentity, FileNameKey(FileNameOfPath(path))};
}

// The standard-error lines of one INPUT. With several INPUTs the first of them is preceded by
// the INPUT's path and a colon, so a quiet INPUT prints nothing at all.
class TInputMessages {
 public:
  TInputMessages(std::ostream& err, std::string_view input, bool withHeader)
      : err_(err), input_(input), headerPending_(withHeader) {}

  void Print(std::string_view text) {
    if (headerPending_) {
      err_ << input_ << ":\n";
      headerPending_ = false;
    }
    err_ << text << '\n';
  }

 private:
  std::ostream& err_;
  std::string_view input_;
  bool headerPending_;
};

// The steps of one INPUT's run: every message printed as it comes, the parse kept.
class TPrintedSteps final : public TConversionSteps {
 public:
  explicit TPrintedSteps(TInputMessages& messages) : messages_(messages) {}

  void OpenFailed(const std::string& message) override { messages_.Print(message); }
  void Loaded(const std::shared_ptr<const TLoadedLines>&) override {}
  void Parsed(TParseResult result) override { parsed = std::move(result); }
  void Message(const std::string& message) override { messages_.Print(message); }
  void NoData(const std::string& message) override { messages_.Print(message); }
  void Data() override {}

  TParseResult parsed;

 private:
  TInputMessages& messages_;
};

class TConversionRun {
 public:
  TConversionRun(const TConvertOptions& options, TRegionalSettings regional, TCodePage codePage,
                 std::ostream& out, std::ostream& err)
      : options_(options), regional_(regional), codePage_(codePage), out_(out), err_(err) {
    for (const std::string& input : options_.inputs) {
      if (std::optional<TFileKey> key = KeyOf(input)) inputs_.insert(std::move(*key));
    }
  }

  int Convert(const std::string& input) {
    TInputMessages messages(err_, input, options_.inputs.size() > 1);
    try {
      TPrintedSteps steps(messages);
      // The loaded lines go when the run returns, before anything is written.
      const TRunOutcome outcome = RunFileConversion([&] { return LoadFileLines(input, codePage_); },
                                                    options_.classes, regional_, steps);
      if (outcome == TRunOutcome::OpenFailed) return ExitFailure;
      if (options_.printReport) messages.Print(steps.parsed.report);
      if (outcome == TRunOutcome::NoData) return ExitSomeNoData;
      // The cut batch is written as it is, but a script must not take it for the whole.
      const int cut = steps.parsed.rowCapReached ? ExitRowCapReached : ExitAllData;
      return WorseExitStatus(cut, WriteOutputs(input, steps.parsed, messages));
    } catch (...) {
      messages.Print(ErrorTextOf(std::current_exception()));
      return ExitFailure;
    }
  }

 private:
  int WriteOutputs(const std::string& input, const TParseResult& parsed, TInputMessages& messages) {
    if (options_.writesStandardOutput()) return WriteStandardOutput(parsed, messages);

    std::optional<std::string> txtPath = options_.txtPath;
    std::optional<std::string> csvPath = options_.csvPath;
    if (options_.outputDir) {
      const std::string name = DefaultBaseName(input);
      txtPath = FileInOutputDir(name + "." + std::string(TxtOutput.extension));
      csvPath = FileInOutputDir(name + "." + std::string(CsvOutput.extension));
    }
    const std::optional<TFileKey> txtKey = txtPath ? KeyOf(*txtPath) : std::nullopt;
    const std::optional<TFileKey> csvKey = csvPath ? KeyOf(*csvPath) : std::nullopt;
    if (txtKey && csvKey && *txtKey == *csvKey) {
      messages.Print(Fill(Texts().outputsAreOneFile, *txtPath, *csvPath));
      return ExitFailure;
    }
    for (const auto& [path, key] : {std::pair(txtPath, txtKey), std::pair(csvPath, csvKey)}) {
      if (WrittenEarlier(key)) {
        messages.Print(Fill(Texts().outputOfEarlierInput, *path));
        return ExitFailure;
      }
    }
    // An output never replaces an INPUT, also one still to be converted: that file is the
    // user's data, and no save dialog asked before replacing it.
    for (const auto& [path, key] : {std::pair(txtPath, txtKey), std::pair(csvPath, csvKey)}) {
      if (IsAnInput(key)) {
        messages.Print(Fill(Texts().outputIsAnInput, *path));
        return ExitFailure;
      }
    }
    int status = ExitAllData;
    if (txtPath)
      status = WorseExitStatus(status, WriteFile(TxtOutput, *txtPath, parsed.txtLines, messages));
    if (csvPath)
      status = WorseExitStatus(status, WriteFile(CsvOutput, *csvPath, parsed.csvLines, messages));
    return status;
  }

  int WriteStandardOutput(const TParseResult& parsed, TInputMessages& messages) {
    // Redirected into an INPUT (">> survey.idx"), the list would be appended to the user's data.
    if (const std::optional<TFileIdentity> out = StandardOutputFileIdentity();
        out && IsAnInput(TFileKey{*out, {}})) {
      messages.Print(Texts().standardOutputIsAnInput.text());
      return ExitFailure;
    }
    const std::string bytes = TxtFileBytes(parsed.txtLines, codePage_);
    out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out_.flush();
    if (out_) return ExitAllData;
    messages.Print(StreamWriteErrorText);
    return ExitFailure;
  }

  int WriteFile(const TOutputKind& kind, const std::string& path,
                const std::vector<std::string>& lines, TInputMessages& messages) {
    try {
      kind.save(path, lines, codePage_,
                [&](const TFileIdentity& identity) { RefuseToReplaceOwnFiles(path, identity); });
    } catch (const TFileError&) {
      // This output is lost; the others are still tried.
      messages.Print(ErrorTextOf(std::current_exception()));
      return ExitFailure;
    }
    if (std::optional<TFileKey> key = KeyOf(path)) written_.emplace(std::move(*key), path);
    return ExitAllData;
  }

  // Checked again as each output is about to be replaced, as the file it turned out to be: a
  // name that the checks before writing took for another file (a file system that ignores case
  // or drops trailing dots) must still never replace an INPUT or an output of this call.
  void RefuseToReplaceOwnFiles(const std::string& path, const TFileIdentity& identity) const {
    const TFileKey key{identity, {}};
    if (IsAnInput(key)) throw TFileError(Fill(Texts().outputIsAnInput, path));
    if (const auto written = written_.find(key); written != written_.end())
      throw TFileError(Fill(Texts().outputsAreOneFile, written->second, path));
  }

  std::string FileInOutputDir(const std::string& fileName) const {
    return Utf8FromPath(PathFromUtf8(*options_.outputDir) / PathFromUtf8(fileName));
  }

  // True when the key is that of a file this call wrote already, under any spelling.
  bool WrittenEarlier(const std::optional<TFileKey>& key) const {
    return key && written_.contains(*key);
  }

  // True when the key is that of one of this call's INPUT files, under any spelling.
  bool IsAnInput(const std::optional<TFileKey>& key) const { return key && inputs_.contains(*key); }

  const TConvertOptions& options_;
  const TRegionalSettings regional_;
  const TCodePage codePage_;
  std::ostream& out_;
  std::ostream& err_;
  TFileKeySet inputs_;  // keys taken before the first INPUT is converted
  std::unordered_map<TFileKey, std::string, TFileKeyHash> written_;  // and the path written
};

}  // namespace

int WorseExitStatus(int a, int b) {
  constexpr int Order[] = {ExitAllData, ExitSomeNoData, ExitRowCapReached, ExitFailure};
  const auto rank = [&](int status) {
    return std::find(std::begin(Order), std::end(Order), status);
  };
  return rank(a) < rank(b) ? b : a;
}

int RunConversion(const TConvertOptions& options, TRegionalSettings regional, TCodePage codePage,
                  std::ostream& out, std::ostream& err) {
  int status = ExitAllData;
  try {
    if (options.outputDir) MakeFolders(*options.outputDir);
    // Every output is flushed before its rename; the folders renamed into are synced once, at
    // the end, rather than once per output.
    const TFolderSyncs folderSyncs;
    TConversionRun run(options, regional, codePage, out, err);
    for (const std::string& input : options.inputs)
      status = WorseExitStatus(status, run.Convert(input));
  } catch (...) {
    // Only before the first INPUT (a missing output folder that cannot be made, memory): once
    // for the call. Each INPUT's own run reports its failures itself.
    err << ErrorTextOf(std::current_exception()) << '\n';
    status = ExitFailure;
  }
  err.flush();
  return status;
}

}  // namespace trevalo
