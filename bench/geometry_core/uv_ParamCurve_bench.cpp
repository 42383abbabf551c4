// Parameter curves of the edges of a body of 20 bicubic faces of 10 × 10 spans
// (open, closed in u and polar), 100 edges a face, through uvMkPCr2_TK on one
// thread; the share of results made by a retry and the worst accuracy are reported.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_IsoBasis.h"
#include "geometry_core/nf_Surface.h"
#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/nh_ThreadPrivate.h"
#include "geometry_core/uv_ParamCurve.h"

namespace uv_ParamCurve_bench {

constexpr int kFaces = 20;
constexpr int kEdgesPerDirection = 50;
constexpr int kPoints = 13;  // bicubic with 10 spans

std::vector<double> Knots() {
  std::vector<double> k;
  for (int i = 0; i < kPoints + 4; ++i) k.push_back(i < 4 ? 0.0 : i >= kPoints ? 1.0 : (i - 3) / 10.0);
  return k;
}

/// Face f: kind 0 open, 1 closed in u (a wavy tube), 2 polar at the u start.
NfSurfacePtr MakeFace(int f) {
  const int kind = f % 3;
  std::vector<double> cp;
  for (int i = 0; i < kPoints; ++i) {
    for (int j = 0; j < kPoints; ++j) {
      double x = i, y = j, z = 0.4 * std::sin(0.7 * i + 0.3 * f) * std::cos(0.5 * j);
      if (kind == 1) {
        const double a = 2.0 * std::numbers::pi * (i == kPoints - 1 ? 0 : i) / (kPoints - 1);
        const double r = 3.0 + 0.3 * std::sin(0.5 * j);
        x = r * std::cos(a);
        y = r * std::sin(a);
        z = j;
      } else if (kind == 2) {
        const double r = 0.5 * i;
        const double a = 0.25 * j;
        x = r * std::cos(a);
        y = r * std::sin(a);
        z = 0.2 * r * r;
      }
      cp.insert(cp.end(), {x, y, z, 1.0});
    }
  }
  NF_SURFACE* s = nullptr;
  const auto k = Knots();
  nfStNURB(4, 4, kPoints, kPoints, cp.data(), k.data(), k.data(), &s);
  return NfSurfacePtr(s);
}

struct Body {
  std::vector<NfSurfacePtr> faces;
  std::vector<std::vector<NwCurvePtr>> edges;
};

Body MakeBody() {
  Body b;
  const double tol[2] = {1e-6, 1e-12};
  for (int f = 0; f < kFaces; ++f) {
    b.faces.push_back(MakeFace(f));
    std::vector<NwCurvePtr> edges;
    for (int dir = 1; dir <= 2; ++dir) {
      for (int e = 0; e < kEdgesPerDirection; ++e) {
        const double x = (e + 0.5) / kEdgesPerDirection;
        NW_CURVE* c = nullptr;
        nfcNbsUvv(tol, dir, x, x, b.faces.back().get(), &c);
        edges.emplace_back(c);
      }
    }
    b.edges.push_back(std::move(edges));
  }
  return b;
}

void BM_EdgesOfABody(benchmark::State& state) {
  const double tol[2] = {1e-6, 1e-12};
  nfSetTol(tol, 1e-3);
  Body body = MakeBody();
  int failed = 0;
  double worst = 0.0;
  for (auto _ : state) {
    failed = 0;
    worst = 0.0;
    for (int f = 0; f < kFaces; ++f) {
      for (auto& edge : body.edges[f]) {
        NW_CURVE* uv = nullptr;
        double accuracy = 0.0, deviation = 0.0;
        int32_t pole = 0, seam = 0;
        const int rc = uvMkPCr2_TK(0, body.faces[f].get(), edge.get(), 0, &uv, &accuracy, &deviation, &pole, &seam);
        if (rc > 0) ++failed;
        worst = std::max(worst, accuracy);
        nwFreNbs(&uv);
        erClear();
      }
    }
  }
  // The marking variant tells which results needed a retry.
  int retried = 0;
  for (int f = 0; f < kFaces; ++f) {
    for (auto& edge : body.edges[f]) {
      NW_CURVE* uv = nullptr;
      double accuracy = 0.0, deviation = 0.0;
      int32_t pole = 0, seam = 0;
      if (uvMkPCr2_TMK(0, body.faces[f].get(), edge.get(), 0, &uv, &accuracy, &deviation, &pole, &seam) == -1) ++retried;
      nwFreNbs(&uv);
      erClear();
    }
  }
  const double edges = kFaces * 2.0 * kEdgesPerDirection;
  state.counters["edges"] = edges;
  state.counters["failed_share"] = failed / edges;
  state.counters["retried_share"] = retried / edges;
  state.counters["worst_accuracy"] = worst;
}

BENCHMARK(BM_EdgesOfABody)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace uv_ParamCurve_bench
