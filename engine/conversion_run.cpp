/*
 * Turns a loader into lines and the lines into a parse result, telling `steps` about each stage. A
 * scope guard brackets the reading and the parse separately. Errors of the loader become an
 * outcome; those of the parse or a step propagate.
 */
#include "engine/conversion_run.h"

#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "engine/error_text.h"

namespace trevalo {

namespace {

// Working(true) for the lifetime of a scope, Working(false) on every path out of it.
class TWorking {
 public:
  explicit TWorking(TConversionSteps& steps) : steps_(steps) { steps_.Working(true); }
  ~TWorking() { steps_.Working(false); }
  TWorking(const TWorking&) = delete;
  TWorking& operator=(const TWorking&) = delete;

 private:
  TConversionSteps& steps_;
};

}  // namespace

TRunOutcome RunFileConversion(const TLinesLoader& load, TClassSelection classes,
                              TRegionalSettings regional, TConversionSteps& steps) {
  std::shared_ptr<const TLoadedLines> lines;
  // Outlives the scope below, so that OpenFailed is called only after Working(false).
  std::optional<std::string> openError;
  {
    const TWorking working(steps);
    try {
      lines = load();
    } catch (...) {
      openError = ErrorTextOf(std::current_exception());
    }
  }
  if (openError) {
    steps.OpenFailed(OpenFailedMessage(*openError));
    return TRunOutcome::OpenFailed;
  }
  steps.Loaded(lines);

  TParseResult result;
  {
    const TWorking working(steps);
    result = ParseTable(lines->lines(), classes, regional);
  }
  // The outcome and the no-data text are worked out here because the move into Parsed gives
  // `result` away.
  const TRunOutcome outcome = OutcomeOfParse(result.txtLines);
  const std::string noDataMessage =
      outcome == TRunOutcome::NoData ? NoDataMessage(result.report) : std::string();
  // Taken out first: Parsed gets an empty list while the loop below still has the texts.
  const std::vector<std::string> messages = std::move(result.messages);
  result.messages.clear();
  steps.Parsed(std::move(result));
  for (const std::string& message : messages)
    steps.Message(message);
  if (outcome == TRunOutcome::NoData) {
    steps.NoData(noDataMessage);
  } else {
    steps.Data();
  }
  return outcome;
}

}  // namespace trevalo
