// Reading, decoding and splitting a large IDX file, and converting its rows.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "bench/idx_generator.h"
#include "engine/parse_table.h"
#include "platform/load_file.h"

namespace trevalo {
namespace {

constexpr std::size_t FileBytes = std::size_t{32} << 20;

// A generated file in the temporary folder, removed when the benchmarks end.
class TBenchFile {
 public:
  explicit TBenchFile(std::string_view rowClass) {
    const TGeneratedIdx idx = GenerateIdx(FileBytes, rowClass);
    path_ = std::filesystem::temp_directory_path() /
            ("trevalo-bench-" + std::string(rowClass) + ".idx");
    std::ofstream(path_, std::ios::binary) << idx.text;
    bytes_ = idx.text.size();
    rows_ = idx.rows;
  }
  ~TBenchFile() {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }

  std::string path() const { return path_.string(); }
  std::size_t bytes() const { return bytes_; }
  std::size_t rows() const { return rows_; }

 private:
  std::filesystem::path path_;
  std::size_t bytes_ = 0;
  std::size_t rows_ = 0;
};

// Every row FIX: with MEAS selected every row is examined and skipped.
const TBenchFile& FixRowsFile() {
  static const TBenchFile file("FIX");
  return file;
}

// Every row MEAS: the row cap ends the conversion after 10000 rows.
const TBenchFile& MeasRowsFile() {
  static const TBenchFile file("MEAS");
  return file;
}

void BM_LoadFileLines(benchmark::State& state) {
  const TBenchFile& file = FixRowsFile();
  for (auto _ : state) {
    const auto lines = LoadFileLines(file.path(), CodePage1251);
    benchmark::DoNotOptimize(lines->size());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.bytes()));
}
BENCHMARK(BM_LoadFileLines)->Unit(benchmark::kMillisecond);

void ParseTableOf(benchmark::State& state, const TBenchFile& file, std::size_t rowsExamined) {
  const auto lines = LoadFileLines(file.path(), CodePage1251);
  for (auto _ : state) {
    const TParseResult result =
        ParseTable(lines->lines(), TClassSelection{.meas = true, .fix = false}, {});
    benchmark::DoNotOptimize(result.txtLines.size());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * rowsExamined));
}

void BM_ParseTableExaminesEveryRow(benchmark::State& state) {
  ParseTableOf(state, FixRowsFile(), FixRowsFile().rows());
}
BENCHMARK(BM_ParseTableExaminesEveryRow)->Unit(benchmark::kMillisecond);

void BM_ParseTableUntilRowCap(benchmark::State& state) {
  ParseTableOf(state, MeasRowsFile(), MaxDataRows + 1);
}
BENCHMARK(BM_ParseTableUntilRowCap)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace trevalo

BENCHMARK_MAIN();
