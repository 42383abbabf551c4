#include "geometry_core/uv_InitialPoint.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/ap_GtPtVc.h"
#include "geometry_core/bf_Box.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/gm_PointDistance.h"
#include "geometry_core/nf_IsoLength.h"
#include "geometry_core/nf_PatchBox.h"
#include "geometry_core/nf_StatPt.h"
#include "geometry_core/nf_SurfEval.h"
#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/vm_OrientedBox.h"

namespace uv_InitialPoint_cpp {

// Distances start here so that any sample beats them.
constexpr double kFar = 1e16;
// Grid divisions of the first pass, per direction.
constexpr int32_t kMinFirstSamples = 8;
constexpr int32_t kMaxFirstSamples = 50;
// The larger grid division of the refined pass.
constexpr int32_t kMaxRefinedSamples = 25;
// A patch is long and thin when one extent exceeds the other ten times.
constexpr double kThinRatio = 10.0;

struct UvSurfPatch {
  double uLo, vLo, uHi, vHi;
  int32_t iu, iv;
  double uLength, vLength;
  int32_t uSamples, vSamples;
  int32_t excluded;
  double bestDist, bestU, bestV;
  double bestPoint[3];
};

struct UvCandidate {
  double dist = kFar;
  double u = 0.0, v = 0.0;
  double point[3] = {0.0, 0.0, 0.0};
  double uStep = 0.0, vStep = 0.0;
  const UvSurfPatch* patch = nullptr;
};

/// The record of one search ("whole_surf").
struct UvWholeSurf {
  NF_SURFACE* surface = nullptr;
  std::vector<double> uKnots;
  std::vector<double> vKnots;
  std::vector<std::unique_ptr<UvSurfPatch>> patches;
  int32_t found = 0;
  double minDist = kFar;
  UvCandidate best;
  UvCandidate second;
};

/// The sample grid buffer, reused across the patches of one search.
using Grid = std::vector<double>;

void SetCube(const double p[3], double half, double box[6]) {
  for (int k = 0; k < 3; ++k) {
    box[k] = p[k] - half;
    box[k + 3] = p[k] + half;
  }
}

int st_GetNbfKnots(const NF_SURFACE* surface, int32_t dir, std::vector<double>* out) {
  constexpr const char* kName = "st_GetNbfKnots";
  if (surface == nullptr || out == nullptr) return erPushCode(kName, 1, "NULL surf");
  if (dir != 0 && dir != 1) return erPushCode(kName, 2, "eUV is unknown");
  const double* knot = dir == 0 ? surface->uknot : surface->vknot;
  const int32_t ord = dir == 0 ? surface->uord : surface->vord;
  const int32_t n = dir == 0 ? surface->ucpnt : surface->vcpnt;
  const double zero = nhGetUnderflowTol();
  out->clear();
  out->push_back(knot[ord - 1]);
  for (int32_t i = ord; i <= n; ++i) {
    if (knot[i] - out->back() > zero) out->push_back(knot[i]);
  }
  return 0;
}

int st_InitWholeSurf(NF_SURFACE* surface, UvWholeSurf* whole, int32_t* splitMode) {
  constexpr const char* kName = "st_InitWholeSurf";
  if (whole == nullptr || splitMode == nullptr) return erPushCode(kName, 1, "NULL output");
  whole->surface = surface;
  if (st_GetNbfKnots(surface, 0, &whole->uKnots) != 0) return erPushCode(kName, 11, "st_GetNbfKnots");
  if (st_GetNbfKnots(surface, 1, &whole->vKnots) != 0) return erPushCode(kName, 12, "st_GetNbfKnots");
  *splitMode = whole->uKnots.size() == 2 || whole->vKnots.size() == 2 ? 3 : 0;
  const std::size_t spans = (whole->uKnots.size() - 1) * (whole->vKnots.size() - 1);
  whole->patches.reserve(static_cast<std::size_t>(*splitMode + 1) * spans);
  // The polynomial patches only speed the sampling up; without them de Boor serves.
  int32_t depth = 0;
  erGetNumEntry(&depth);
  if (ac_PrepareNbfPolynomial(surface) != 0) erPopTo(depth);
  whole->found = 0;
  whole->minDist = kFar;
  return 0;
}

int st_CalcIsoCurveLength(const double tol[2], int32_t dir, double iso, double a, double b,
                          const NF_SURFACE* surface, double* length) {
  if (nfLenIsoSeg(tol, dir, iso, a, b, surface, length) != 0) {
    return erPushCode("st_CalcIsoCurveLength", 11, "nfLenIso");
  }
  return 0;
}

int st_CheckPatchLength(const double tol[2], const NF_SURFACE* surface, double uLo, double uHi,
                        double vLo, double vHi, double* uLength, double* vLength) {
  constexpr const char* kName = "st_CheckPatchLength";
  if (uLength == nullptr || vLength == nullptr) return erPushCode(kName, 1, "NULL output");
  struct Iso {
    int32_t dir;
    double iso;
    const char* message;
  };
  const Iso lines[6] = {
      {1, uLo, "st_CalcIsoCurveLength (U0 bnd)"}, {1, uHi, "st_CalcIsoCurveLength (U1 bnd)"},
      {1, 0.5 * (uLo + uHi), "st_CalcIsoCurveLength (U mod)"}, {2, vLo, "st_CalcIsoCurveLength (V0 bnd)"},
      {2, vHi, "st_CalcIsoCurveLength (V1 bnd)"}, {2, 0.5 * (vLo + vHi), "st_CalcIsoCurveLength (V mid)"},
  };
  *uLength = 0.0;
  *vLength = 0.0;
  for (int k = 0; k < 6; ++k) {
    const Iso& line = lines[k];
    double length = 0.0;
    const double a = line.dir == 1 ? vLo : uLo;
    const double b = line.dir == 1 ? vHi : uHi;
    if (st_CalcIsoCurveLength(tol, line.dir, line.iso, a, b, surface, &length) != 0) {
      return erPushCode(kName, 11 + k, line.message);
    }
    double& longest = line.dir == 1 ? *vLength : *uLength;
    longest = std::max(longest, length);
  }
  return 0;
}

/// Makes the patches of span (iu, iv): kind 0 one patch, 1 halves in u, 2
/// halves in v, 3 quarters.
int st_InitPatch(const double tol[2], const UvWholeSurf* whole, int32_t iu, int32_t iv, int32_t kind,
                 std::vector<std::unique_ptr<UvSurfPatch>>* out) {
  constexpr const char* kName = "st_InitPatch";
  if (whole == nullptr) return erPushCode(kName, 1, "whole_surf is NULL");
  if (whole->surface == nullptr) return erPushCode(kName, 2, "surface is not set");
  if (iu < 0 || iu + 1 >= static_cast<int32_t>(whole->uKnots.size())) return erPushCode(kName, 3, "iu is out of range");
  if (iv < 0 || iv + 1 >= static_cast<int32_t>(whole->vKnots.size())) return erPushCode(kName, 4, "iv is out of range");
  if (out == nullptr) return erPushCode(kName, 5, "NULL output patch pointer");
  if (kind < 0 || kind > 3) return erPushCode(kName, 6, "Invalid flag");
  const double uLo = whole->uKnots[iu], uHi = whole->uKnots[iu + 1];
  const double vLo = whole->vKnots[iv], vHi = whole->vKnots[iv + 1];
  double uLength = 0.0, vLength = 0.0;
  if (st_CheckPatchLength(tol, whole->surface, uLo, uHi, vLo, vHi, &uLength, &vLength) != 0) {
    return erPushCode(kName, 12, "err in st_CheckPatchLength()");
  }
  const double um = 0.5 * (uLo + uHi), vm = 0.5 * (vLo + vHi);
  struct Rect {
    double u0, u1, v0, v1, lu, lv;
  };
  std::vector<Rect> rects;
  switch (kind) {
    case 0: rects = {{uLo, uHi, vLo, vHi, uLength, vLength}}; break;
    case 1: rects = {{uLo, um, vLo, vHi, uLength / 2, vLength}, {um, uHi, vLo, vHi, uLength / 2, vLength}}; break;
    case 2: rects = {{uLo, uHi, vLo, vm, uLength, vLength / 2}, {uLo, uHi, vm, vHi, uLength, vLength / 2}}; break;
    default:
      rects = {{uLo, um, vm, vHi, uLength / 2, vLength / 2},
               {uLo, um, vLo, vm, uLength / 2, vLength / 2},
               {um, uHi, vm, vHi, uLength / 2, vLength / 2},
               {um, uHi, vLo, vm, uLength / 2, vLength / 2}};
  }
  out->clear();
  for (const Rect& r : rects) {
    auto patch = std::make_unique<UvSurfPatch>();
    *patch = UvSurfPatch{r.u0, r.v0, r.u1, r.v1, iu, iv, r.lu, r.lv, 1, 1, 0, kFar, r.u0, r.v0, {0, 0, 0}};
    out->push_back(std::move(patch));
  }
  return 0;
}

int st_CheckPatchDivideNum(const double tol[2], const NF_SURFACE* surface, UvSurfPatch* patch) {
  if (surface == nullptr || patch == nullptr) return erPushCode("st_CheckPatchDivideNum", 1, "NULL input");
  // Rational directions bend more per span than their order tells.
  double m = 2.0 * surface->uord * (surface->uratflg != 0 ? 2 : 1);
  double n = 2.0 * surface->vord * (surface->vratflg != 0 ? 2 : 1);
  const double lu = patch->uLength, lv = patch->vLength;
  if (lu > tol[0] && lv > tol[0]) {
    if (lu / lv > kThinRatio) m = std::max(m, std::ceil(lu / lv * n));
    if (lv / lu > kThinRatio) n = std::max(n, std::ceil(lv / lu * m));
  }
  patch->uSamples = static_cast<int32_t>(std::clamp(m, double(kMinFirstSamples), double(kMaxFirstSamples)));
  patch->vSamples = static_cast<int32_t>(std::clamp(n, double(kMinFirstSamples), double(kMaxFirstSamples)));
  return 0;
}

int st_CheckSamplePoint(const double tol[2], const double point[3], UvWholeSurf* whole, Grid* grid,
                        UvSurfPatch* patch) {
  constexpr const char* kName = "st_CheckSamplePoint";
  if (point == nullptr) return erPushCode(kName, 1, "box_point is NULL");
  if (whole == nullptr || grid == nullptr) return erPushCode(kName, 2, "whole_surf is NULL");
  if (patch == nullptr) return erPushCode(kName, 3, "patch is NULL");
  if (patch->excluded != 0) return 0;
  const int32_t m = patch->uSamples, n = patch->vSamples;
  const std::size_t need = 4 * static_cast<std::size_t>(m + 1) * static_cast<std::size_t>(n + 1);
  if (grid->size() < need) {
    const bool first = grid->empty();
    try {
      grid->resize(need);
    } catch (const std::bad_alloc&) {
      return first ? erPushCode(kName, 4, "error in calloc()") : erPushCode(kName, 5, "error in realloc()");
    }
  }
  if (nfGenerateSamplePointInPatch(whole->surface, 1, patch->iu, patch->uLo, patch->uHi, m, patch->iv,
                                   patch->vLo, patch->vHi, n, grid->data()) != 0) {
    return erPushCode(kName, 11, "error in nfGenerateSamplePointInPatch()");
  }
  const double zero = tol[1];
  const double uFirst = whole->uKnots.front(), uLast = whole->uKnots.back();
  const double vFirst = whole->vKnots.front(), vLast = whole->vKnots.back();
  for (int32_t i = 0; i <= m; ++i) {
    double u = patch->uLo + i * (patch->uHi - patch->uLo) / m;
    if (u > uFirst && u - uFirst < zero) u = uFirst;
    for (int32_t j = 0; j <= n; ++j) {
      double v = patch->vLo + j * (patch->vHi - patch->vLo) / n;
      if (v > vFirst && v - vFirst < zero) v = vFirst;
      const double* h = grid->data() + 4 * (static_cast<std::size_t>(i) * (n + 1) + j);
      if (!(std::fabs(h[3]) >= zero)) return erPushCode(kName, 12, "zero weight");
      const double q[3] = {h[0] / h[3], h[1] / h[3], h[2] / h[3]};
      const double d = gm_CalcPointDistance(point, q);
      if (d < patch->bestDist) {
        patch->bestDist = d;
        patch->bestU = u < uLast && uLast - u < zero ? uLast : u;
        patch->bestV = v < vLast && vLast - v < zero ? vLast : v;
        std::copy(q, q + 3, patch->bestPoint);
      }
      if (d < whole->minDist) {
        whole->minDist = d;
        if (whole->found == 0) whole->found = 1;
      }
    }
  }
  return 0;
}

/// Narrows every patch round its best sample and sets the refined grid.
int st_ResizeAllPatch(const double tol[2], double x, UvWholeSurf* whole) {
  constexpr const char* kName = "st_ResizeAllPatch";
  if (whole == nullptr) return erPushCode(kName, 1, "NULL whole_surf");
  double s = kFar;
  for (const auto& patch : whole->patches) {
    if (patch == nullptr) return erPushCode(kName, 11, "NULL patch");
    s = std::min({s, patch->uLength / patch->uSamples, patch->vLength / patch->vSamples});
  }
  const double t = std::max({x, s, tol[0]});
  for (const auto& patch : whole->patches) {
    if (patch == nullptr) return erPushCode(kName, 12, "NULL patch");
    UvSurfPatch& p = *patch;
    const double du = (p.uHi - p.uLo) / p.uSamples;
    const double dv = (p.vHi - p.vLo) / p.vSamples;
    const double uLo = std::max(p.uLo, p.bestU - du), uHi = std::min(p.uHi, p.bestU + du);
    const double vLo = std::max(p.vLo, p.bestV - dv), vHi = std::min(p.vHi, p.bestV + dv);
    const double uShare = p.uHi > p.uLo ? (uHi - uLo) / (p.uHi - p.uLo) : 1.0;
    const double vShare = p.vHi > p.vLo ? (vHi - vLo) / (p.vHi - p.vLo) : 1.0;
    p.uLo = uLo;
    p.uHi = uHi;
    p.vLo = vLo;
    p.vHi = vHi;
    // Clamped while still a double: a long patch over a tiny spacing would
    // overflow the conversion to int. Any value above 25 is scaled to 25 below.
    constexpr double kCap = 1e6;
    const auto count = [&](double length, double share) {
      const double c = std::ceil(length / t * share);
      return static_cast<std::int64_t>(std::isfinite(c) ? std::clamp(c, 0.0, kCap) : kCap);
    };
    std::int64_t m = count(p.uLength, uShare);
    std::int64_t n = count(p.vLength, vShare);
    if (n < m && m > kMaxRefinedSamples) {
      n = n * kMaxRefinedSamples / m;
      m = kMaxRefinedSamples;
    } else if (n >= m && n > kMaxRefinedSamples) {
      m = m * kMaxRefinedSamples / n;
      n = kMaxRefinedSamples;
    }
    p.uSamples = static_cast<int32_t>(std::max<std::int64_t>(m, 2));
    p.vSamples = static_cast<int32_t>(std::max<std::int64_t>(n, 2));
    if (p.bestDist > 50.0 * whole->minDist) p.excluded = 1;
  }
  return 0;
}

void TakeCandidate(const UvSurfPatch& p, UvCandidate* c) {
  c->dist = p.bestDist;
  c->u = p.bestU;
  c->v = p.bestV;
  std::copy(p.bestPoint, p.bestPoint + 3, c->point);
  c->uStep = (p.uHi - p.uLo) / p.uSamples;
  c->vStep = (p.vHi - p.vLo) / p.vSamples;
  c->patch = &p;
}

int st_UpdateMinimumPoints(UvWholeSurf* whole) {
  if (whole == nullptr) return erPushCode("st_UpdateMinimumPoints", 1, "NULL whole_surf");
  for (const auto& patch : whole->patches) {
    if (patch->excluded != 0 || !(patch->bestDist < whole->best.dist)) continue;
    TakeCandidate(*patch, &whole->best);
    if (whole->found == 0) whole->found = 1;
  }
  for (const auto& patch : whole->patches) {
    if (patch->excluded != 0 || patch.get() == whole->best.patch) continue;
    if (!(patch->bestDist < whole->second.dist)) continue;
    TakeCandidate(*patch, &whole->second);
    if (whole->found == 1 && whole->second.dist < 4.0 * whole->best.dist) whole->found = 2;
  }
  return 0;
}

/// First pass over the knot spans near the point, then the refined pass.
int st_FindPointOnSurfaceRough(const double tol[2], double x, int32_t splitMode, const double point[3],
                               const double queryBox[6], UvWholeSurf* whole) {
  constexpr const char* kName = "st_FindPointOnSurfaceRough";
  const NF_SURFACE* surface = whole->surface;
  Grid grid;
  const int32_t nu = static_cast<int32_t>(whole->uKnots.size()) - 1;
  const int32_t nv = static_cast<int32_t>(whole->vKnots.size()) - 1;
  for (int32_t i = 0; i < nu; ++i) {
    for (int32_t j = 0; j < nv; ++j) {
      const double u0 = whole->uKnots[i], u1 = whole->uKnots[i + 1];
      const double v0 = whole->vKnots[j], v1 = whole->vKnots[j + 1];
      double box[6];
      if (nfBoxSeg2(tol, surface, u0, u1, v0, v1, box, box + 3) != 0) {
        erPush("st_CheckBoxInf", 11, "err in st_boxsrf()");
        return erPushCode(kName, 11, "err in st_CheckBoxInf()");
      }
      if (bfBoxOverlap(tol[1], 3, box, queryBox) == 0) continue;
      int32_t inside = 0;
      if (st_CheckFlattenedBoxInf(tol, 10.0 * x, surface, u0, u1, v0, v1, point, &inside) != 0) {
        return erPushCode(kName, 12, "err in uvCheckIntPointAndOBBfromSurfPatch()");
      }
      if (inside == 0) continue;
      // Statuses of the three steps per split kind: one patch, halves, quarters.
      const int32_t base = splitMode == 0 ? 20 : splitMode == 3 ? 40 : splitMode <= 2 ? 30 : 0;
      if (base == 0) return erPushCode(kName, 50, "invalid divide flag");
      std::vector<std::unique_ptr<UvSurfPatch>> made;
      if (st_InitPatch(tol, whole, i, j, splitMode, &made) != 0) {
        return erPushCode(kName, base + 1, "err in st_InitPatch()");
      }
      for (auto& patch : made) {
        if (st_CheckPatchDivideNum(tol, surface, patch.get()) != 0) {
          return erPushCode(kName, base + 2, "err in st_CheckPatchDivideNum()");
        }
        if (st_CheckSamplePoint(tol, point, whole, &grid, patch.get()) != 0) {
          return erPushCode(kName, base + 3, "err in st_CheckSamplePoint()");
        }
        whole->patches.push_back(std::move(patch));
      }
    }
  }
  if (whole->found == 0) return 0;
  if (st_ResizeAllPatch(tol, x, whole) != 0) return erPushCode(kName, 51, "err in st_ResizeAllPatch()");
  for (const auto& patch : whole->patches) {
    const double e = 4.0 * whole->minDist;
    if (e < 10.0 * x) {
      double near[6];
      SetCube(point, e, near);
      double box[6];
      if (nfBoxSeg2(tol, surface, patch->uLo, patch->uHi, patch->vLo, patch->vHi, box, box + 3) != 0) {
        erPush("st_CheckBoxInf", 11, "err in st_boxsrf()");
        return erPushCode(kName, 61, "err in st_CheckBoxInf()");
      }
      if (bfBoxOverlap(tol[1], 3, box, near) == 0) continue;
      int32_t inside = 0;
      if (st_CheckFlattenedBoxInf(tol, e, surface, patch->uLo, patch->uHi, patch->vLo, patch->vHi, point,
                                  &inside) != 0) {
        return erPushCode(kName, 62, "err in uvCheckIntPointAndOBBfromSurfPatch()");
      }
      if (inside == 0) continue;
    }
    if (st_CheckSamplePoint(tol, point, whole, &grid, patch.get()) != 0) {
      return erPushCode(kName, 63, "err in st_CheckSamplePoint() 2");
    }
  }
  if (st_UpdateMinimumPoints(whole) != 0) return erPushCode(kName, 71, "err in st_UpdateMinimumPoints()");
  return 0;
}

void Give(const UvCandidate& c, double point[3], double* u, double* v, double* dist) {
  if (point != nullptr) std::copy(c.point, c.point + 3, point);
  if (u != nullptr) *u = c.u;
  if (v != nullptr) *v = c.v;
  if (dist != nullptr) *dist = c.dist;
}

bool IsPositive(double value) { return std::isfinite(value) && value > 0.0; }

}  // namespace uv_InitialPoint_cpp

