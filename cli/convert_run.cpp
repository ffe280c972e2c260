#include "cli/convert_run.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/conversion_run.h"
#include "engine/parse_table.h"
#include "engine/run_outcome.h"
#include "export/output_files.h"
#include "platform/file_io.h"
#include "platform/load_file.h"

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
      : options_(options), regional_(regional), codePage_(codePage), out_(out), err_(err) {}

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
      return WriteOutputs(input, steps.parsed, messages);
    } catch (const std::exception& error) {
      messages.Print(error.what());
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
      txtPath = FileInOutputDir(name + ".txt");
      csvPath = FileInOutputDir(name + ".csv");
      for (const std::string& path : {*txtPath, *csvPath}) {
        if (WrittenEarlier(path)) {
          messages.Print("Not written: \"" + path +
                         "\" already holds the output of an earlier INPUT with the same name.");
          return ExitFailure;
        }
      }
    }
    // An output never replaces an INPUT, also one still to be converted: that file is the
    // user's data, and no save dialog asked before replacing it.
    for (const std::optional<std::string>& path : {txtPath, csvPath}) {
      if (path && IsAnInput(*path)) {
        messages.Print("Not written: \"" + *path + "\" is one of the INPUT files.");
        return ExitFailure;
      }
    }
    int status = ExitAllData;
    if (txtPath) {
      status = std::max(status, WriteFile(*txtPath, messages, [&] {
                          SaveTxtFile(*txtPath, parsed.txtLines, codePage_);
                        }));
    }
    if (csvPath) {
      status = std::max(status, WriteFile(*csvPath, messages, [&] {
                          SaveCsvFile(*csvPath, parsed.csvLines, codePage_);
                        }));
    }
    return status;
  }

  int WriteStandardOutput(const TParseResult& parsed, TInputMessages& messages) {
    const std::string bytes = TxtFileBytes(parsed.txtLines, codePage_);
    out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out_.flush();
    if (out_) return ExitAllData;
    messages.Print("Stream write error");
    return ExitFailure;
  }

  int WriteFile(const std::string& path, TInputMessages& messages,
                const std::function<void()>& save) {
    try {
      save();
    } catch (const TFileError& error) {
      messages.Print(error.what());
      return ExitFailure;
    }
    written_.push_back(PathFromUtf8(path));
    return ExitAllData;
  }

  std::string FileInOutputDir(const std::string& fileName) const {
    return Utf8FromPath(PathFromUtf8(*options_.outputDir) / PathFromUtf8(fileName));
  }

  // True when the path names a file this call wrote already, under any spelling.
  bool WrittenEarlier(const std::string& path) const {
    const fs::path target = PathFromUtf8(path);
    return std::any_of(written_.begin(), written_.end(), [&](const fs::path& earlier) {
      std::error_code ignored;
      return fs::equivalent(target, earlier, ignored);
    });
  }

  // True when the path names one of this call's INPUT files, under any spelling.
  bool IsAnInput(const std::string& path) const {
    const fs::path target = PathFromUtf8(path);
    return std::any_of(options_.inputs.begin(), options_.inputs.end(),
                       [&](const std::string& input) {
                         std::error_code ignored;
                         return fs::equivalent(target, PathFromUtf8(input), ignored);
                       });
  }

  const TConvertOptions& options_;
  const TRegionalSettings regional_;
  const TCodePage codePage_;
  std::ostream& out_;
  std::ostream& err_;
  std::vector<fs::path> written_;
};

}  // namespace

int RunConversion(const TConvertOptions& options, TRegionalSettings regional, TCodePage codePage,
                  std::ostream& out, std::ostream& err) {
  TConversionRun run(options, regional, codePage, out, err);
  int status = ExitAllData;
  for (const std::string& input : options.inputs)
    status = std::max(status, run.Convert(input));
  err.flush();
  return status;
}

}  // namespace trevalo
