// The program's own texts in the user's language: one table per language (english.cpp,
// russian.cpp), the same texts in each. A third language is one more table, listed in texts.cpp.
//
// Not here, since they are the same in every language: the window's texts and messages, which
// are Russian; the file messages "Unable to open file \"PATH\": REASON" and "Unable to create
// file \"PATH\": REASON" and "Stream write error" (platform/detail/file_errors.h), whose REASON may
// come from here; the parse's report; the version lines.
#pragma once

#include <string_view>

#include "texts/text_pattern.h"

namespace trevalo {

struct TTexts {
  // The language's code as locales name it (ISO 639-1): "en", "ru".
  std::string_view language;

  // Reasons of the program's own, for the file messages and the window's open message; the
  // system gives the others in the user's language too.
  TText notEnoughMemory;
  TText unknownError;              // an error that has no text of its own
  TText fileChanged;               // a file that changed while it was read
  TText endlessInput;              // a stream longer than 256 MiB (MaxStreamBytes)
  TText reservedDeviceName;        // a name of a Windows device (CON, AUX, COM1, ...)
  TText fileInUse;                 // another program keeps the lock of a file saved in place
  TPattern<2> createFolderFailed;  // %1 the folder, %2 the reason

  // trevalo-convert: usage errors, one sentence each. %1 is an option or a value as written.
  TPattern<1> unknownOption;
  TPattern<1> optionNeedsValue;
  TPattern<1> optionTakesNoValue;
  TPattern<1> badClasses;
  TPattern<1> badCodePage;
  TPattern<3> badSeparator;  // %1 the option, %2 the value as shown, %3 one of these four:
  TText separatorEmpty;
  TText separatorNotUtf8;
  TText separatorWithoutOneByte;  // no one-byte separator stands for the value's character
  TText separatorBreaksNumbers;   // a digit, a sign, an exponent, a control character, ...
  TText noInput;
  TText outputDirWithFiles;  // --output-dir together with --txt or --csv
  TText txtAndCsvSame;       // --txt and --csv spelt alike
  TText severalInputsNeedOutputDir;
  TText tryConverterHelp;  // the line after a usage error

  // trevalo-convert: outputs refused, each with nothing written.
  TPattern<2> outputsAreOneFile;     // %1 and %2 the outputs' paths
  TPattern<1> outputOfEarlierInput;  // %1 an output that an earlier INPUT of that NAME wrote
  TPattern<1> outputIsAnInput;       // %1 the output's path
  TText standardOutputIsAnInput;

  // trevalo-convert --help: %1 the code page's default (converterSystemCodePage on Windows,
  // 1251 elsewhere), %2 converterPatterns on Windows, nothing elsewhere. Lines of at most 79
  // characters; every default under the heading's second column.
  TPattern<2> converterHelp;
  TText converterSystemCodePage;
  TText converterPatterns;

  // trevalo, the window program: --help, and an unknown option (%1) with the way to --help.
  TText programHelp;
  TPattern<1> programUnknownOption;
};

// The table of `language` (an ISO 639-1 code, UserLanguage()), or the English one when there is
// none for it.
const TTexts& TextsFor(std::string_view language);

// The table in use: English until UseTexts names another.
const TTexts& Texts();

// Makes `texts` the table in use for the whole process. The programs call it first thing in
// main, with the user's language; tests may call it around a check.
void UseTexts(const TTexts& texts);

}  // namespace trevalo
