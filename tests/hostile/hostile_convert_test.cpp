// Hostile files through the built trevalo-convert under both code pages: empty, binary, UTF-16,
// cut short, absurdly long, wide or tall, or gone before they are opened. Each ends in its
// message and exit status, never a crash, and the program's peak memory stays within a small
// multiple of the file's size.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tests/cli/converter_process.h"
#include "tests/support/hostile_text.h"

namespace trevalo {
namespace {

using testing_support::EveryByteValue;
using testing_support::Repeat;
using testing_support::RunProgram;
using testing_support::TProgramRun;
using testing_support::TTempFolder;
using testing_support::Utf16;
using testing_support::WriteBytes;

namespace fs = std::filesystem;

constexpr std::size_t Megabyte = 1024 * 1024;
constexpr char Header[] = "DATABASE\r\nPointID,East,North,Elevation,Class\r\n";
constexpr char NoDatabase[] = "В файле не найдена строка \"DATABASE\" — обработка невозможна.\n";

// Writes the bytes to `name` in the folder; its path.
std::string Place(const TTempFolder& folder, const std::string& name, const std::string& bytes) {
  WriteBytes(folder / name, bytes);
  return folder / name;
}

// Runs trevalo-convert with `args`, its output streams going to files in `folder`.
TProgramRun RunConvert(const std::vector<std::string>& args, const fs::path& folder) {
  return RunProgram(TREVALO_CONVERT_PROGRAM, args, folder);
}

std::string WideTable() {
  std::string text = "DATABASE\r\n";
  for (int i = 0; i < 99'995; ++i)
    text += "F" + std::to_string(i) + ",";
  text += "PointID,East,North,Elevation,Class\r\n";
  return text + Repeat("0,", 99'995) + "P1,1,2,3,MEAS\r\n";
}

struct HostileCase {
  const char* name;
  std::string (*bytes)();
  int exitCode;
  std::string errStart;  // the first bytes of standard error
  std::string outStart;  // the first bytes of standard output
  // The bound of the peak memory, in times the file's size, with 64 MB for the program itself:
  // 5 for any input (a file of nothing but line breaks takes 4 bytes a line for where its lines
  // start), 2 for the others.
  std::size_t peakTimesFile = 2;
};

const std::string Table = std::string(Header) + "P1,1,2,3,MEAS\r\n";

const HostileCase HostileCases[] = {
    {"Empty", [] { return std::string(); }, 1, NoDatabase, ""},
    {"OnlyLineBreaks", [] { return Repeat("\r\n", 1000) + "\n\r"; }, 1, NoDatabase, ""},
    {"FortyMillionBareLineBreaks", [] { return Repeat("\n", 40'000'000); }, 1, NoDatabase, "", 5},
    {"FiftyMegabyteRowOfCommas",
     [] { return std::string(Header) + "P1,1,2,3,MEAS" + std::string(50 * Megabyte, ','); }, 0, "",
     "1\r\n      P1 2.000 1.000 3.000\r\n"},
    {"EveryByteValue", EveryByteValue, 1, NoDatabase, ""},
    // UTF-16 is recognised by its mark; without one its zero bytes hide every keyword.
    {"Utf16LittleEndianWithMark", [] { return "\xFF\xFE" + Utf16(Table, true); }, 0, "",
     "1\r\n      P1 2.000 1.000 3.000\r\n"},
    {"Utf16LittleEndianWithoutMark", [] { return Utf16(Table, true); }, 1, NoDatabase, ""},
    {"Utf16BigEndianWithMark", [] { return "\xFE\xFF" + Utf16(Table, false); }, 0, "",
     "1\r\n      P1 2.000 1.000 3.000\r\n"},
    {"FiftyMegabyteUtf16LineOfLoneSurrogates",
     [] { return "\xFF\xFE" + Repeat("\x00\xD8", 25 * Megabyte); }, 1, NoDatabase, ""},
    {"DatabaseRowIsTheLastLine", [] { return std::string("HEADER\r\nDATABASE"); }, 1,
     "Не найдена строка с именами столбцов.\n", ""},
    {"FiftyMegabyteLineWithoutBreak",
     [] { return Repeat("pointid,databas,12.5;", 50 * Megabyte / 21); }, 1, NoDatabase, ""},
    {"TwoMillionEmptyLines",
     [] { return std::string(Header) + Repeat("\r\n", 2'000'000) + "P1,1,2,3,MEAS\r\n"; }, 0, "",
     "1\r\n      P1 2.000 1.000 3.000\r\n"},
    {"NameRowOfHundredThousandFields", WideTable, 0, "", "1\r\n      P1 2.000 1.000 3.000\r\n"},
    {"Number255Digits",
     [] { return std::string(Header) + "P1,1,2," + std::string(255, '7') + ",MEAS"; }, 0, "",
     "1\r\n      P1 2.000 1.000 777"},
    {"Number256Digits",
     [] { return std::string(Header) + "P1,1,2," + std::string(256, '7') + ",MEAS"; }, 1,
     "Подходящих строк в файле не найдено.\r\n\r\n", ""},
};

struct HostileRun {
  HostileCase file;
  const char* codePage;
};

void PrintTo(const HostileRun& run, std::ostream* os) {
  *os << run.file.name << " under " << run.codePage;
}

class HostileFileTest : public testing::TestWithParam<HostileRun> {};

TEST_P(HostileFileTest, EndsInItsMessageWithBoundedMemory) {
  const HostileRun& c = GetParam();
  const TTempFolder folder;
  const std::string bytes = c.file.bytes();
  const std::string input = Place(folder, "input.idx", bytes);

  const TProgramRun run = RunConvert({"--codepage", c.codePage, input}, folder.path());
  EXPECT_EQ(run.exitCode, c.file.exitCode) << run.err.substr(0, 500);
  EXPECT_EQ(run.err.substr(0, c.file.errStart.size()), c.file.errStart);
  EXPECT_EQ(run.out.substr(0, c.file.outStart.size()), c.file.outStart);
#if !defined(__SANITIZE_ADDRESS__)
  // Shadow memory and quarantine make a sanitizer build's figure meaningless.
  EXPECT_LE(run.peakMemory, c.file.peakTimesFile * bytes.size() + 64 * Megabyte)
      << "file of " << bytes.size() << " bytes";
#endif
}

std::vector<HostileRun> AllRuns() {
  std::vector<HostileRun> runs;
  for (const HostileCase& file : HostileCases) {
    runs.push_back({file, "1251"});
    runs.push_back({file, "65001"});
  }
  return runs;
}

INSTANTIATE_TEST_SUITE_P(Files, HostileFileTest, testing::ValuesIn(AllRuns()),
                         [](const testing::TestParamInfo<HostileRun>& info) {
                           return std::string(info.param.file.name) + "_" + info.param.codePage;
                         });

TEST(HostileConvertTest, FifoWithoutWriterReadsAsAnEmptyFile) {
  const TTempFolder folder;
  const std::string fifo = folder / "fifo.idx";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const TProgramRun run = RunConvert({fifo}, folder.path());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err.substr(0, std::string_view(NoDatabase).size()), NoDatabase);
}

TEST(HostileConvertTest, EndlessDeviceIsRefusedAsUnreadable) {
  const TTempFolder folder;
  const TProgramRun run = RunConvert({"/dev/zero"}, folder.path());
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "Не удалось открыть файл: Unable to open file \"/dev/zero\": The input does not end "
            "within 256 MiB\n");
#if !defined(__SANITIZE_ADDRESS__)
  EXPECT_LE(run.peakMemory, 256 * Megabyte + 64 * Megabyte);
#endif
}

TEST(HostileConvertTest, FileThatVanishesBeforeOpeningIsReported) {
  const TTempFolder folder;
  const std::string input = Place(folder, "listed.idx", Table);
  fs::remove(input);
  const TProgramRun run = RunConvert({input}, folder.path());
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "Не удалось открыть файл: Unable to open file \"" + input +
                         "\": No such file or directory\n");
}

}  // namespace
}  // namespace trevalo
