#include "geometry_core/nf_SurfProjection.h"

#include <cmath>
#include <exception>
#include <limits>
#include <vector>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/bf_VectorMath.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_AnalyticProjection.h"
#include "geometry_core/nf_ProjectionSettings.h"
#include "geometry_core/nf_RoughMesh.h"
#include "geometry_core/nf_SeamReprojection.h"
#include "geometry_core/nf_StatPt.h"
#include "geometry_core/nf_SurfCurvature.h"
#include "geometry_core/nf_SurfEval.h"
#include "geometry_core/nf_SurfPrpLocal.h"
#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/nf_TolerancePair.h"
#include "geometry_core/nw_RecordFlag.h"

namespace nf_SurfProjection_cpp {

/// Frees the work surface on every exit of an entry.
class WorkSurface {
 public:
  explicit WorkSurface(const NF_SURFACE* surface) { nfwInitWorkSurf(surface, &m_work); }
  ~WorkSurface() { nfwFreeWorkSurf(&m_work); }
  WorkSurface(const WorkSurface&) = delete;
  WorkSurface& operator=(const WorkSurface&) = delete;
  NF_WORK_SURF* get() { return &m_work; }

 private:
  NF_WORK_SURF m_work;
};

double Distance(const double a[3], const double b[3]) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                   (a[2] - b[2]) * (a[2] - b[2]));
}

/// One answer of the projection.
struct Foot {
  double S[3] = {0.0, 0.0, 0.0};
  double u = 0.0;
  double v = 0.0;
  double d = 0.0;
  int32_t boundary = 0;
};

/// The work of nfwSfPrp0 after its checks.
int st_nfwSfPrp0(NF_WORK_SURF* work, const double P[3], Foot* out) {
  constexpr const char* kName = "nfwSfPrp0";
  const NF_SURFACE* surface = work->surface;
  Foot cur;
  if (st_PrpAnalyticSurf(work, P, cur.S, &cur.u, &cur.v, &cur.d, &cur.boundary) == 0) {
    *out = cur;
    return 0;
  }
  Foot rough;
  const int rcStat =
      nfGetUseOldPrp() != 0
          ? nfcStatPt_legacy(surface, P, rough.S, &rough.u, &rough.v, &rough.d)
          : nfcStatPt_usingCache(surface, P, rough.S, &rough.u, &rough.v, &rough.d);
  if (rcStat != 0) return erPushCode(kName, 4, "err in nfStatPt()");
  const int r = nfwSfPrp1(work, P, rough.u, rough.v, 1, nullptr, cur.S, &cur.u, &cur.v, &cur.d,
                          &cur.boundary, nullptr, nullptr);
  if (r > 0) return erPushCode(kName, 5, "err in nfwSfPrp1()");
  double tol[2];
  double fit = 0.0;
  nfGetTol(tol, &fit);
  if (cur.d > tol[0]) {
    const double uv[2] = {cur.u, cur.v};
    int32_t beyond = 0;
    Foot retry;
    if (st_IsBeyondCurvatureCentre(tol, surface, uv, cur.S, P, cur.d, &beyond) != 0) {
      erClear();
    } else if (beyond != 0) {
      const int rc = st_RetryFromKnotLines(P, work, cur.u, cur.v, cur.S, retry.S, &retry.u,
                                           &retry.v, &retry.d, &retry.boundary);
      if (rc == 0 && retry.d < cur.d) {
        cur = retry;
      } else if (rc != 0) {
        erClear();
      }
    }
  }
  int32_t mode = 0;
  Foot seam;
  if (nfwMdPrpClSf(work, P, cur.u, cur.v, cur.d, &mode, seam.S, &seam.u, &seam.v, &seam.d,
                   &seam.boundary) != 0) {
    return erPushCode(kName, 6, "err in ap_CheckPntOnSeam()");
  }
  if (mode != 0) cur = seam;
  if (cur.d > rough.d) {
    cur = rough;
    cur.boundary = 0;
  }
  *out = cur;
  return r;
}

bool IsNormalised(const double* knots, int32_t count, double tol) {
  return std::fabs(knots[0]) <= tol && std::fabs(knots[count - 1] - 1.0) <= tol;
}

}  // namespace nf_SurfProjection_cpp

