#include "geometry_core/nf_SurfaceBreak.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "geometry_core/ac_CurvePoint.h"
#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/ap_SurfaceBreak.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_BezierPatches.h"
#include "geometry_core/nf_KnotInsert.h"
#include "geometry_core/nf_SurfaceLines.h"
#include "geometry_core/nf_Tolerance.h"

namespace nf_SurfaceBreak_cpp {

/// The smallest point-coincident tolerance a careful split accepts (model length).
constexpr double kMinCoincidentTol = 1e-7;

/// Share of a direction's knot span that st_CalcTrimmedSurf keeps around the
/// trimming items, so that the face's curves stay clear of the new boundary.
constexpr double kTrimMargin = 0.01;

/// Start and end of the valid range of direction d.
void RangeOf(const NF_SURFACE* s, int32_t d, double* start, double* end) {
  const nf_SurfaceLines_h::Lines l = nf_SurfaceLines_h::LinesOf(s, d);
  const double* K = nf_SurfaceLines_h::KnotsOf(s, d);
  *start = K[l.ord - 1];
  *end = K[l.cnt];
}

/// The flags of the two pieces of a break of `from` in direction d.
void ApplyPieceRule(const NF_SURFACE* from, int32_t d, NF_SURFACE* first, NF_SURFACE* second) {
  for (NF_SURFACE* piece : {first, second}) {
    ac_SetNbfType(piece, from->type);
    ac_SetNbfPoleFlag(piece, 0, from->upolflg);
    ac_SetNbfPoleFlag(piece, 1, from->vpolflg);
    ac_SetNbfRationalFlag(piece, 0, from->uratflg);
    ac_SetNbfRationalFlag(piece, 1, from->vratflg);
    ac_SetNbfCloseFlag(piece, d, 0);
    ac_SetNbfCloseFlag(piece, 1 - d, d == 0 ? from->vclsflg : from->uclsflg);
  }
  switch (d == 0 ? from->upolflg : from->vpolflg) {
    case 1:
      ac_SetNbfPoleFlag(second, d, 0);
      break;
    case 2:
      ac_SetNbfPoleFlag(first, d, 0);
      break;
    case 3:
      ac_SetNbfPoleFlag(first, d, 1);
      ac_SetNbfPoleFlag(second, d, 2);
      break;
    default:
      break;
  }
}

/// Frees a piece that is not kept; false when nfFreNbf failed.
bool Discard(NfSurfacePtr& piece) {
  NF_SURFACE* raw = piece.release();
  return nfFreNbf(&raw) == 0;
}

/// The parameter box that st_CalcTrimmedSurf gathers, lower/upper per direction.
struct Box {
  double ulo, uhi, vlo, vhi;
};

/// Widens box by the trimming items of trimsf; false when an item stops the
/// scan (no parameter curve, or a weight below tol).
bool GatherItems(const _nf_trimsf* trimsf, double tol, const double range[4], Box* box) {
  for (int32_t i = 0; i < trimsf->nloop && trimsf->loops != nullptr; ++i) {
    const NF_TRIMLOOP& loop = trimsf->loops[i];
    for (int32_t j = 0; j < loop.ned && loop.edges != nullptr; ++j) {
      const NF_TRIMED& item = loop.edges[j];
      if (item.isoflg > 0) {
        switch (item.bndidx) {
          case 1: box->ulo = range[0]; break;
          case 2: box->uhi = range[1]; break;
          case 3: box->vlo = range[2]; break;
          case 4: box->vhi = range[3]; break;
          default: break;
        }
        continue;
      }
      const NW_CURVE* uv = item.uvcrv;
      if (uv == nullptr) return false;
      for (int32_t k = 0; k < uv->ncpnt; ++k) {
        double p[4];
        ac_CurvePoint_h::Point4(uv, static_cast<std::size_t>(k), p);
        if (!(p[3] >= tol)) return false;
        const double u = p[0] / p[3];
        const double v = p[1] / p[3];
        box->ulo = std::min(box->ulo, u);
        box->uhi = std::max(box->uhi, u);
        box->vlo = std::min(box->vlo, v);
        box->vhi = std::max(box->vhi, v);
      }
    }
  }
  return true;
}

/// One cut of st_CalcTrimmedSurf: work is replaced by the kept piece. A failing
/// break is pushed and work stays as it is.
void CutKeeping(const double tols[2], int32_t d, double t, bool keepUpper, NfSurfacePtr& work) {
  NF_SURFACE* raw1 = nullptr;
  NF_SURFACE* raw2 = nullptr;
  const int rc = nfBrkNb2(tols, d, t, work.get(), &raw1, &raw2);
  NfSurfacePtr first(raw1);
  NfSurfacePtr second(raw2);
  if (rc != 0) {
    erPush("st_CalcTrimmedSurf", rc, "nfBrkNb2");
    return;
  }
  work = std::move(keepUpper ? second : first);
}

/// Opening knot of [from, ...]: the first k >= 1 with K[k] > from; false when none.
bool OpeningKnot(const double* K, int32_t nknot, double from, int32_t* k) {
  for (int32_t i = 1; i < nknot; ++i) {
    if (K[i] > from) {
      *k = i;
      return true;
    }
  }
  return false;
}

/// Closing knot of [..., to]: the last j <= last with K[j] < to; false when none.
bool ClosingKnot(const double* K, int32_t last, double to, int32_t* j) {
  for (int32_t i = last; i >= 0; --i) {
    if (K[i] < to) {
      *j = i;
      return true;
    }
  }
  return false;
}

}  // namespace nf_SurfaceBreak_cpp

