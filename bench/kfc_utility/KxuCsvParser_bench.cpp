// The CSV reader on a 50 MB file made for the run: the grammar alone through a
// counting callback, and the whole table through KfxReadCsvFile.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "KxuBenchSupport.h"
#include "kfc_utility/KxuCsvParser.h"
#include "kfc_utility/KxuStdioFile.h"
#include "kfc_utility/KxuString.h"

namespace KxuCsvParser_bench {

constexpr std::size_t kFileSize = 50u * 1024 * 1024;

// Recorded intersection cases: numbers, quoted texts with commas and doubled
// quotes, CR LF line ends.
std::string MakeCsvFile(const kxu_bench::ScratchDir& dir) {
  const std::string path = dir.Path("cases.csv");
  std::ofstream out(path, std::ios::binary);
  std::size_t nWritten = 0;
  for (long i = 0; nWritten < kFileSize; ++i) {
    const std::string row = std::to_string(i) + ",0.125," + std::to_string(i * 7 % 1000) +
                            ".5,\"surface, trimmed \"\"" + std::to_string(i % 97) +
                            "\"\"\",-3.0e-5,plain text\r\n";
    out << row;
    nWritten += row.size();
  }
  return path;
}

class CountingParser : public kfc::KxuCsvParser {
 public:
  void OnField(const std::string& strField) override { m_nBytes += strField.size(); }
  void OnEndOfLine() override { ++m_nLines; }
  uint64_t m_nBytes = 0;
  uint64_t m_nLines = 0;
};

void BM_CsvParse(benchmark::State& state) {
  const kxu_bench::ScratchDir dir;
  if (!dir.IsValid()) {
    state.SkipWithError("no scratch directory");
    return;
  }
  const std::string path = MakeCsvFile(dir);
  kxu_bench::ResetPeakRss();
  for (auto _ : state) {
    kfc::KxuStdioFile zFile(kfc::KxuString(path, 0), "r");
    CountingParser zParser;
    zParser.Parse(&zFile);
    benchmark::DoNotOptimize(zParser.m_nBytes);
    state.counters["lines"] = double(zParser.m_nLines);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kFileSize));
  state.counters["peak_rss_MiB"] = kxu_bench::PeakRssMiB();
}
BENCHMARK(BM_CsvParse)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_KfxReadCsvFile(benchmark::State& state) {
  const kxu_bench::ScratchDir dir;
  if (!dir.IsValid()) {
    state.SkipWithError("no scratch directory");
    return;
  }
  const std::string path = MakeCsvFile(dir);
  kxu_bench::ResetPeakRss();
  for (auto _ : state) {
    std::vector<std::vector<std::string>> table;
    kfc::KfxReadCsvFile(path.c_str(), &table);
    benchmark::DoNotOptimize(table.data());
    state.counters["rows"] = double(table.size());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kFileSize));
  state.counters["peak_rss_MiB"] = kxu_bench::PeakRssMiB();
}
BENCHMARK(BM_KfxReadCsvFile)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace KxuCsvParser_bench