int nfGenerateSamplePointInPatch(const NF_SURFACE* surface, int32_t usePoly, int32_t /*iu*/, double uLo,
                                 double uHi, int32_t m, int32_t /*iv*/, double vLo, double vHi,
                                 int32_t n, double* grid) {
  constexpr const char* kName = "nfGenerateSamplePointInPatch";
  if (surface == nullptr || grid == nullptr || m < 1 || n < 1) return erPushCode(kName, 1, "calloc");
  const double tol[2] = {nhGetCoincidentTol(), nhGetUnderflowTol()};
  for (int32_t i = 0; i <= m; ++i) {
    const double u = uLo + i * (uHi - uLo) / m;
    for (int32_t j = 0; j <= n; ++j) {
      const double v = vLo + j * (vHi - vLo) / n;
      double* h = grid + 4 * (static_cast<std::size_t>(i) * (n + 1) + j);
      const int rc = usePoly != 0 ? nfGtPtVc(tol, 0, u, v, surface, h, nullptr, nullptr)
                                  : ap_GtPtVc(tol, 0, u, v, surface, h, nullptr, nullptr);
      if (rc != 0) return erPushCode(kName, 11, "st_GenerateSamplePointInPatch");
      h[3] = 1.0;
    }
  }
  return 0;
}