int nfBrkNb2(const double tols[2], int32_t uv, double t, const NF_SURFACE* surface,
             NF_SURFACE** out1, NF_SURFACE** out2) {
  using namespace nf_SurfaceBreak_cpp;
  constexpr const char* kName = "nfBrkNb2";
  if (out1 != nullptr) *out1 = nullptr;
  if (out2 != nullptr) *out2 = nullptr;
  if (surface == nullptr || tols == nullptr) return erPushCode(kName, 1, "illegal inputs ( nfsurf0 )");
  if (out1 == nullptr) return erPushCode(kName, 2, "illegal inputs ( nfsurf1p )");
  if (out2 == nullptr) return erPushCode(kName, 3, "illegal inputs ( nfsurf2p )");
  if (uv != 0 && uv != 1) return erPushCode(kName, 6, "uv direction not 0, 1.");
  const double tol = tols[1];
  double start = 0.0;
  double end = 0.0;
  RangeOf(surface, uv, &start, &end);
  // Written so that a NaN parameter fails as well.
  if (!(t - start >= tol) || !(end - t >= tol)) {
    return erPushCode(kName, uv == 0 ? 4 : 5, "uvval out of range.");
  }
  NF_SURFACE* raw = nullptr;
  if (nfCpyNbf(surface, &raw) != 0) return erPushCode(kName, 7, "err in nfCpyNbf()");
  int32_t ik = 0;
  const int rcIns = apInsKnt(tols, uv, t, &ik, &raw);
  NfSurfacePtr refined(raw);
  if (rcIns != 0 || refined == nullptr) return erPushCode(kName, 8, "err in apInsKnt()");
  NF_SURFACE* raw1 = nullptr;
  NF_SURFACE* raw2 = nullptr;
  if (apBrkNbf(uv, ik, refined.get(), &raw1, &raw2) != 0) {
    return erPushCode(kName, 9, "err in apBrkNbf()");
  }
  ApplyPieceRule(surface, uv, raw1, raw2);
  *out1 = raw1;
  *out2 = raw2;
  return 0;
}