/// *beyond := 1 when P lies beyond a centre of curvature of the surface at
/// (u, v) seen from its foot S: S is then no local minimum of the distance.
/// 0; 1 nfCurvat2 (also a singular point); 2 P - S too short to give a side.
int st_IsBeyondCurvatureCentre(const double tol[2], const NF_SURFACE* surface, const double uv[2],
                               const double S[3], const double P[3], double d, int32_t* beyond) {
  *beyond = 0;
  if (d < tol[1]) return 0;
  double n[3];
  double kmin = 0.0;
  double kmax = 0.0;
  if (nfCurvat2(tol, surface, uv, 0, nullptr, n, &kmin, &kmax, nullptr, nullptr, nullptr) != 0) {
    return 1;
  }
  const double diff[3] = {P[0] - S[0], P[1] - S[1], P[2] - S[2]};
  double w[3];
  if (bfVecNrm(tol[1], diff, w) < tol[1]) return 2;
  const double side = n[0] * w[0] + n[1] * w[1] + n[2] * w[2];
  if ((side > 0.0 && 1.0 / d < kmax) || (side <= 0.0 && 1.0 / d < -kmin)) *beyond = 1;
  return 0;
}

/// A nearer foot from the knot line point nearest to P (the iso lines through
/// (u, v)). 0 found; 1 nfGetInt; -1 no candidate; -2 the projection failed;
/// -3 not nearer than S.
int st_RetryFromKnotLines(const double P[3], NF_WORK_SURF* work, double u, double v,
                          const double S[3], double foot[3], double* uOut,
                          double* vOut, double* dist, int32_t* boundary) {
  using namespace nf_SurfProjection_cpp;
  const NF_SURFACE* surface = work->surface;
  int32_t ku = 0;
  int32_t kv = 0;
  int32_t nu = 0;
  int32_t nv = 0;
  if (nfGetInt(surface, &ku, &kv, &nu, &nv, nullptr, nullptr) != 0) return 1;
  struct Candidate {
    double u, v;
  };
  std::vector<Candidate> candidates;
  for (int32_t i = ku - 1; i <= nu; ++i) candidates.push_back({surface->uknot[i], v});
  for (int32_t j = kv - 1; j <= nv; ++j) candidates.push_back({u, surface->vknot[j]});
  if (candidates.empty()) return -1;
  const Candidate* best = nullptr;
  double bestDist = std::numeric_limits<double>::infinity();
  for (const Candidate& c : candidates) {
    double pnt[3];
    if (nfSfVect(surface, c.u, c.v, 0, pnt, nullptr, nullptr) != 0) continue;
    const double d = Distance(pnt, P);
    if (best == nullptr || d < bestDist) {
      best = &c;
      bestDist = d;
    }
  }
  if (best == nullptr) return -1;
  Foot f;
  if (nfwSfPrp1(work, P, best->u, best->v, 1, nullptr, f.S, &f.u, &f.v, &f.d, &f.boundary, nullptr,
                nullptr) > 0) {
    return -2;
  }
  if (!(f.d < Distance(P, S))) return -3;
  for (int k = 0; k < 3; ++k) foot[k] = f.S[k];
  *uOut = f.u;
  *vOut = f.v;
  *dist = f.d;
  *boundary = f.boundary;
  return 0;
}

int nfwSfPrp0(NF_WORK_SURF* work, const double P[3], double foot[3], double* u, double* v,
              double* dist, int32_t* boundary) {
  using namespace nf_SurfProjection_cpp;
  constexpr const char* kName = "nfwSfPrp0";
  if (work == nullptr) return erPushCode(kName, 11, "illegal inputs ( pzWorkSurf == NULL )");
  const NF_SURFACE* surface = work->surface;
  if (surface == nullptr) return erPushCode(kName, 1, "illegal inputs ( srfp == NULL )");
  const double paramTol = nhGetParamTol();
  if (!IsNormalised(surface->uknot, surface->uord + surface->ucpnt, paramTol)) {
    return erPushCode(kName, 2, "surface not normalized");
  }
  if (!IsNormalised(surface->vknot, surface->vord + surface->vcpnt, paramTol)) {
    return erPushCode(kName, 3, "surface not normalized");
  }
  Foot f;
  int r = 0;
  try {
    r = st_nfwSfPrp0(work, P, &f);
  } catch (const std::exception& e) {
    erPush("nfwSfPrp0_sub", 0, e.what());
    return 99;
  } catch (...) {
    erPush("nfwSfPrp0_sub", 0, "Unknown exception");
    return 99;
  }
  if (r > 0) return r;
  if (foot != nullptr) {
    for (int k = 0; k < 3; ++k) foot[k] = f.S[k];
  }
  if (u != nullptr) *u = f.u;
  if (v != nullptr) *v = f.v;
  if (dist != nullptr) *dist = f.d;
  if (boundary != nullptr) *boundary = f.boundary;
  return r;
}

