#include "geometry_core/nf_IsoCurve.h"

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nw_CurveCoord.h"
#include "geometry_core/nw_CurveStorage.h"
#include "geometry_core/nw_WholeCurve.h"

namespace nf_IsoCurve_cpp {


constexpr int32_t kMaxOrder = 25;

/// The surface seen from the direction the iso curve runs in ("along") and the
/// one whose parameter is fixed ("across").
struct IsoView {
  const NF_SURFACE* s;
  bool alongU;
  int32_t AlongOrd() const { return alongU ? s->uord : s->vord; }
  int32_t AlongCnt() const { return alongU ? s->ucpnt : s->vcpnt; }
  const double* AlongKnot() const { return alongU ? s->uknot : s->vknot; }
  int32_t AcrossOrd() const { return alongU ? s->vord : s->uord; }
  int32_t AcrossCnt() const { return alongU ? s->vcpnt : s->ucpnt; }
  const double* AcrossKnot() const { return alongU ? s->vknot : s->uknot; }
  int32_t AlongRat() const { return alongU ? s->uratflg : s->vratflg; }
  int32_t AcrossRat() const { return alongU ? s->vratflg : s->uratflg; }
  int32_t AlongCls() const { return alongU ? s->uclsflg : s->vclsflg; }
  /// Homogeneous control point i along, j across.
  const double* Point(int32_t i, int32_t j) const {
    const auto iu = static_cast<std::size_t>(alongU ? i : j);
    const auto iv = static_cast<std::size_t>(alongU ? j : i);
    return s->cpnt + (iv * static_cast<std::size_t>(s->ucpnt) + iu) * 4;
  }
};

/// The span of x in the across knots by bisection: knot[s] <= x < knot[s + 1],
/// the last span at the end parameter.
int32_t AcrossSpan(const IsoView& w, double x) {
  const double* K = w.AcrossKnot();
  int32_t low = w.AcrossOrd() - 1;
  int32_t high = w.AcrossCnt();
  int32_t mid = (low + high) / 2;
  while (mid != low) {
    if (x < K[mid]) {
      high = mid;
    } else {
      low = mid;
    }
    mid = (low + high) / 2;
  }
  return low;
}

/// Analytic type of the iso curve: a line, a circle of a rotational surface, or undecided.
int32_t IsoType(const IsoView& w) {
  const bool curveIsLine = w.AlongOrd() == 2 && w.AlongCnt() == 2;
  const bool acrossIsLine = w.AcrossOrd() == 2 && w.AcrossCnt() == 2;
  if (curveIsLine) return 1;
  if (w.s->type == 4 || w.s->type == 5) return 3;
  if ((w.s->type == 2 || w.s->type == 3) && w.AlongOrd() > 2 && acrossIsLine) return 3;
  return -1;
}

/// nfUisoCv (alongU) and nfVisoCv.
int IsoCurve(const char* name, const char* rangeText, const NF_SURFACE* surface, bool alongU,
             double x, NW_CURVE** out) {
  if (out != nullptr) *out = nullptr;
  if (surface == nullptr || out == nullptr) return erPushCode(name, 1, "illegal inputs ( srfp == NULL )");
  const IsoView w{surface, alongU};
  const double* K = w.AcrossKnot();
  const int32_t p = w.AcrossOrd() - 1;
  if (!(x >= K[p] && x <= K[w.AcrossCnt()])) return erPushCode(name, 2, rangeText);
  if (p + 1 > kMaxOrder) return erPushCode(name, 3, "memory allocation error");
  const int32_t s = AcrossSpan(w, x);

  NW_CURVE* raw = nullptr;
  if (nwAlcNbs2(w.AlongOrd(), w.AlongCnt(), -1, -1, &raw) != 0) {
    return erPushCode(name, 7, "err in nwAlcNbs2()");
  }
  NwCurvePtr curve(raw);
  const std::size_t nknot = nw_CurveCoord_h::KnotCount(curve.get());
  for (std::size_t k = 0; k < nknot; ++k) nw_CurveCoord_h::WriteKnot(curve.get(), k, w.AlongKnot()[k]);
  for (int32_t i = 0; i < w.AlongCnt(); ++i) {
    double d[kMaxOrder][4];
    for (int32_t j = 0; j <= p; ++j) {
      const double* q = w.Point(i, s - p + j);
      for (int c = 0; c < 4; ++c) d[j][c] = q[c];
    }
    for (int32_t k = 1; k <= p; ++k) {
      // Descending j reads level k - 1 before it is overwritten.
      for (int32_t j = p; j >= k; --j) {
        const double denom = K[s + 1 + j - k] - K[s - p + j];
        // A span of no length inside the support contributes nothing.
        const double a = denom == 0.0 ? 0.0 : (x - K[s - p + j]) / denom;
        for (int c = 0; c < 4; ++c) d[j][c] = (1.0 - a) * d[j - 1][c] + a * d[j][c];
      }
    }
    nw_CurveCoord_h::WritePoint4(curve.get(), static_cast<std::size_t>(i), d[p]);
  }
  if (w.AcrossRat() == 0) {
    // The weights along the fixed parameter's direction are all one value.
    constexpr double kStorageTol[2] = {1e-4, 1e-14};
    if (nwMdDmRtCp(kStorageTol, curve->dim, w.AlongRat(), curve.get()) != 0) {
      return erPushCode(name, 8, "err in nwMdDmRtCp()");
    }
  }
  if (w.AlongCls() == 1 || w.AlongCls() == 2) {
    nhTrackedSet(&curve->tracker, &curve->clsflg, w.AlongCls());
  }
  nhTrackedSet(&curve->tracker, &curve->type, IsoType(w));
  *out = curve.release();
  return 0;
}

/// The surface's and the work's cache slot of boundary edgflg.
NW_CURVE* const* SurfaceSlot(const NF_SURFACE* s, int32_t edgflg) {
  switch (edgflg) {
    case 1: return &s->u0bndcv;
    case 2: return &s->u1bndcv;
    case 3: return &s->v0bndcv;
    default: return &s->v1bndcv;
  }
}

/// A new boundary curve of edge edgflg; 0 or 4 pushed.
int BuildEdge(const NF_SURFACE* s, int32_t edgflg, NwCurvePtr* out) {
  const IsoView w{s, edgflg >= 3};
  const int32_t rational = s->uratflg == 0 && s->vratflg == 0 ? 0 : -1;
  NW_CURVE* raw = nullptr;
  if (nwAlcNbs2(w.AlongOrd(), w.AlongCnt(), -1, rational, &raw) != 0) {
    return erPushCode("nfEdgeCv", 4, "err in nwAlcNbs2()");
  }
  NwCurvePtr curve(raw);
  const std::size_t nknot = nw_CurveCoord_h::KnotCount(curve.get());
  for (std::size_t k = 0; k < nknot; ++k) nw_CurveCoord_h::WriteKnot(curve.get(), k, w.AlongKnot()[k]);
  const int32_t row = edgflg == 1 || edgflg == 3 ? 0 : w.AcrossCnt() - 1;
  for (int32_t i = 0; i < w.AlongCnt(); ++i) {
    nw_CurveCoord_h::WritePoint4(curve.get(), static_cast<std::size_t>(i), w.Point(i, row));
  }
  // The form only speeds up evaluation: a curve without it is still right.
  if (ac_PrepareNbcPolynomial(curve.get()) != 0) erClear();
  nhTrackedSet(&curve->tracker, &curve->clsflg, w.AlongCls());
  *out = std::move(curve);
  return 0;
}

/// nfEdgeCv and nfcEdgeCv: the work around the surface, transferred or not.
template <class Surface>
int EdgeThroughWork(const char* name, Surface* surface, int32_t edgflg, NW_CURVE** out,
                    int32_t* degenerate, bool transfer) {
  NF_WORK_SURF work;
  nfwInitWorkSurf(surface, &work);
  int rc = 0;
  if (nfwEdgeCv(&work, edgflg, out, degenerate) != 0) {
    rc = erPushCode(name, 1, "err in nfwEdgeCv()");
  } else if constexpr (!std::is_const_v<Surface>) {
    if (transfer && nfwTransferCache(&work, surface) != 0) {
      if (out != nullptr) nwFreNbs(out);
      rc = erPushCode(name, 2, "err in nfwAtcInfo()");
    }
  }
  nfwFreeWorkSurf(&work);
  return rc;
}

}  // namespace nf_IsoCurve_cpp