int nfBrkNbf(const double tols[2], int32_t uv, double t, const NF_SURFACE* surface,
             NF_SURFACE** out1, NF_SURFACE** out2) {
  return nfBrkNb2(tols, uv, t, surface, out1, out2);
}

int nfBrkNb3(const double tols[2], int32_t uv, double t, const NF_SURFACE* surface,
             NF_SURFACE** out1, NF_SURFACE** out2) {
  using namespace nf_SurfaceBreak_cpp;
  constexpr const char* kName = "nfBrkNb3";
  if (out1 != nullptr) *out1 = nullptr;
  if (out2 != nullptr) *out2 = nullptr;
  if (tols == nullptr || !(tols[0] >= kMinCoincidentTol)) {
    return erPushCode(kName, 1, "too small point coincident tole.");
  }
  if (tols[1] > tols[0] * tols[0]) return erPushCode(kName, 2, "undflw tole. not agree with pnttol");
  if (surface == nullptr || out1 == nullptr || out2 == nullptr) {
    return erPushCode(kName, 3, "No input original surface ?");
  }
  double start = 0.0;
  double end = 0.0;
  if (uv == 0) {
    RangeOf(surface, 0, &start, &end);
    if (!(t > start && t < end)) return erPushCode(kName, 4, "given u out of range.");
  } else if (uv == 1) {
    RangeOf(surface, 1, &start, &end);
    if (!(t >= start && t <= end)) return erPushCode(kName, 5, "given v out of range.");
  } else {
    return erPushCode(kName, 6, "uv direction not 0, 1.");
  }
  NF_SURFACE* raw1 = nullptr;
  NF_SURFACE* raw2 = nullptr;
  const int r = uv == 0 ? apUBreak(tols, t, surface, &raw1, &raw2)
                        : apVBreak(tols, t, surface, &raw1, &raw2);
  NfSurfacePtr first(raw1);
  NfSurfacePtr second(raw2);
  if (r < 0) return r;  // the whole surface lies on one side: no pieces, no report
  if (r == 3 || r == 4) {
    return uv == 0 ? erPushCode(kName, 9, "err in ap_ubreak() (narrow surface or segment)")
                   : erPushCode(kName, 10, "err in ap_vbreak() (narrow surface or segment)");
  }
  if (r != 0) {
    return uv == 0 ? erPushCode(kName, 7, "err in ap_ubreak()")
                   : erPushCode(kName, 8, "err in ap_vbreak()");
  }
  if (first != nullptr && second != nullptr) ApplyPieceRule(surface, uv, first.get(), second.get());
  *out1 = first.release();
  *out2 = second.release();
  return 0;
}

int nfBrkNb4(const double tols[2], int32_t uv, double t, const NF_SURFACE* surface,
             int32_t* status, NF_SURFACE** out1, NF_SURFACE** out2) {
  constexpr const char* kName = "nfBrkNb4";
  if (tols == nullptr || surface == nullptr || status == nullptr || out1 == nullptr ||
      out2 == nullptr) {
    return erPushCode(kName, 1, "input NULL pointer.");
  }
  *status = 0;
  const int r = nfBrkNb3(tols, uv, t, surface, out1, out2);
  switch (r) {
    case 0:
      return 0;
    case -1:
      *status = 1;
      return 0;
    case -2:
      *status = 2;
      return 0;
    case 9:
    case 10:
      // A degenerate stretch is an answer here, not a failure.
      erClear();
      *status = r == 9 ? 3 : 4;
      return 0;
    default:
      return erPushCode(kName, 2, "error in nfBrkNb3().");
  }
}

