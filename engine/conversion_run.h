// One conversion run of one chosen file: read it, parse it, pass on the parse's messages in
// order, decide the outcome. The window and trevalo-convert both run it; each gives the reading
// (a loader) and reacts to the steps (TConversionSteps), and the order of the steps lives here.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/loaded_lines.h"
#include "engine/parse_table.h"
#include "engine/regional.h"
#include "engine/run_outcome.h"

namespace trevalo {

// Reads the chosen file whole into decoded lines, or throws a std::exception whose text names
// the failure ("Unable to open file \"PATH\": REASON").
using TLinesLoader = std::function<std::unique_ptr<const TLoadedLines>()>;

// The steps of one run, reported in this order:
//   Working(true), the reading, Working(false);
//   then either OpenFailed, which ends the run,
//   or Loaded, Working(true), the parse, Working(false), Parsed, Message for each of the parse's
//   messages in order, and last NoData or Data.
class TConversionSteps {
 public:
  virtual ~TConversionSteps() = default;

  // True while the run reads or parses (the time of a wait cursor). A Working(true) that returns
  // is always followed by Working(false), also when an error leaves the work, and no other step
  // comes in between; so no message is ever reported while working. Working(false) must not
  // throw. Does nothing unless overridden.
  virtual void Working(bool working) { static_cast<void>(working); }

  // The reading failed; `message` is OpenFailedMessage of the error's text (ErrorTextOf).
  virtual void OpenFailed(const std::string& message) = 0;

  // The reading succeeded; the parse follows. The steps may keep the lines: the run's own hold
  // on them ends when it returns.
  virtual void Loaded(const std::shared_ptr<const TLoadedLines>& lines) = 0;

  // The parse's lists and report, with `messages` empty: the messages follow one by one.
  virtual void Parsed(TParseResult result) = 0;

  // One message of the parse (a table-location failure or the row cap).
  virtual void Message(const std::string& message) = 0;

  // The outcome "no data" (the TXT list holds at most one line); `message` is NoDataMessage of
  // the parse's report.
  virtual void NoData(const std::string& message) = 0;

  // The outcome "data": line 0 of the TXT list given to Parsed is the number of data lines.
  virtual void Data() = 0;
};

// Runs `load`, then ParseTable over its lines with `classes` and `regional`, reporting each step
// to `steps` and returning the outcome. Every error that leaves `load`, whatever its kind, is
// caught (it becomes OpenFailed); an error of the parse or of a step goes on to the caller. The
// loaded lines are released before this returns, on every path, unless `steps` keeps them.
TRunOutcome RunFileConversion(const TLinesLoader& load, TClassSelection classes,
                              TRegionalSettings regional, TConversionSteps& steps);

}  // namespace trevalo
