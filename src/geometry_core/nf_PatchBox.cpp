#include "geometry_core/nf_PatchBox.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_CachedData.h"
#include "geometry_core/nf_IsoCurve.h"
#include "geometry_core/nf_KnotInsert.h"
#include "geometry_core/nw_CurveBox.h"
#include "geometry_core/nw_KnotSpan.h"

namespace nf_PatchBox_cpp {

/// Start of a box walk (model length): beyond any real coordinate.
constexpr double kFar = 1e16;

/// The box of patch (i, j) into lo, hi; false for a weight below zero.
bool PatchBox(const NF_SURFACE& s, int32_t i, int32_t j, double zero, double lo[3], double hi[3]) {
  for (int c = 0; c < 3; ++c) {
    lo[c] = kFar;
    hi[c] = -kFar;
  }
  for (int32_t iv = j; iv < j + s.vord; ++iv) {
    for (int32_t iu = i; iu < i + s.uord; ++iu) {
      const double* p =
          s.cpnt + (static_cast<std::size_t>(iv) * static_cast<std::size_t>(s.ucpnt) + iu) * 4;
      if (zero > std::fabs(p[3])) return false;
      for (int c = 0; c < 3; ++c) {
        lo[c] = std::min(lo[c], p[c] / p[3]);
        hi[c] = std::max(hi[c], p[c] / p[3]);
      }
    }
  }
  return true;
}

/// Control point (iu, iv) in stored (homogeneous, u fastest) form.
const double* StoredPoint(const NF_SURFACE& s, int32_t iu, int32_t iv) {
  return s.cpnt + (static_cast<std::size_t>(iv) * static_cast<std::size_t>(s.ucpnt) +
                   static_cast<std::size_t>(iu)) * 4;
}

void Start(double lo[3], double hi[3], double far) {
  for (int c = 0; c < 3; ++c) {
    lo[c] = far;
    hi[c] = -far;
  }
}

void Widen(const double p[3], double lo[3], double hi[3]) {
  for (int c = 0; c < 3; ++c) {
    lo[c] = std::min(lo[c], p[c]);
    hi[c] = std::max(hi[c], p[c]);
  }
}

/// The box of the iso curve at a fixed u (iso = nfVisoCv) or v over [b, e].
int IsoBox(const double tols[2], const NF_SURFACE& s, bool fixedU, double at, double b, double e,
           double lo[3], double hi[3]) {
  constexpr const char* kName = "nfBoxSeg2";
  NW_CURVE* raw = nullptr;
  const int rc = fixedU ? nfVisoCv(&s, at, &raw) : nfUisoCv(&s, at, &raw);
  NwCurvePtr iso(raw);
  if (rc != 0) {
    return fixedU ? erPushCode(kName, 11, "err in nfVisoCv() u=u_begin")
                  : erPushCode(kName, 13, "err in nfUisoCv() v=v_begin");
  }
  if (nwBoxSeg2(tols, iso.get(), b, e, lo, hi) != 0) {
    return fixedU ? erPushCode(kName, 12, "err in nwBoxSeg2() u=u_begin")
                  : erPushCode(kName, 14, "err in nwBoxSeg2() v=v_begin");
  }
  return 0;
}

/// Insertion counts that bring the bounds b, e of one direction to
/// multiplicity order - 1; a bound within εu of the other is inserted once.
int BoundCounts(const double tols[2], const NF_SURFACE& s, int32_t dir, double b, double e,
                int32_t& n, double params[2], int32_t counts[2]) {
  const int32_t ord = dir == 0 ? s.uord : s.vord;
  n = 0;
  for (const double t : {b, e}) {
    if (n > 0 && std::fabs(t - params[n - 1]) < tols[1]) continue;
    int32_t m = 0;
    if (nfSchMnt(tols, dir, t, &s, &m) != 0) return 2;
    if (ord - m - 1 <= 0) continue;
    params[n] = t;
    counts[n] = ord - m - 1;
    ++n;
  }
  return 0;
}

}  // namespace nf_PatchBox_cpp