int nfTrmNbf(const double tols[2], int32_t uv, double ts, double te, const NF_SURFACE* surface,
             NF_SURFACE** out) {
  using namespace nf_SurfaceBreak_cpp;
  constexpr const char* kName = "nfTrmNbf";
  if (surface == nullptr || tols == nullptr) return erPushCode(kName, 1, "illegal inputs ( surfp )");
  if (out == nullptr || *out != nullptr) return erPushCode(kName, 2, "illegal inputs ( osurfpp )");
  const double tol = tols[1];
  if (!(ts <= te)) return erPushCode(kName, 3, "illegal inputs ( ts or te )");
  if (!(std::fabs(ts - te) >= tol)) return erPushCode(kName, 4, "illegal inputs ( ts or te )");
  if (uv != 0 && uv != 1) return erPushCode(kName, 5, "illegal inputs ( u_or_v )");
  double start = 0.0;
  double end = 0.0;
  RangeOf(surface, uv, &start, &end);
  if (!(ts >= start - tol) || !(te <= end + tol)) {
    return erPushCode(kName, 6, "illegal inputs ( ts or te )");
  }
  const bool cutStart = std::fabs(ts - start) >= tol;
  const bool cutEnd = std::fabs(te - end) >= tol;
  if (!cutStart && !cutEnd) {
    if (nfCpyNbf(surface, out) != 0) return erPushCode(kName, 7, "err in nfCpyNbf()");
    return 0;
  }
  NF_SURFACE* raw1 = nullptr;
  NF_SURFACE* raw2 = nullptr;
  if (!cutStart) {
    if (nfBrkNb2(tols, uv, te, surface, &raw1, &raw2) != 0) {
      return erPushCode(kName, 8, "err in nfBrkNb2()");
    }
    NfSurfacePtr first(raw1);
    NfSurfacePtr second(raw2);
    if (!Discard(second)) return erPushCode(kName, 11, "err in nfFreNbf()");
    *out = first.release();
    return 0;
  }
  if (!cutEnd) {
    if (nfBrkNb2(tols, uv, ts, surface, &raw1, &raw2) != 0) {
      return erPushCode(kName, 9, "err in nfBrkNb2()");
    }
    NfSurfacePtr first(raw1);
    NfSurfacePtr second(raw2);
    if (!Discard(first)) return erPushCode(kName, 15, "err in nfFreNbf()");
    *out = second.release();
    return 0;
  }
  if (nfBrkNb2(tols, uv, te, surface, &raw1, &raw2) != 0) {
    return erPushCode(kName, 10, "err in nfBrkNb2()");
  }
  NfSurfacePtr lower(raw1);
  NfSurfacePtr beyond(raw2);
  if (!Discard(beyond)) return erPushCode(kName, 11, "err in nfFreNbf()");
  raw1 = nullptr;
  raw2 = nullptr;
  if (nfBrkNb2(tols, uv, ts, lower.get(), &raw1, &raw2) != 0) {
    return erPushCode(kName, 14, "err in nfBrkNb2()");
  }
  NfSurfacePtr before(raw1);
  NfSurfacePtr piece(raw2);
  if (!Discard(lower)) return erPushCode(kName, 15, "err in nfFreNbf()");
  if (!Discard(before)) return erPushCode(kName, 16, "err in nfFreNbf()");
  *out = piece.release();
  return 0;
}

