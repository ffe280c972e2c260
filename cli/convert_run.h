// Converting the INPUT files of one trevalo-convert call, as the window would convert and save.
#pragma once

#include <ostream>

#include "cli/options.h"
#include "engine/regional.h"
#include "platform/codepage.h"

namespace trevalo {

// Exit statuses; when several apply, the worse wins (WorseExitStatus).
inline constexpr int ExitAllData = 0;
inline constexpr int ExitSomeNoData = 1;
inline constexpr int ExitFailure = 2;
inline constexpr int ExitRowCapReached = 3;

// The worse of two exit statuses, in the order ExitFailure, ExitRowCapReached, ExitSomeNoData,
// ExitAllData: a failure outweighs a cut conversion, which outweighs an INPUT without data.
int WorseExitStatus(int a, int b);

// Makes the output folder (--output-dir) and the folders above it first when they are missing;
// when that fails, says so once on `err` and converts nothing.
// Converts every INPUT in order, each even when an earlier one failed, and releases each one's
// loaded lines before the next. Writes for each INPUT with data: the TXT bytes to `out`
// (options.writesStandardOutput()), or the files --txt and --csv name, or DIR/NAME.txt and
// DIR/NAME.csv, refusing a NAME whose files this call already wrote. Nothing is written for
// an INPUT that failed to open or yielded no data, nor for one whose TXT or CSV file would
// replace any INPUT of the call.
// `err` receives, in UTF-8 and each followed by LF: the parse's messages, the open-failure
// message, the no-data message, then with printReport the report; then any write error or
// refusal of an output, whose texts are those in use (Texts()).
// With several INPUTs an INPUT's first line on `err` is preceded by "PATH:".
// Each INPUT's status: ExitFailure when it could not be opened or converted or an output could
// not be written, else ExitRowCapReached when the row cap ended its table (its files written as
// usual), else ExitSomeNoData when it yielded no data, else ExitAllData. Returns the worst.
int RunConversion(const TConvertOptions& options, TRegionalSettings regional, TCodePage codePage,
                  std::ostream& out, std::ostream& err);

}  // namespace trevalo
