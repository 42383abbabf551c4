// Throughput of the global point projection onto a surface: 10^5 warm
// projections (rough mesh, polynomial form and rational flags already in the
// surface) onto a bicubic of 20 x 20 spans, the size of a large free-form face.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/nf_Surface.h"
#include "geometry_core/nf_SurfProjection.h"
#include "geometry_core/nf_Tolerance.h"

namespace nf_SurfProjection_bench {

constexpr int32_t kOrder = 4;
constexpr int32_t kSpans = 20;
constexpr int32_t kControlPoints = kSpans + kOrder - 1;
constexpr int kPoints = 100000;
constexpr double kTol[2] = {1e-6, 1e-12};

std::vector<double> ClampedKnots() {
  std::vector<double> knot;
  for (int32_t i = 0; i < kOrder + kControlPoints; ++i) {
    const int32_t interior = i - kOrder + 1;
    knot.push_back(i < kOrder ? 0.0 : (i >= kControlPoints ? 1.0 : double(interior) / kSpans));
  }
  return knot;
}

/// A rolling sheet over [0, 22]², z = 1.5 sin(0.5 x) cos(0.4 y).
NF_SURFACE* MakeBicubic() {
  std::vector<double> cpnt;
  for (int32_t i = 0; i < kControlPoints; ++i) {
    for (int32_t j = 0; j < kControlPoints; ++j) {
      cpnt.insert(cpnt.end(), {1.0 * i, 1.0 * j, 1.5 * std::sin(0.5 * i) * std::cos(0.4 * j), 1.0});
    }
  }
  const std::vector<double> knot = ClampedKnots();
  NF_SURFACE* surface = nullptr;
  nfStNURB(kOrder, kOrder, kControlPoints, kControlPoints, cpnt.data(), knot.data(), knot.data(),
           &surface);
  return surface;
}

/// Points near the sheet, as the kernel's checks and repairs project them (a
/// vertex, an edge point or a curve point onto its face): within 0.5 of the
/// control net's height, a few beside the sheet's border.
std::vector<double> MakePoints() {
  std::mt19937 random(20261218);
  std::uniform_real_distribution<double> plane(-0.5, kControlPoints - 0.5);
  std::uniform_real_distribution<double> offset(-0.5, 0.5);
  std::vector<double> points;
  points.reserve(3 * kPoints);
  for (int k = 0; k < kPoints; ++k) {
    const double x = plane(random), y = plane(random);
    points.insert(points.end(), {x, y, 1.5 * std::sin(0.5 * x) * std::cos(0.4 * y) + offset(random)});
  }
  return points;
}

void BM_ProjectOntoBicubic(benchmark::State& state) {
  nfSetTol(kTol, 1e-3);
  NF_SURFACE* surface = MakeBicubic();
  ac_PrepareNbfPolynomial(surface);
  const std::vector<double> points = MakePoints();
  double warm[3];
  nfSfPrp0(surface, points.data(), warm, nullptr, nullptr, nullptr, nullptr);
  for (auto _ : state) {
    for (int k = 0; k < kPoints; ++k) {
      double foot[3];
      double d = 0.0;
      nfSfPrp0(surface, &points[3 * static_cast<std::size_t>(k)], foot, nullptr, nullptr, &d, nullptr);
      benchmark::DoNotOptimize(d);
    }
  }
  state.counters["projections"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kPoints, benchmark::Counter::kIsRate);
  nfFreNbf(&surface);
}

BENCHMARK(BM_ProjectOntoBicubic)->Unit(benchmark::kMillisecond);

}  // namespace nf_SurfProjection_bench
