// Throughput of the global point projection onto a curve: 10^5 points around a
// quintic of 40 control points, the size of a typical free-form edge.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/nw_Curve.h"
#include "geometry_core/nw_PointProjection.h"

namespace nw_PointProjection_bench {

constexpr int32_t kOrder = 6;
constexpr int32_t kControlPoints = 40;
constexpr int kPoints = 100000;
constexpr double kTol[2] = {1e-6, 1e-12};

/// Control points on a helix (cos s, sin s, 0.2 s), clamped uniform knots over [0, 1].
NW_CURVE* MakeQuintic() {
  std::vector<double> cpnt;
  for (int32_t i = 0; i < kControlPoints; ++i) {
    const double s = 0.5 * i;
    cpnt.insert(cpnt.end(), {std::cos(s), std::sin(s), 0.2 * s, 1.0});
  }
  std::vector<double> knot;
  for (int32_t i = 0; i < kOrder + kControlPoints; ++i) {
    const int32_t interior = i - kOrder + 1;
    knot.push_back(i < kOrder ? 0.0
                              : (i >= kControlPoints ? 1.0
                                                     : double(interior) / (kControlPoints - kOrder + 1)));
  }
  NW_CURVE* curve = nullptr;
  nwStNURB2(kOrder, kControlPoints, cpnt.data(), knot.data(), 3, 0, &curve);
  return curve;
}

/// Points scattered around the helix's cylinder, inside and outside, over its height.
std::vector<double> MakePoints() {
  std::mt19937 random(20240611);
  std::uniform_real_distribution<double> angle(0.0, 6.283185307179586);
  std::uniform_real_distribution<double> radius(0.0, 2.0);
  std::uniform_real_distribution<double> height(-0.5, 0.2 * 0.5 * kControlPoints + 0.5);
  std::vector<double> points;
  points.reserve(3 * kPoints);
  for (int k = 0; k < kPoints; ++k) {
    const double a = angle(random);
    const double r = radius(random);
    points.insert(points.end(), {r * std::cos(a), r * std::sin(a), height(random)});
  }
  return points;
}

void BM_ProjectOntoQuintic(benchmark::State& state) {
  nfSetTol(kTol, 1e-3);
  NW_CURVE* curve = MakeQuintic();
  const std::vector<double> points = MakePoints();
  for (auto _ : state) {
    for (int k = 0; k < kPoints; ++k) {
      double foot[3];
      double t = 0.0;
      double d = 0.0;
      int32_t flag = 0;
      nwCvPrp0WithTol(kTol, -1.0, curve, &points[3 * static_cast<std::size_t>(k)], foot, &t, &d, &flag);
      benchmark::DoNotOptimize(d);
    }
  }
  state.counters["projections"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kPoints, benchmark::Counter::kIsRate);
  nwFreNbs(&curve);
}

BENCHMARK(BM_ProjectOntoQuintic)->Unit(benchmark::kMillisecond);

}  // namespace nw_PointProjection_bench