int nfSetMMB(const double tols[2], NF_SURFACE* surface) {
  using namespace nf_PatchBox_cpp;
  constexpr const char* kName = "nfSetMMB";
  if (surface == nullptr || tols == nullptr) return erPushCode(kName, 3, "illegal input (srfp = NULL)");
  int32_t attached = -1;
  if (nfAtcMMB(surface, &attached) != 0) return erPushCode(kName, 5, "err in nwAtcMMB()");
  if (attached == 0) return erPushCode(kName, 6, "minmaxbox already exist");
  NF_MMBOX* box = surface->mmbox;
  for (int32_t i = 0; i < box->useg; ++i) {
    for (int32_t j = 0; j < box->vseg; ++j) {
      const std::size_t at = static_cast<std::size_t>(i) + static_cast<std::size_t>(j) * box->useg;
      if (!PatchBox(*surface, i, j, tols[1], box->min + at * 3, box->max + at * 3)) {
        nfFreMMB(&surface->mmbox);
        return erPushCode(kName, 10, "illegal weight ( =< 0 )");
      }
    }
  }
  return 0;
}

int nfPrepareNbfMmb(const double tols[2], NF_SURFACE* surface) {
  using namespace nf_PatchBox_cpp;
  constexpr const char* kName = "nfPrepareNbfMmb";
  if (surface == nullptr) return erPushCode(kName, 1, "pzNbf == NULL");
  if (surface->mmbox != nullptr) return 0;
  if (nfSetMMB(tols, surface) != 0) return erPushCode(kName, 11, "err in nfSfSetMMB()");
  return 0;
}

int nfBoxNbf2_2(double wtol, const NF_SURFACE* surface, double min[3], double max[3]) {
  using namespace nf_PatchBox_cpp;
  constexpr const char* kName = "nfBoxNbf2_2";
  if (surface == nullptr || surface->cpnt == nullptr || min == nullptr || max == nullptr)
    return erPushCode(kName, 1, "NULL pointer");
  bool first = true;
  for (int32_t iu = 0; iu < surface->ucpnt; ++iu) {
    for (int32_t iv = 0; iv < surface->vcpnt; ++iv) {
      const double* h = StoredPoint(*surface, iu, iv);
      if (wtol > std::fabs(h[3])) return erPushCode(kName, 1, "weight is zero");
      const double p[3] = {h[0] / h[3], h[1] / h[3], h[2] / h[3]};
      if (first) Start(min, max, INFINITY);
      first = false;
      Widen(p, min, max);
    }
  }
  return 0;
}

int nfGet3DBoxFromCpt(double wtol, double margin, const NF_SURFACE* surface, double box[6]) {
  constexpr const char* kName = "nfGet3DBoxFromCpt";
  if (surface == nullptr || box == nullptr) return erPushCode(kName, 1, "null pointer");
  if (nfBoxNbf2_2(wtol, surface, box, box + 3) != 0) return erPushCode(kName, 3, "nfBoxNbf2_2");
  for (int c = 0; c < 3; ++c) {
    box[c] -= margin;
    box[3 + c] += margin;
  }
  return 0;
}

int nfSfGetMMB(const NF_SURFACE* surface, int32_t uspan, int32_t vspan, double min[3],
               double max[3]) {
  constexpr const char* kName = "nfSfGetMMB";
  if (surface == nullptr || min == nullptr || max == nullptr)
    return erPushCode(kName, 3, "illegal input (crvp = NULL)");
  const NF_MMBOX* box = surface->mmbox;
  if (box == nullptr) return erPushCode(kName, 4, "no minmax box data");
  const int32_t i = uspan + 1 - surface->uord;
  if (i < 0 || i >= box->useg) return erPushCode(kName, 5, "illlegal segment number");
  const int32_t j = vspan + 1 - surface->vord;
  if (j < 0 || j >= box->vseg) return erPushCode(kName, 6, "illlegal segment number");
  const std::size_t at = (static_cast<std::size_t>(i) + static_cast<std::size_t>(j) * box->useg) * 3;
  std::copy(box->min + at, box->min + at + 3, min);
  std::copy(box->max + at, box->max + at + 3, max);
  return 0;
}

