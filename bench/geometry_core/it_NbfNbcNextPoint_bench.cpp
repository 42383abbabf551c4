// The march to the next curve-surface intersection: 10^4 cubic curves, each
// crossing a wavy bicubic surface once, in pairs per second.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/it_NbfNbcNextPoint.h"
#include "geometry_core/nf_Surface.h"
#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/nw_Curve.h"

namespace it_NbfNbcNextPoint_bench {

constexpr int kPairs = 10000;
constexpr int kOrder = 4;
constexpr int kPoints = 8;
constexpr int kIterationLimit = 200;
constexpr double kTol[2] = {1e-6, 1e-12};

std::vector<double> ClampedKnots(int n) {
  std::vector<double> knot;
  for (int k = 0; k < kOrder + n; ++k) {
    knot.push_back(k < kOrder ? 0.0 : (k >= n ? 1.0 : double(k - kOrder + 1) / (n - kOrder + 1)));
  }
  return knot;
}

/// A gently waving bicubic sheet over [0, 10]², z within ±0.5.
NF_SURFACE* MakeSheet() {
  std::vector<double> cpnt;
  for (int i = 0; i < kPoints; ++i) {
    for (int j = 0; j < kPoints; ++j) {
      const double x = 10.0 * i / (kPoints - 1), y = 10.0 * j / (kPoints - 1);
      cpnt.insert(cpnt.end(), {x, y, 0.5 * std::sin(0.7 * x) * std::cos(0.5 * y), 1.0});
    }
  }
  const std::vector<double> knot = ClampedKnots(kPoints);
  NF_SURFACE* s = nullptr;
  nfStNURB(kOrder, kOrder, kPoints, kPoints, cpnt.data(), knot.data(), knot.data(), &s);
  return s;
}

/// Straight cubics from above the sheet to below it, spread over its middle;
/// a fixed seed keeps runs comparable.
std::vector<NW_CURVE*> MakeCurves() {
  std::vector<NW_CURVE*> curves;
  unsigned state = 2024u;
  auto next = [&state] {
    state = state * 1103515245u + 12345u;
    return (state >> 8) / double(1u << 24);
  };
  const std::vector<double> knot = ClampedKnots(4);
  for (int c = 0; c < kPairs; ++c) {
    const double a[3] = {2 + 6 * next(), 2 + 6 * next(), 3.0};
    const double b[3] = {2 + 6 * next(), 2 + 6 * next(), -3.0};
    std::vector<double> cpnt;
    for (int i = 0; i < 4; ++i) {
      for (int k = 0; k < 3; ++k) cpnt.push_back(a[k] + (b[k] - a[k]) * i / 3.0);
      cpnt.push_back(1.0);
    }
    NW_CURVE* curve = nullptr;
    nwStNURB2(4, 4, cpnt.data(), knot.data(), 3, 0, &curve);
    curves.push_back(curve);
  }
  return curves;
}

void BM_NextIntersectionPoint(benchmark::State& state) {
  nfSetTol(kTol, 1e-3);
  NF_SURFACE* surface = MakeSheet();
  std::vector<NW_CURVE*> curves = MakeCurves();
  const double start[2] = {0.5, 0.5};
  const double box[4] = {0, 0, 1, 1};
  std::size_t k = 0;
  int found = 0;
  for (auto _ : state) {
    double tReached = 0, t = 0, uv[2], sp[4], cp[3];
    int32_t hit = 0;
    const int rc = itFindNbfNbcNextPoint(kTol, 0.0, surface, start, box, curves[k], 0.0, 1.0,
                                         kIterationLimit, &tReached, &hit, uv, sp, &t, cp);
    benchmark::DoNotOptimize(rc);
    found += hit;
    erClear();
    k = (k + 1) % curves.size();
  }
  state.counters["pairs/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["found"] = found;
  for (NW_CURVE*& c : curves) nwFreNbs(&c);
  nfFreNbf(&surface);
}

BENCHMARK(BM_NextIntersectionPoint)->Iterations(kPairs)->Unit(benchmark::kMicrosecond);

}  // namespace it_NbfNbcNextPoint_bench
