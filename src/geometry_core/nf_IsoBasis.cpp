#include "geometry_core/nf_IsoBasis.h"

#include <cmath>
#include <cstddef>
#include <memory>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_SurfBasis.h"
#include "geometry_core/nh_ThreadPrivate.h"
#include "geometry_core/nw_CurveCoord.h"
#include "geometry_core/nw_KnotSpan.h"

namespace nf_IsoBasis_cpp {

constexpr const char* kName = "nfNbsUvv";


/// The fixed direction (whose basis is evaluated) and the running one, with
/// the failure codes that differ between them.
struct Roles {
  bool fixU;
  int32_t fixOrd, fixCnt, runOrd, runCnt, runRat;
  const double* fixKnot;
  const double* runKnot;
  int belowCode, aboveCode, allocCode, weightCode;
  const char* belowText;
  const char* aboveText;

  static Roles Of(const NF_SURFACE& s, bool fixU) {
    if (fixU) {
      return {true, s.uord, s.ucpnt, s.vord, s.vcpnt, s.vratflg, s.uknot, s.vknot,
              11, 12, 5, 15, "u parameter out of range (<u0)", "u parameter out of range (>u1)"};
    }
    return {false, s.vord, s.vcpnt, s.uord, s.ucpnt, s.uratflg, s.vknot, s.uknot,
            13, 14, 6, 16, "v parameter out of range (<v0)", "v parameter out of range (>v1)"};
  }
  /// Homogeneous control point m along the fixed direction, k along the running one.
  static const double* Point(const NF_SURFACE& s, bool fixU, int32_t m, int32_t k) {
    const int32_t iu = fixU ? m : k;
    const int32_t iv = fixU ? k : m;
    return s.cpnt + (static_cast<std::size_t>(iv) * static_cast<std::size_t>(s.ucpnt) + iu) * 4;
  }
};

/// Moves the span off knots within z of the parameter: forward over a knot
/// just ahead, and back out of a last span that has no length.
void SnapSpan(const Roles& r, double z, int32_t* span, double* a) {
  const double* K = r.fixKnot;
  while (*span < r.fixCnt - 1 && K[*span + 1] - *a < z) {
    *a = K[*span + 1];
    ++*span;
  }
  if (*span != r.fixCnt - 1) return;
  while (*span > r.fixOrd - 1 && K[r.fixCnt] - K[*span] < z) {
    *a = K[*span];
    --*span;
  }
}

}  // namespace nf_IsoBasis_cpp

