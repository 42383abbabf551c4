// Check-error records of one category created and read back in one body: the
// setter numbers each record from the body's largest attribute id, which must
// not cost a walk over the body, so the time grows linearly with the defects.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "support/BrepWorld.h"
#include "zuk_check/ck_GetErrorInfoCurveShort.h"
#include "zuk_check/ck_SetErrorCurveShort.h"

namespace ck_ErrorRecord_bench {

void BM_CurveShortSetAndGet(benchmark::State& state) {
  const int nDefect = static_cast<int>(state.range(0));
  std::vector<_AX_ATTRIBUTE*> vecAttr(static_cast<std::size_t>(nDefect), nullptr);
  for (auto _ : state) {
    state.PauseTiming();
    auto pzWorld = std::make_unique<test::BrepWorld>();
    const test::BrepWorld::Square sq = pzWorld->MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
    state.ResumeTiming();
    for (int i = 0; i < nDefect; ++i) {
      if (ck_SetErrorCurveShort(sq.aEdges[i % 4].GetHeader(), 1e-3 * i, &vecAttr[static_cast<std::size_t>(i)]) != 0) {
        state.SkipWithError("setter failed");
        break;
      }
    }
    double dSum = 0.0;
    for (int i = 0; i < nDefect; ++i) {
      _AX_EDGE* pzEdge = nullptr;
      double dLength = 0.0;
      if (ck_GetErrorInfoCurveShort(vecAttr[static_cast<std::size_t>(i)], &pzEdge, &dLength) != 0) {
        state.SkipWithError("getter failed");
        break;
      }
      dSum += dLength;
    }
    benchmark::DoNotOptimize(dSum);
    state.PauseTiming();
    pzWorld.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * nDefect);
}
BENCHMARK(BM_CurveShortSetAndGet)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace ck_ErrorRecord_bench
