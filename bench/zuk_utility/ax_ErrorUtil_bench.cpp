// Cost of a failure report on a quiet run (debug level 0), which must be a
// single test, against a recorded one (debug level 1).
#include <benchmark/benchmark.h>

#include "geometry_core/er_ErrorStack.h"
#include "zuk_support/ax_ShowMessageString.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_ErrorUtil_bench {

constexpr const char* kSrc = "src/zuk_check/ck_Shell";

void ReportAtLevel(benchmark::State& state, int32_t iLevel) {
  const int32_t iSaved = ax_GetDebugLevel();
  ax_SetDebugLevel(iLevel);
  int line = 100;
  for (auto _ : state) {
    ax_ReportError("ck_CheckShell", 3, "NULL pointer", kSrc, line);
    // Keeps the stack below its 50 entries, so every recorded report is a real push.
    erClear();
    benchmark::DoNotOptimize(++line);
  }
  ax_SetDebugLevel(iSaved);
}

void BM_ReportError_Level0(benchmark::State& state) { ReportAtLevel(state, 0); }
void BM_ReportError_Level1(benchmark::State& state) { ReportAtLevel(state, 1); }

// The test alone, without the clear that the loop above pays at both levels.
void BM_ReportError_Level0_NoClear(benchmark::State& state) {
  const int32_t iSaved = ax_GetDebugLevel();
  ax_SetDebugLevel(0);
  int line = 100;
  for (auto _ : state) {
    ax_ReportError("ck_CheckShell", 3, "NULL pointer", kSrc, line);
    benchmark::DoNotOptimize(++line);
  }
  ax_SetDebugLevel(iSaved);
}

BENCHMARK(BM_ReportError_Level0);
BENCHMARK(BM_ReportError_Level1);
BENCHMARK(BM_ReportError_Level0_NoClear);

}  // namespace ax_ErrorUtil_bench