int st_nfNbsUvv(const double tol[2], int32_t dirflg, double u, double v, const NF_SURFACE* surface,
                NW_CURVE** out, NF_DEBOOR* dbr) {
  using namespace nf_IsoBasis_cpp;
  if (out != nullptr) *out = nullptr;
  if (surface == nullptr || tol == nullptr || out == nullptr || dbr == nullptr) {
    return erPushCode(kName, 1, "illegal inputs ( srfp == NULL )");
  }
  if (dirflg != 1 && dirflg != 2) return erPushCode(kName, 2, "direction flag (should be 1 or 2)");
  const double z = tol[1];
  const Roles r = Roles::Of(*surface, dirflg == 1);
  const double start = r.fixKnot[r.fixOrd - 1];
  const double end = r.fixKnot[r.fixCnt];
  double a = r.fixU ? u : v;
  if (a < start - z) return erPushCode(kName, r.belowCode, r.belowText);
  if (a > end + z) return erPushCode(kName, r.aboveCode, r.aboveText);
  a = std::fmin(std::fmax(a, start), end);

  int32_t useg = 0;
  int32_t vseg = 0;
  if (nfGetIs(tol, r.fixU ? 1 : 2, r.fixU ? a : u, r.fixU ? v : a, &useg, &vseg, surface) != 0) {
    return erPushCode(kName, 3, "err in nfGetIs()");
  }
  int32_t span = r.fixU ? useg : vseg;
  SnapSpan(r, z, &span, &a);
  // The other span is not read with this request; any valid one will do.
  const int iu = r.fixU ? span : surface->uord - 1;
  const int iv = r.fixU ? surface->vord - 1 : span;
  if (nfSetBf2(tol, r.fixU ? 1 : 2, r.fixU ? a : u, r.fixU ? v : a, iu, iv, surface, dbr) != 0) {
    return erPushCode(kName, 4, "err in nfSetBf()");
  }
  const double* basis = r.fixU ? dbr->ubxfunc : dbr->vbxfunc;

  NW_CURVE* raw = nullptr;
  if (nwAlcNbs2(r.runOrd, r.runCnt, -1, r.runRat, &raw) != 0) {
    return erPushCode(kName, r.allocCode, "err in nwAlcNbs2()");
  }
  NwCurvePtr curve(raw);
  const std::size_t nknot = nw_CurveCoord_h::KnotCount(curve.get());
  for (std::size_t k = 0; k < nknot; ++k) nw_CurveCoord_h::WriteKnot(curve.get(), k, r.runKnot[k]);

  int32_t rational = r.runRat;
  double w0 = 1.0;
  for (int32_t k = 0; k < r.runCnt; ++k) {
    double p[4] = {0.0, 0.0, 0.0, 0.0};
    for (int32_t m = span - r.fixOrd + 1; m <= span; ++m) {
      const double n = basis[(r.fixOrd - 1) + static_cast<std::ptrdiff_t>(m) * r.fixOrd];
      const double* q = Roles::Point(*surface, r.fixU, m, k);
      for (int c = 0; c < 4; ++c) p[c] += n * q[c];
    }
    if (std::fabs(p[3]) < z) return erPushCode(kName, r.weightCode, "zero weight");
    if (k == 0) w0 = p[3];
    if (rational == 0 && std::fabs(p[3] - w0) > z) rational = 1;
    nw_CurveCoord_h::WritePoint4(curve.get(), static_cast<std::size_t>(k), p);
  }
  if (rational == 0) {
    // Equal weights describe the same curve with weight 1.
    for (std::size_t k = 0; k < static_cast<std::size_t>(r.runCnt); ++k) {
      double* p = curve->cpnt + k * 4;
      const double q[4] = {p[0] / w0, p[1] / w0, p[2] / w0, 1.0};
      nw_CurveCoord_h::WritePoint4(curve.get(), k, q);
    }
  }
  nhTrackedSet(&curve->tracker, &curve->ratflg, rational);
  *out = curve.release();
  return 0;
}

int nfNbsUvv(const double tol[2], int32_t dirflg, double u, double v, NF_SURFACE* surface,
             NW_CURVE** out) {
  using namespace nf_IsoBasis_cpp;
  if (out != nullptr) *out = nullptr;
  if (surface != nullptr) {
    int32_t attached = -1;
    if (nfAtcDBR(surface, &attached) != 0 || surface->deBoorCox == nullptr) {
      return erPushCode(kName, 2, "nfAtcDBR");
    }
  }
  NF_DEBOOR* const dbr = surface != nullptr ? surface->deBoorCox : nullptr;
  if (st_nfNbsUvv(tol, dirflg, u, v, surface, out, dbr) != 0) return erPushCode(kName, 2, "st_nfNbsUvv");
  return 0;
}

int nfcNbsUvv(const double tol[2], int32_t dirflg, double u, double v, const NF_SURFACE* surface,
              NW_CURVE** out) {
  using namespace nf_IsoBasis_cpp;
  constexpr const char* kOwn = "nfcNbsUvv";
  if (out != nullptr) *out = nullptr;
  NhThreadLocalBuffer* const buffer = nhGetSurfThreadLocalBuffer();
  NF_DEBOOR* dbr = nullptr;
  if (surface != nullptr &&
      (nfAlcDBRByThreadLocalBuffer(buffer, surface->uord, surface->vord, surface->ucpnt,
                                   surface->vcpnt, &dbr) != 0 ||
       dbr == nullptr)) {
    return erPushCode(kOwn, 1, "nfAlcDBRByThreadLocalBuffer");
  }
  const int rc = st_nfNbsUvv(tol, dirflg, u, v, surface, out, dbr);
  void* memory = dbr;
  nhFreeThreadLocalBufferMemory(buffer, &memory);
  return rc != 0 ? erPushCode(kOwn, 2, "st_nfNbsUvv") : 0;
}