int nfBx1Seg(const double tols[2], int32_t uspan, int32_t vspan, const NF_SURFACE* surface,
             double min[3], double max[3]) {
  using namespace nf_PatchBox_cpp;
  constexpr const char* kName = "nfBx1Seg";
  // Start of the patch walk (model length): beyond any real coordinate.
  constexpr double kPatchFar = 1e12;
  if (tols == nullptr || surface == nullptr || surface->cpnt == nullptr || min == nullptr ||
      max == nullptr || uspan - surface->uord + 1 < 0 || uspan >= surface->ucpnt ||
      vspan - surface->vord + 1 < 0 || vspan >= surface->vcpnt) {
    return erPushCode(kName, 2, "illegal inputs");
  }
  Start(min, max, kPatchFar);
  // An undecided flag (-1) counts as rational.
  const bool rational = surface->uratflg != 0 || surface->vratflg != 0;
  for (int32_t iu = uspan - surface->uord + 1; iu <= uspan; ++iu) {
    for (int32_t iv = vspan - surface->vord + 1; iv <= vspan; ++iv) {
      const double* h = StoredPoint(*surface, iu, iv);
      if (!rational) {
        Widen(h, min, max);
        continue;
      }
      if (tols[1] > std::fabs(h[3])) return erPushCode(kName, 1, "weight of control point was zero");
      const double p[3] = {h[0] / h[3], h[1] / h[3], h[2] / h[3]};
      Widen(p, min, max);
    }
  }
  return 0;
}

int nfBoxSeg2(const double tols[2], const NF_SURFACE* surface, double ub, double ue, double vb,
              double ve, double min[3], double max[3]) {
  using namespace nf_PatchBox_cpp;
  constexpr const char* kName = "nfBoxSeg2";
  if (tols == nullptr || surface == nullptr || min == nullptr || max == nullptr)
    return erPushCode(kName, 3, "NULL pointer");
  const double eu = tols[1];
  if (std::fabs(ue - ub) < eu) return IsoBox(tols, *surface, true, ub, vb, ve, min, max);
  if (std::fabs(ve - vb) < eu) return IsoBox(tols, *surface, false, vb, ub, ue, min, max);
  int32_t is = 0, js = 0, ie = 0, je = 0;
  if (nfGetIs(tols, 0, ub, vb, &is, &js, surface) != 0) {
    erPush("st_GetNbfPatchId", 1, "err in nfGetIs() 1");
    return erPushCode(kName, 1, "err in st_GetNbfPatchId()");
  }
  if (nfGetIs(tols, 0, ue, ve, &ie, &je, surface) != 0) {
    erPush("st_GetNbfPatchId", 2, "err in nfGetIs() 2");
    return erPushCode(kName, 1, "err in st_GetNbfPatchId()");
  }
  // Exact on purpose: a range that ends on a knot leaves out the span starting there.
  if (ue == surface->uknot[ie]) --ie;
  if (ve == surface->vknot[je]) --je;
  Start(min, max, kFar);
  for (int32_t i = is; i <= ie; ++i) {
    if (surface->uknot[i + 1] - surface->uknot[i] < eu) continue;
    for (int32_t j = js; j <= je; ++j) {
      if (surface->vknot[j + 1] - surface->vknot[j] < eu) continue;
      double lo[3], hi[3];
      if (nfBx1Seg(tols, i, j, surface, lo, hi) != 0) {
        erPush("st_GetNbfSeg3DBox", 1, "err in nfBx1Seg()");
        return erPushCode(kName, 2, "err in st_GetNbfSeg3DBox()");
      }
      Widen(lo, min, max);
      Widen(hi, min, max);
    }
  }
  return 0;
}

int nfBoxSeg(const double tols[2], const NF_SURFACE* surface, double ub, double ue, double vb,
             double ve, double min[3], double max[3]) {
  using namespace nf_PatchBox_cpp;
  constexpr const char* kName = "nfBoxSeg";
  if (tols == nullptr || surface == nullptr) return erPushCode(kName, 1, "null ptr");
  int32_t nu = 0, nv = 0, cu[2], cv[2];
  double pu[2], pv[2];
  if (BoundCounts(tols, *surface, 0, ub, ue, nu, pu, cu) != 0 ||
      BoundCounts(tols, *surface, 1, vb, ve, nv, pv, cv) != 0) {
    return erPushCode(kName, 2, "err in nfSchMnt()");
  }
  // With nothing to insert, nfInsNts hands back a copy.
  NF_SURFACE* raw = nullptr;
  const int rcU = nfInsNts(tols, 0, nu, pu, cu, surface, &raw);
  const NfSurfacePtr s1(raw);
  if (rcU != 0) return erPushCode(kName, 3, "err in nfInsNts()");
  raw = nullptr;
  const int rcV = nfInsNts(tols, 1, nv, pv, cv, s1.get(), &raw);
  const NfSurfacePtr s2(raw);
  if (rcV != 0) return erPushCode(kName, 3, "err in nfInsNts()");
  if (nfBoxSeg2(tols, s2.get(), ub, ue, vb, ve, min, max) != 0)
    return erPushCode(kName, 4, "err in nfBoxSeg2()");
  return 0;
}
