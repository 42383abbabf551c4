// The fast file container: a million adds and a million removals of files from
// 16 bytes to 64 KB, over memory files and over mapped scratch files, with time
// and peak memory.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "KxuBenchSupport.h"
#include "kfc_utility/KxuFastFileContainer.h"
#include "kfc_utility/KxuMemFile.h"
#include "kfc_utility/KxuPartialFile.h"
#include "kfc_utility/KxuString.h"
#include "kfc_utility/KxuWinMappedFile.h"

namespace KxuFastFileContainer_bench {

constexpr int kOperations = 1000000;
// Files alive at once: the out-of-core storage keeps a working set of sections
// and replaces them, so the container sees adds and removals interleaved.
constexpr std::size_t kLiveFiles = 4096;
constexpr uint64_t kMinSize = 16;

// Sizes spread evenly over their logarithm, as section sizes are.
uint64_t LogUniformSize(std::mt19937_64& random, uint64_t nMax) {
  if (nMax <= kMinSize) return kMinSize;
  std::uniform_real_distribution<double> exponent(std::log(double(kMinSize)),
                                                  std::log(double(nMax)));
  return static_cast<uint64_t>(std::exp(exponent(random)));
}

// Memory files measure the container alone; mapped scratch files are what the
// out-of-core storage uses, and add the cost of the mapped file's views.
constexpr uint64_t kMemFileBlock = uint64_t{1} << 20;

void BM_FastContainerAddRemove(benchmark::State& state) {
  const uint64_t nMax = static_cast<uint64_t>(state.range(0));
  const bool bMapped = state.range(1) != 0;
  kfc::KxuMemFile zSource(nMax);
  const std::vector<char> vecBytes(nMax, 'q');
  zSource.OnWrite(vecBytes.data(), nMax);
  kxu_bench::ResetPeakRss();
  for (auto _ : state) {
    state.PauseTiming();
    const kxu_bench::ScratchDir dir;
    if (!dir.IsValid()) {
      state.SkipWithError("no scratch directory");
      break;
    }
    std::unique_ptr<kfc::KxuFile> pzData;
    std::unique_ptr<kfc::KxuFile> pzIndex;
    if (bMapped) {
      pzData = std::make_unique<kfc::KxuWinMappedFile>(kfc::KxuString(dir.Path("data"), 0));
      pzIndex = std::make_unique<kfc::KxuWinMappedFile>(kfc::KxuString(dir.Path("data.urf"), 0));
    } else {
      pzData = std::make_unique<kfc::KxuMemFile>(kMemFileBlock);
      pzIndex = std::make_unique<kfc::KxuMemFile>(kMemFileBlock);
    }
    std::mt19937_64 random(1);
    std::vector<uint64_t> vecLive;
    vecLive.reserve(kLiveFiles);
    state.ResumeTiming();

    kfc::KxuFastFileContainer zContainer(pzData.get(), pzIndex.get(), 20);
    for (int i = 0; i < kOperations; ++i) {
      kfc::KxuPartialFile zWindow(&zSource, 0, LogUniformSize(random, nMax));
      zSource.OnSeek(0, 0);
      const uint64_t iFile = zContainer.AddFile(&zWindow);
      if (vecLive.size() < kLiveFiles) {
        vecLive.push_back(iFile);
        continue;
      }
      uint64_t& iVictim = vecLive[random() % kLiveFiles];
      zContainer.RemoveFile(iVictim);
      iVictim = iFile;
    }
    for (const uint64_t iFile : vecLive) zContainer.RemoveFile(iFile);
    benchmark::DoNotOptimize(zContainer.GetDataEnd());
    state.counters["data_end_MiB"] = double(zContainer.GetDataEnd()) / (1024.0 * 1024.0);
  }
  state.counters["adds"] = kOperations;
  state.counters["removals"] = kOperations;
  state.counters["peak_rss_MiB"] = kxu_bench::PeakRssMiB();
}
BENCHMARK(BM_FastContainerAddRemove)
    ->ArgNames({"max_size", "mapped"})
    ->ArgsProduct({{16, 65536}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace KxuFastFileContainer_bench