int nfSfPrp0(NF_SURFACE* surface, const double P[3], double foot[3], double* u, double* v,
             double* dist, int32_t* boundary) {
  using namespace nf_SurfProjection_cpp;
  constexpr const char* kName = "nfSfPrp0";
  const double tols[2] = {nhGetCoincidentTol(), nhGetKnotTol()};
  if (nfSetRoughMesh(surface) != 0) {
    erPush(kName, 0, "err in nfSetRoughMesh()");
    return 100;
  }
  WorkSurface work(surface);
  if (surface != nullptr && (surface->uratflg == -1 || surface->vratflg == -1) &&
      nfStRatF(tols, surface) != 0) {
    return erPushCode(kName, 52, "err in nfSfRatF()");
  }
  const double Pc[3] = {P[0], P[1], P[2]};
  const int rc = nfwSfPrp0(work.get(), Pc, foot, u, v, dist, boundary);
  if (rc > 0) return erPushCode(kName, 1, "err in nfwSfPrp0");
  if (nfwTransferCache(work.get(), surface) != 0) {
    return erPushCode(kName, 2, "err in nfwTransferCache()");
  }
  return rc;
}

int nfcSfPrp0(const NF_SURFACE* surface, const double P[3], double foot[3], double* u, double* v,
              double* dist, int32_t* boundary) {
  using namespace nf_SurfProjection_cpp;
  WorkSurface work(surface);
  const double Pc[3] = {P[0], P[1], P[2]};
  const int rc = nfwSfPrp0(work.get(), Pc, foot, u, v, dist, boundary);
  if (rc > 0) return erPushCode("nfcSfPrp0", 1, "err in nfwSfPrp0()");
  return rc;
}

int nfSfPrp1_3(NF_SURFACE* surface, const double P[3], double u0, double v0, int32_t verify,
               const double startRecord[6][3], double foot[3], double* u, double* v, double* dist,
               int32_t* boundary, int32_t* degeneracy, double record[6][3]) {
  using namespace nf_SurfProjection_cpp;
  constexpr const char* kName = "nfSfPrp1_3";
  WorkSurface work(surface);
  if (surface == nullptr) return erPushCode(kName, 1, "illegal inputs ( srfp == NULL )");
  NW_CURVE* const cached[4] = {surface->u0bndcv, surface->u1bndcv, surface->v0bndcv,
                               surface->v1bndcv};
  for (int k = 0; k < 4; ++k) {
    if (cached[k] != nullptr && ac_PrepareNbcPolynomial(cached[k]) != 0) {
      return erPushCode(kName, 2 + k, "err in ac_PrepareNbcPolynomial()");
    }
  }
  const int rc = nfwSfPrp1(work.get(), P, u0, v0, verify, startRecord, foot, u, v, dist, boundary,
                           degeneracy, record);
  if (rc < 0) return rc;
  if (rc > 0) return erPushCode(kName, 101, "err in st_nfwSfPrp1()");
  if (nfwTransferCache(work.get(), surface) != 0) return erPushCode(kName, 12, "err in nfwAtcInfo()");
  return 0;
}

int nfSfPrp1(NF_SURFACE* surface, const double P[3], double u0, double v0, double foot[3],
             double* u, double* v, double* dist, int32_t* boundary) {
  return nfSfPrp1_3(surface, P, u0, v0, 1, nullptr, foot, u, v, dist, boundary, nullptr, nullptr);
}

int nfSfPrp1_2(NF_SURFACE* surface, const double P[3], double u0, double v0, int32_t startFlag,
               const double startRecord[6][3], double foot[3], double* u, double* v, double* dist,
               int32_t* boundary, int32_t* degeneracy, double record[6][3]) {
  if (startFlag != 0 && startRecord == nullptr) return erPushCode("nfSfPrp1_2", 1, "illegal inputs");
  return nfSfPrp1_3(surface, P, u0, v0, 1, startFlag != 0 ? startRecord : nullptr, foot, u, v,
                    dist, boundary, degeneracy, record);
}

int nfcSfPrp1_3(const NF_SURFACE* surface, const double P[3], double u0, double v0,
                int32_t verify, const double startRecord[6][3], double foot[3], double* u,
                double* v, double* dist, int32_t* boundary, int32_t* degeneracy,
                double record[6][3]) {
  using namespace nf_SurfProjection_cpp;
  constexpr const char* kName = "nfcSfPrp1_3";
  if (surface == nullptr) return erPushCode(kName, 1, "illegal inputs ( srfp == NULL )");
  WorkSurface work(surface);
  const int rc = nfwSfPrp1(work.get(), P, u0, v0, verify, startRecord, foot, u, v, dist, boundary,
                           degeneracy, record);
  if (rc == 0) return 0;
  // The iteration limit is a warning: its outputs are written and usable. A
  // failed projection wrote no output, so it must not pass for a result.
  const int status = rc < 0 ? 0 : rc;
  erPush(kName, status, "err in nfwSfPrp1_3()");
  return status;
}

int nfcSfPrp1_3(const NF_SURFACE* surface, const double P[3], double u0, double v0,
                double foot[3], double* u, double* v, double* dist, int32_t* boundary) {
  return nfcSfPrp1_3(surface, P, u0, v0, 1, nullptr, foot, u, v, dist, boundary, nullptr, nullptr);
}
