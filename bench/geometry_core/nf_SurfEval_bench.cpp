// Surface evaluation through the de Boor road on a 50 × 50 bicubic surface:
// 10^6 points, then 10^6 points with both first derivatives, in evaluations per second.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "geometry_core/nf_SurfEval.h"
#include "geometry_core/nf_Surface.h"
#include "geometry_core/nf_Tolerance.h"

namespace nf_SurfEval_bench {

constexpr int kOrder = 4;
constexpr int kPoints = 50;
constexpr int kEvaluations = 1000000;
constexpr double kTol[2] = {1e-6, 1e-12};

/// A wavy clamped bicubic net over [0, 1]², uniform interior knots.
NF_SURFACE* MakeBicubic() {
  std::vector<double> cpnt;
  for (int i = 0; i < kPoints; ++i) {
    for (int j = 0; j < kPoints; ++j) {
      cpnt.insert(cpnt.end(), {1.0 * i, 1.0 * j, std::sin(0.3 * i) * std::cos(0.2 * j), 1.0});
    }
  }
  std::vector<double> knot;
  for (int k = 0; k < kOrder + kPoints; ++k) {
    const int inner = k - kOrder + 1;
    knot.push_back(k < kOrder ? 0.0
                              : (k >= kPoints ? 1.0 : double(inner) / (kPoints - kOrder + 1)));
  }
  NF_SURFACE* s = nullptr;
  nfStNURB(kOrder, kOrder, kPoints, kPoints, cpnt.data(), knot.data(), knot.data(), &s);
  return s;
}

/// Parameters spread over the whole range; a fixed seed keeps runs comparable.
std::vector<double> Params(std::size_t n) {
  std::vector<double> p(n);
  unsigned state = 12345u;
  for (double& x : p) {
    state = state * 1103515245u + 12345u;
    x = (state >> 8) / double(1u << 24);
  }
  return p;
}

void Evaluate(benchmark::State& state, int reqflg) {
  nfSetTol(kTol, 1e-3);
  NF_SURFACE* surface = MakeBicubic();
  const std::vector<double> uv = Params(2 * 4096);
  std::size_t k = 0;
  double pnt[3];
  double du[3];
  double dv[3];
  for (auto _ : state) {
    const int rc = nfGtPtVc(kTol, reqflg, uv[k], uv[k + 1], surface, pnt, du, dv);
    benchmark::DoNotOptimize(rc);
    benchmark::DoNotOptimize(pnt);
    benchmark::DoNotOptimize(du);
    benchmark::DoNotOptimize(dv);
    k = (k + 2) % uv.size();
  }
  state.counters["evaluations/s"] =
      benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  nfFreNbf(&surface);
}

void BM_SurfacePoint(benchmark::State& state) { Evaluate(state, 0); }
void BM_SurfaceFirstDerivatives(benchmark::State& state) { Evaluate(state, 3); }

BENCHMARK(BM_SurfacePoint)->Iterations(kEvaluations);
BENCHMARK(BM_SurfaceFirstDerivatives)->Iterations(kEvaluations);

}  // namespace nf_SurfEval_bench
