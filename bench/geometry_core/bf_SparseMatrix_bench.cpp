// The diagonally preconditioned biconjugate gradient solver on a banded,
// symmetric positive definite system of 10^5 unknowns (half-bandwidth 2).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "geometry_core/bf_SparseMatrix.h"

namespace bf_SparseMatrix_bench {

constexpr int32_t kUnknowns = 100000;
constexpr double kTolerance = 1e-9;

/// 6 on the diagonal, -1 and -0.5 beside it: diagonally dominant, so the solver
/// converges in a few dozen iterations at any size.
BfSMtx MakeBanded() {
  BfSMtx m{0, nullptr, nullptr};
  bfSMtxAlloc(5 * kUnknowns + 1, &m);
  m.anIndex[0] = kUnknowns + 1;
  m.adValue[kUnknowns] = 999;
  std::vector<double> row(kUnknowns, 0.0);
  for (int32_t i = 0; i < kUnknowns; ++i) {
    for (int32_t d = -2; d <= 2; ++d) {
      if (i + d >= 0 && i + d < kUnknowns) row[i + d] = d == 0 ? 6.0 : (d == 1 || d == -1 ? -1.0 : -0.5);
    }
    bfSMtxSet1Row(0.0, kUnknowns, i, row.data(), &m);
    for (int32_t d = -2; d <= 2; ++d) {
      if (i + d >= 0 && i + d < kUnknowns) row[i + d] = 0.0;
    }
  }
  return m;
}

void BM_BandedSolve(benchmark::State& state) {
  BfSMtx m = MakeBanded();
  std::vector<double> want(kUnknowns), b(kUnknowns), x(kUnknowns);
  for (int32_t i = 0; i < kUnknowns; ++i) want[i] = std::sin(0.01 * i) + 1.0;
  bfSMtxPrdVec(kUnknowns, &m, want.data(), b.data());
  int status = 0;
  for (auto _ : state) {
    status = bfLEqBCGSTAB(kUnknowns, &m, b.data(), kTolerance, x.data());
    benchmark::DoNotOptimize(x.data());
  }
  state.counters["status"] = status;
  bfSMtxFree(&m);
}

BENCHMARK(BM_BandedSolve)->Unit(benchmark::kMillisecond);

}  // namespace bf_SparseMatrix_bench
