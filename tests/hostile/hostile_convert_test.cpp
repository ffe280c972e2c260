// Hostile files through the built trevalo-convert under both code pages: empty, binary, UTF-16,
// cut short, absurdly long, wide or tall, or gone before they are opened. Each ends in its
// message and exit status, never a crash, and the program's peak memory stays within a small
// multiple of the file's size.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace trevalo {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMegabyte = 1024 * 1024;
constexpr char kHeader[] = "DATABASE\r\nPointID,East,North,Elevation,Class\r\n";
constexpr char kNoDatabase[] = "В файле не найдена строка \"DATABASE\" — обработка невозможна.\n";

struct TChildRun {
  int exitCode = -1;  // -1 when the program did not end normally (a crash)
  std::string out;
  std::string err;
  std::size_t peakMemory = 0;  // bytes
};

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A folder of its own for each test, removed with everything in it.
class TScratchFolder {
 public:
  TScratchFolder()
      : path_(fs::temp_directory_path() / ("trevalo-hostile-" + std::to_string(getpid()) + "-" +
                                           std::to_string(std::random_device{}()))) {
    fs::create_directories(path_);
  }
  TScratchFolder(const TScratchFolder&) = delete;
  TScratchFolder& operator=(const TScratchFolder&) = delete;
  ~TScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }

  std::string Place(const std::string& name, const std::string& bytes) const {
    std::ofstream(path_ / name, std::ios::binary) << bytes;
    return (path_ / name).string();
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Runs trevalo-convert with `args`, its output streams going to files in `folder`.
TChildRun RunConvert(const std::vector<std::string>& args, const fs::path& folder) {
  const fs::path outPath = folder / "stdout";
  const fs::path errPath = folder / "stderr";
  std::vector<char*> argv{const_cast<char*>(TREVALO_CONVERT_PROGRAM)};
  for (const std::string& arg : args)
    argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);

  const pid_t child = fork();
  if (child == 0) {
    const int in = open("/dev/null", O_RDONLY);
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || err < 0) _exit(127);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    execv(argv[0], argv.data());
    _exit(127);
  }
  TChildRun run;
  int status = 0;
  rusage usage{};
  if (child > 0 && wait4(child, &status, 0, &usage) == child) {
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    run.peakMemory = static_cast<std::size_t>(usage.ru_maxrss) * 1024;
  }
  run.out = ReadBytes(outPath);
  run.err = ReadBytes(errPath);
  return run;
}

std::string Repeat(std::string_view piece, std::size_t times) {
  std::string text;
  text.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i)
    text += piece;
  return text;
}

std::string Utf16(std::string_view ascii, bool littleEndian) {
  std::string wide;
  for (const char c : ascii) {
    wide += littleEndian ? c : '\0';
    wide += littleEndian ? '\0' : c;
  }
  return wide;
}

std::string EveryByteValue() {
  std::string bytes;
  for (int round = 0; round < 16; ++round) {
    for (int b = 0; b < 256; ++b)
      bytes += static_cast<char>(b);
  }
  return bytes;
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
};

const std::string kTable = std::string(kHeader) + "P1,1,2,3,MEAS\r\n";

const HostileCase kHostileCases[] = {
    {"Empty", [] { return std::string(); }, 1, kNoDatabase, ""},
    {"OnlyLineBreaks", [] { return Repeat("\r\n", 1000) + "\n\r"; }, 1, kNoDatabase, ""},
    {"EveryByteValue", EveryByteValue, 1, kNoDatabase, ""},
    {"Utf16LittleEndianWithMark", [] { return "\xFF\xFE" + Utf16(kTable, true); }, 1, kNoDatabase,
     ""},
    {"Utf16LittleEndianWithoutMark", [] { return Utf16(kTable, true); }, 1, kNoDatabase, ""},
    {"Utf16BigEndianWithMark", [] { return "\xFE\xFF" + Utf16(kTable, false); }, 1, kNoDatabase,
     ""},
    {"DatabaseRowIsTheLastLine", [] { return std::string("HEADER\r\nDATABASE"); }, 1,
     "Не найдена строка с именами столбцов.\n", ""},
    {"FiftyMegabyteLineWithoutBreak",
     [] { return Repeat("pointid,databas,12.5;", 50 * kMegabyte / 21); }, 1, kNoDatabase, ""},
    {"TwoMillionEmptyLines",
     [] { return std::string(kHeader) + Repeat("\r\n", 2'000'000) + "P1,1,2,3,MEAS\r\n"; }, 0, "",
     "1\r\n      P1 2.000 1.000 3.000\r\n"},
    {"NameRowOfHundredThousandFields", WideTable, 0, "", "1\r\n      P1 2.000 1.000 3.000\r\n"},
    {"Number255Digits",
     [] { return std::string(kHeader) + "P1,1,2," + std::string(255, '7') + ",MEAS"; }, 0, "",
     "1\r\n      P1 2.000 1.000 777"},
    {"Number256Digits",
     [] { return std::string(kHeader) + "P1,1,2," + std::string(256, '7') + ",MEAS"; }, 1,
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
  const TScratchFolder folder;
  const std::string bytes = c.file.bytes();
  const std::string input = folder.Place("input.idx", bytes);

  const TChildRun run = RunConvert({"--codepage", c.codePage, input}, folder.path());
  EXPECT_EQ(run.exitCode, c.file.exitCode) << run.err.substr(0, 500);
  EXPECT_EQ(run.err.substr(0, c.file.errStart.size()), c.file.errStart);
  EXPECT_EQ(run.out.substr(0, c.file.outStart.size()), c.file.outStart);
#if !defined(__SANITIZE_ADDRESS__)
  // Shadow memory and quarantine make a sanitizer build's figure meaningless.
  EXPECT_LE(run.peakMemory, 16 * bytes.size() + 64 * kMegabyte)
      << "file of " << bytes.size() << " bytes";
#endif
}

std::vector<HostileRun> AllRuns() {
  std::vector<HostileRun> runs;
  for (const HostileCase& file : kHostileCases) {
    runs.push_back({file, "1251"});
    runs.push_back({file, "65001"});
  }
  return runs;
}

INSTANTIATE_TEST_SUITE_P(Files, HostileFileTest, testing::ValuesIn(AllRuns()),
                         [](const testing::TestParamInfo<HostileRun>& info) {
                           return std::string(info.param.file.name) + "_" + info.param.codePage;
                         });

TEST(HostileConvertTest, FileThatVanishesBeforeOpeningIsReported) {
  const TScratchFolder folder;
  const std::string input = folder.Place("listed.idx", kTable);
  fs::remove(input);
  const TChildRun run = RunConvert({input}, folder.path());
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "Не удалось открыть файл: Unable to open file \"" + input +
                         "\": No such file or directory\n");
}

}  // namespace
}  // namespace trevalo