int st_CalcTrimmedSurf(const double tols[2], const _nf_trimsf* trimsf, int32_t hasItems,
                       NF_SURFACE** out) {
  using namespace nf_SurfaceBreak_cpp;
  constexpr const char* kName = "st_CalcTrimmedSurf";
  if (tols == nullptr || trimsf == nullptr || out == nullptr) {
    return erPushCode(kName, 1, "NULL pointer");
  }
  *out = nullptr;
  const NF_SURFACE* surface = trimsf->surface;
  const auto plainCopy = [&]() {
    if (nfCpyNbf(surface, out) != 0) return erPushCode(kName, 1, "nfCpyNbf");
    return 0;
  };
  if (hasItems == 0 || surface == nullptr) return plainCopy();

  const double a = surface->uknot[0];
  const double l = surface->uknot[surface->ucpnt];
  const double m = surface->vknot[0];
  const double h = surface->vknot[surface->vcpnt];
  const double range[4] = {a, l, m, h};
  const double g = kTrimMargin * (l - a);
  const double f = kTrimMargin * (h - m);
  Box box{l, a, h, m};
  if (!GatherItems(trimsf, tols[1], range, &box)) return plainCopy();
  const double ulo = std::max(a, box.ulo - g);
  const double uhi = std::min(l, box.uhi + g);
  const double vlo = std::max(m, box.vlo - f);
  const double vhi = std::min(h, box.vhi + f);
  const bool cutULo = g < ulo - a;
  const bool cutUHi = g < l - uhi;
  const bool cutVLo = f < vlo - m;
  const bool cutVHi = f < h - vhi;
  const bool boxNotEmpty = ulo < uhi && vlo < vhi;
  if (!boxNotEmpty || !(cutULo || cutUHi || cutVLo || cutVHi)) return plainCopy();

  int32_t bezier = 0;
  if (nfIsBezierSrf(tols, surface, &bezier) != 0) return erPushCode(kName, 2, "nfIsBezierSrf");
  if (bezier == 1) {
    NF_SURFACE* patches = nullptr;
    if (st_ExtractBezierPatches(ulo, uhi, g, vlo, vhi, f, surface, &patches) != 0) {
      erClear();  // the general cut below still gives a result
    } else if (patches != nullptr) {
      *out = patches;
      return 0;
    }
  }
  NF_SURFACE* raw = nullptr;
  if (nfCpyNbf(surface, &raw) != 0) return erPushCode(kName, 11, "nfCpyNbf");
  NfSurfacePtr work(raw);
  if (cutULo) CutKeeping(tols, 0, ulo, true, work);
  if (cutUHi) CutKeeping(tols, 0, uhi, false, work);
  if (cutVLo) CutKeeping(tols, 1, vlo, true, work);
  if (cutVHi) CutKeeping(tols, 1, vhi, false, work);
  *out = work.release();
  return 0;
}

int st_ExtractBezierPatches(double ud, double ue, double ug, double vc, double vb, double vf,
                            const NF_SURFACE* surface, NF_SURFACE** out) {
  using namespace nf_SurfaceBreak_cpp;
  constexpr const char* kName = "st_ExtractBezierPatches";
  if (surface == nullptr || out == nullptr) return erPushCode(kName, 1, "null pointer");
  *out = nullptr;
  const int32_t unknot = surface->uord + surface->ucpnt;
  const int32_t vnknot = surface->vord + surface->vcpnt;
  int32_t ku = 0;
  int32_t kv = 0;
  int32_t ju = 0;
  int32_t jv = 0;
  if (!OpeningKnot(surface->uknot, unknot, ud - ug, &ku)) return erPushCode(kName, 11, "internal error");
  if (!OpeningKnot(surface->vknot, vnknot, vc - vf, &kv)) return erPushCode(kName, 12, "internal error");
  if (!ClosingKnot(surface->uknot, unknot - 2, ue + ug, &ju)) {
    return erPushCode(kName, 13, "internal error");
  }
  if (!ClosingKnot(surface->vknot, vnknot - 2, vb + vf, &jv)) {
    return erPushCode(kName, 14, "internal error");
  }
  const bool cut = ku > surface->uord || kv > surface->vord || ju < surface->ucpnt - 1 ||
                   jv < surface->vcpnt - 1;
  if (!cut) return 0;
  const double range[4] = {surface->uknot[ku - 1], surface->uknot[ju + 1], surface->vknot[kv - 1],
                           surface->vknot[jv + 1]};
  const double tols[2] = {nhGetCoincidentTol(), nhGetUnderflowTol()};
  if (nfExtractBezierPatches(tols, range, surface, out) != 0) {
    return erPushCode(kName, 21, "nfExtractBezierPatches");
  }
  return 0;
}