int uvSrchIniPnt2(const double tol[2], double x, const double point[3], NF_SURFACE* surface,
                  int32_t noFallback, int32_t* count, double firstPoint[3], double* firstU,
                  double* firstV, double* firstDist, double secondPoint[3], double* secondU,
                  double* secondV, double* secondDist) {
  using namespace uv_InitialPoint_cpp;
  constexpr const char* kName = "uvSrchIniPnt";
  if (tol == nullptr || point == nullptr || surface == nullptr) return erPushCode(kName, 1, "NULL pointer");
  if (!IsPositive(tol[0]) || !IsPositive(tol[1]) || !IsPositive(x)) return erPushCode(kName, 1, "invalid tolerance");
  if (count == nullptr || firstPoint == nullptr || firstU == nullptr || firstV == nullptr || firstDist == nullptr) {
    return erPushCode(kName, 2, "NULL pointer");
  }
  try {
    UvWholeSurf whole;
    int32_t splitMode = 0;
    if (st_InitWholeSurf(surface, &whole, &splitMode) != 0) return erPushCode(kName, 11, "err in st_InitWholeSurf()");
    double queryBox[6];
    SetCube(point, 10.0 * x, queryBox);
    if (st_FindPointOnSurfaceRough(tol, x, splitMode, point, queryBox, &whole) != 0) {
      return erPushCode(kName, 12, "err in st_FindPointOnSurfaceRough()");
    }
    if (whole.found == 1 || whole.found == 2) {
      *count = whole.found;
      Give(whole.best, firstPoint, firstU, firstV, firstDist);
      if (whole.found == 2) Give(whole.second, secondPoint, secondU, secondV, secondDist);
      return 0;
    }
    if (whole.found != 0) return erPushCode(kName, 16, "internal error");
    *count = 0;
    if (noFallback != 0) return -1;
    if (nfStatPt_usingCache(surface, point, firstPoint, firstU, firstV, firstDist) != 0) {
      return erPushCode(kName, 15, "err in nfStatPt()");
    }
    return 0;
  } catch (const std::bad_alloc&) {
    return erPushCode(kName, 11, "err in st_InitWholeSurf()");
  }
}

int uvSrchIniPnt(NF_SURFACE* surface, const double point[3], double foot[3], double* u, double* v,
                 double* dist) {
  constexpr const char* kName = "uvSrchIniPnt";
  if (surface == nullptr || point == nullptr || foot == nullptr || u == nullptr || v == nullptr || dist == nullptr) {
    return erPushCode(kName, 1, "NULL output");
  }
  const double tol[2] = {nhGetCoincidentTol(), nhGetUnderflowTol()};
  int32_t count = 0;
  if (uvSrchIniPnt2(tol, 50.0 * tol[0], point, surface, 0, &count, foot, u, v, dist, nullptr, nullptr, nullptr,
                    nullptr) != 0) {
    return erPushCode(kName, 2, "uvSrchIniPnt2");
  }
  return 0;
}