int nfUisoCv(const NF_SURFACE* surface, double v, NW_CURVE** out) {
  return nf_IsoCurve_cpp::IsoCurve("nfUisoCv", "v parameter out of range", surface, true, v, out);
}

int nfVisoCv(const NF_SURFACE* surface, double u, NW_CURVE** out) {
  return nf_IsoCurve_cpp::IsoCurve("nfVisoCv", "u parameter out of range", surface, false, u, out);
}

int nfwEdgeCv(NF_WORK_SURF* work, int32_t edgflg, NW_CURVE** out, int32_t* degenerate) {
  using namespace nf_IsoCurve_cpp;
  constexpr const char* kName = "nfEdgeCv";
  if (out != nullptr) *out = nullptr;
  if (degenerate != nullptr) *degenerate = 0;
  if (work == nullptr) return erPushCode(kName, 1, "illegal inputs ( pzWorkNbf == NULL )");
  const NF_SURFACE* s = work->surface;
  if (s == nullptr) return erPushCode(kName, 2, "illegal inputs ( srfp == NULL )");
  if (edgflg < 1 || edgflg > 4) return erPushCode(kName, 3, "invalid edgflg (should be 1-4)");

  NW_CURVE*& workSlot = work->bndcv[edgflg - 1];
  const NW_CURVE* edge = workSlot != nullptr ? workSlot : *SurfaceSlot(s, edgflg);
  NwCurvePtr copy;
  if (edge != nullptr) {
    NW_CURVE* raw = nullptr;
    if (out != nullptr && nwCpyNbs(edge, &raw) != 0) return erPushCode(kName, 11, "err in nwCpyNbs()");
    copy.reset(raw);
  } else {
    NwCurvePtr built;
    if (const int rc = BuildEdge(s, edgflg, &built); rc != 0) return rc;
    workSlot = built.release();
    edge = workSlot;
    NW_CURVE* raw = nullptr;
    if (out != nullptr && nwCpyNbs(edge, &raw) != 0) return erPushCode(kName, 14, "err in nwCpyNbs()");
    copy.reset(raw);
  }
  if (degenerate != nullptr) {
    int32_t flag = 0;
    if (nwCvDegn(edge, &flag) != 0) return erPushCode(kName, 15, "err in nwCvDegn()");
    *degenerate = flag;
  }
  if (out != nullptr) *out = copy.release();
  return 0;
}

int nfEdgeCv(NF_SURFACE* surface, int32_t edgflg, NW_CURVE** out, int32_t* degenerate) {
  return nf_IsoCurve_cpp::EdgeThroughWork("nfEdgeCv", surface, edgflg, out, degenerate, true);
}

int nfcEdgeCv(const NF_SURFACE* surface, int32_t edgflg, NW_CURVE** out, int32_t* degenerate) {
  return nf_IsoCurve_cpp::EdgeThroughWork("nfcEdgeCv", surface, edgflg, out, degenerate, false);
}
