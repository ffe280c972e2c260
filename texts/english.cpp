/*
 * Supplies the English wording of the program's messages and help screens as one constant table,
 * with no logic of its own. TextsFor finds the table by its language code and also returns it for
 * a language that has none; Texts returns it until UseTexts names another. A caller takes a member
 * and hands it to Fill with one value for each place, or reads its text as it stands. Some members
 * are reasons or fragments that are set inside another member, so their capitals, full stops and
 * line ends must suit the sentence around them.
 */
#include "texts/languages.h"

namespace trevalo::detail {

// constinit has the table built at compile time, so it is ready before other files' start-up code
// runs. The initializers keep the member order of TTexts; a text left out does not compile, since
// TPattern has no default constructor. badSeparator with --decimal-separator, 5 and
// separatorBreaksNumbers reads "--decimal-separator cannot be '5': its character would make the
// numbers unreadable.", hence the reasons' small initials and missing full stops. In converterHelp
// the %2 stands without a line end: converterPatterns brings its own, and an empty value leaves no
// blank line.
constinit const TTexts EnglishTexts = {
    .language = "en",

    .notEnoughMemory = "Not enough memory",
    .unknownError = "Unknown error",
    .fileChanged = "The file changed while it was read",
    .endlessInput = "The input does not end within 256 MiB",
    .reservedDeviceName = "The name is reserved for a device on Windows",
    .fileInUse = "The file is in use by another program",
    .createFolderFailed = "Unable to create folder \"%1\": %2",

    .unknownOption = "Unknown option '%1'.",
    .optionNeedsValue = "Option '%1' needs a value.",
    .optionTakesNoValue = "Option '%1' takes no value.",
    .badClasses = "--classes takes meas, fix or meas,fix, not '%1'.",
    .badCodePage = "--codepage takes 1251 or 65001, not '%1'.",
    .badSeparator = "%1 cannot be '%2': %3.",
    .separatorEmpty = "the value is empty",
    .separatorNotUtf8 = "the value is not valid UTF-8",
    .separatorWithoutOneByte = "no one-byte separator stands for its character",
    .separatorBreaksNumbers = "its character would make the numbers unreadable",
    .noInput = "No INPUT file given.",
    .outputDirWithFiles = "--output-dir cannot be combined with --txt or --csv.",
    .txtAndCsvSame = "--txt and --csv name the same file.",
    .severalInputsNeedOutputDir =
        "Several INPUT files need --output-dir: --txt, --csv and standard output take one INPUT.",
    .tryConverterHelp = "Try 'trevalo-convert --help'.",

    .outputsAreOneFile = "Not written: \"%1\" and \"%2\" name the same file.",
    .outputOfEarlierInput =
        "Not written: \"%1\" already holds the output of an earlier INPUT with the same name.",
    .outputIsAnInput = "Not written: \"%1\" is one of the INPUT files.",
    .standardOutputIsAnInput = "Not written: standard output is one of the INPUT files.",

    .converterHelp =
        "Usage: trevalo-convert [OPTIONS] INPUT...\n"
        "Converts the point table of IDX survey files into Trevalo's coordinate lists:\n"
        "the TXT file (space-separated, '.' decimals) and the CSV file (semicolon-\n"
        "separated, regional decimal separator), exactly as the window saves them.\n"
        "\n"
        "Options:                                            Default:\n"
        "  --classes LIST            meas, fix or meas,fix   meas\n"
        "  --txt FILE                write the TXT file of the single INPUT\n"
        "  --csv FILE                write the CSV file of the single INPUT\n"
        "  -o DIR, --output-dir DIR  write DIR/NAME.txt and DIR/NAME.csv for every\n"
        "                            INPUT, NAME as the save dialog would propose it;\n"
        "                            DIR is made when missing\n"
        "  --decimal-separator C     CSV decimal separator   the user's locale\n"
        "  --thousands-separator C   input digit grouping    the user's locale\n"
        "  --codepage N              1251 or 65001           %1\n"
        "  --report                  print every INPUT's parse report to standard error\n"
        "  -h, --help                show this text and exit\n"
        "  --version                 show the version and exit\n"
        "\n"
        "A separator C is reduced to one byte as the locale's setting is.\n"
        "INPUT files in UTF-8, or in UTF-16 with a byte-order mark, are recognised;\n"
        "other files are read in the code page, in which the outputs are written.\n"
        "%2"
        "Without --txt, --csv and --output-dir the TXT file of the single INPUT goes to\n"
        "standard output. Messages go to standard error in UTF-8, in the user's\n"
        "language (Russian or English). Nothing is written for an INPUT without data.\n"
        "Redirected to a file or a pipe, standard output carries the TXT file's bytes\n"
        "in its code page; on a terminal it shows as text.\n"
        "\n"
        "Exit status: 0 when every INPUT yielded data; 1 when at least one yielded no\n"
        "data; 3 when the limit of 10000 data lines stopped the conversion of an INPUT\n"
        "(its first 10000 are written); 2 for a usage error, an INPUT that cannot be\n"
        "opened or an output that cannot be written. Of several, 2 wins, then 3, then 1.\n",
    .converterSystemCodePage = "the system's ANSI code page",
    .converterPatterns = "A * or ? in the last part of an INPUT stands for the files it matches.\n",

    .programHelp =
        "Usage: trevalo [FILE]\n"
        "       trevalo -- FILE\n"
        "\n"
        "Opens Trevalo's window: the coordinates and heights of the MEAS and FIX points\n"
        "of an IDX survey file as TXT and CSV files. A FILE given opens in the window at\n"
        "once, as one chosen with «Открыть файл...» does; further arguments are ignored.\n"
        "A FILE whose name begins with '-' is given after '--'.\n"
        "\n"
        "  -h, --help   show this help and exit\n"
        "  --version    show the version and exit\n"
        "\n"
        "trevalo-convert converts IDX files without the window (trevalo-convert --help).\n",
    .programUnknownOption = "Unknown option '%1'.\nTry 'trevalo --help'.",
};

}  // namespace trevalo::detail
