#include "geometry_core/nf_StatPt.h"

#include <cmath>
#include <exception>
#include <limits>
#include <new>
#include <vector>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_ProjectionSettings.h"
#include "geometry_core/nf_RoughMesh.h"
#include "geometry_core/nf_SamplePoints.h"
#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/nw_RecordFlag.h"

namespace nf_StatPt_cpp {
[[maybe_unused]] constexpr const char* kSrc = "src/geometry_core/nf_StatPt";

/// Runs fn, turning an escaping exception into the report and code 99.
template <typename Fn>
int Guarded(const char* name, Fn fn) {
  try {
    return fn();
  } catch (const std::exception& e) {
    erPush(name, 0, e.what());
  } catch (...) {
    erPush(name, 0, "Unknown exception");
  }
  return 99;
}

/// The mesh query; a code of 0 with nothing found cannot happen, the query
/// writes a winner or fails.
int Query(const char* name, const RoughMesh* mesh, const NF_SURFACE* surface, const double q[3],
          double pnt[3], double* u, double* v, double* dist) {
  double adPnt[3] = {0.0, 0.0, 0.0};
  double du = 0.0;
  double dv = 0.0;
  double d = 0.0;
  const int rc = GetRoughNearestPntOnSurf(mesh, surface, q, adPnt, &d, &du, &dv);
  if (rc != 0) {
    erPush(name, rc, "GetRoughNearestPnt");
    return rc;
  }
  if (pnt != nullptr) {
    for (int k = 0; k < 3; ++k) pnt[k] = adPnt[k];
  }
  if (u != nullptr) *u = du;
  if (v != nullptr) *v = dv;
  if (dist != nullptr) *dist = d;
  return 0;
}

/// Break values of one direction of the sampling search; empty when the
/// direction has no knot span.
std::vector<double> BreakValues(const double* knot, int32_t nknot, double knotTol) {
  int32_t n = 0;
  for (int32_t k = 0; k + 1 < nknot; ++k) {
    if (knot[k + 1] - knot[k] > knotTol) ++n;
  }
  if (n == 0) return {};
  const double first = knot[0], last = knot[nknot - 1];
  std::vector<double> out;
  if (n >= 3 && n <= 9) {
    out.push_back(first);
    for (int32_t k = 1; k < nknot; ++k) {
      if (knot[k] - out.back() > knotTol) out.push_back(knot[k]);
    }
    return out;
  }
  static constexpr double kMany[] = {0, 0.06, 0.17, 0.28, 0.39, 0.5, 0.61, 0.72, 0.83, 0.94};
  static constexpr double kFew[] = {0, 0.33, 0.67};
  if (n >= 10) {
    for (double f : kMany) out.push_back(first + (last - first) * f);
  } else {
    for (double f : kFew) out.push_back(first + (last - first) * f);
  }
  out.push_back(last);
  return out;
}

/// The coarse list: six values in every break interval, then the last break.
std::vector<double> CoarseList(const std::vector<double>& breaks) {
  static constexpr double kSteps[] = {0, 0.05, 0.25, 0.5, 0.75, 0.95};
  std::vector<double> out;
  for (std::size_t k = 0; k + 1 < breaks.size(); ++k) {
    for (double f : kSteps) out.push_back(breaks[k] + (breaks[k + 1] - breaks[k]) * f);
  }
  out.push_back(breaks.back());
  return out;
}

/// K values in each of [g, f] and [f, e], then e; f sits at position K.
std::vector<double> FineList(double g, double f, double e, int K) {
  std::vector<double> out;
  for (int k = 0; k < K; ++k) out.push_back(g + (f - g) * k / K);
  for (int k = 0; k < K; ++k) out.push_back(f + (e - f) * k / K);
  out.push_back(e);
  return out;
}

/// The nearest sample so far: its point, distance and indices into the
/// value lists of the stage that found it.
struct Nearest {
  double pnt[3] = {0.0, 0.0, 0.0};
  double dist = std::numeric_limits<double>::infinity();
  std::size_t iu = 0;
  std::size_t iv = 0;
};

/// Evaluates the grid us × vs and takes a sample that is strictly nearer than
/// best (v outer, u inner); the indices are mapped through pu and pv.
int Stage(const double tol[2], const NF_SURFACE* surface, const double q[3],
          const std::vector<double>& us, const std::vector<double>& vs,
          const std::vector<std::size_t>& pu, const std::vector<std::size_t>& pv, Nearest* best) {
  constexpr const char* kName = "nfStatPt";
  const std::size_t nu = us.size(), nv = vs.size();
  std::vector<double> work(4 * nu * nv), grid(4 * nu * nv);
  if (nfGenerateSamplePointInSurf(tol, 1, surface, static_cast<int32_t>(nu), us.data(),
                                  static_cast<int32_t>(nv), vs.data(), work.data(),
                                  grid.data()) != 0) {
    return erPushCode(kName, 7, "err in nfGenerateSamplePointInSurf()");
  }
  for (std::size_t j = 0; j < nv; ++j) {
    for (std::size_t i = 0; i < nu; ++i) {
      const double* h = grid.data() + 4 * (i * nv + j);
      if (!(std::fabs(h[3]) >= tol[1])) return erPushCode(kName, 11, "zeto weight");
      const double p[3] = {h[0] / h[3], h[1] / h[3], h[2] / h[3]};
      const double d = std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
      if (d < best->dist) {
        best->dist = d;
        for (int k = 0; k < 3; ++k) best->pnt[k] = p[k];
        best->iu = pu[i];
        best->iv = pv[j];
      }
    }
  }
  return 0;
}

/// Picks the values at the given positions.
std::vector<double> Pick(const std::vector<double>& list, const std::vector<std::size_t>& at) {
  std::vector<double> out;
  for (std::size_t k : at) out.push_back(list[k]);
  return out;
}

int Legacy(const NF_SURFACE* surface, const double q[3], double pnt[3], double* u, double* v,
           double* dist) {
  constexpr const char* kName = "nfStatPt";
  if (surface == nullptr || q == nullptr) {
    return erPushCode(kName, 1, "illegal inputs ( srfp == NULL )");
  }
  const double tol[2] = {nhGetCoincidentTol(), nhGetUnderflowTol()};
  const double knotTol = nhGetKnotTol();
  const std::vector<double> ubreak =
      BreakValues(surface->uknot, surface->uord + surface->ucpnt, knotTol);
  const std::vector<double> vbreak =
      BreakValues(surface->vknot, surface->vord + surface->vcpnt, knotTol);
  if (ubreak.empty() || vbreak.empty()) return erPushCode(kName, 2, "surf. parametric degen ?");
  const std::vector<double> ucoarse = CoarseList(ubreak), vcoarse = CoarseList(vbreak);

  // Stage 1: the coarse lists without their ends; positions are coarse positions.
  std::vector<std::size_t> pu, pv;
  for (std::size_t k = 1; k + 1 < ucoarse.size(); ++k) pu.push_back(k);
  for (std::size_t k = 1; k + 1 < vcoarse.size(); ++k) pv.push_back(k);
  Nearest best;
  if (const int rc = Stage(tol, surface, q, Pick(ucoarse, pu), Pick(vcoarse, pv), pu, pv, &best)) {
    return rc;
  }
  if (!(best.dist < std::numeric_limits<double>::infinity())) {
    return erPushCode(kName, 8, "pnt too far from surface");
  }

  // Stage 2: finer steps around the coarse winner; positions are fine positions.
  const int K = surface->uratflg != 0 ? 8 : 4;
  const int L = surface->vratflg != 0 ? 8 : 4;
  const std::vector<double> ufine =
      FineList(ucoarse[best.iu - 1], ucoarse[best.iu], ucoarse[best.iu + 1], K);
  const std::vector<double> vfine =
      FineList(vcoarse[best.iv - 1], vcoarse[best.iv], vcoarse[best.iv + 1], L);
  best.iu = static_cast<std::size_t>(K);
  best.iv = static_cast<std::size_t>(L);
  pu.clear();
  pv.clear();
  for (int k = 2; k <= 2 * K - 2; k += 2) pu.push_back(static_cast<std::size_t>(k));
  for (int k = 2; k <= 2 * L - 2; k += 2) pv.push_back(static_cast<std::size_t>(k));
  if (const int rc = Stage(tol, surface, q, Pick(ufine, pu), Pick(vfine, pv), pu, pv, &best)) {
    return rc;
  }

  // Stage 3: the 3 x 3 fine neighbours of the winner.
  pu = {best.iu - 1, best.iu, best.iu + 1};
  pv = {best.iv - 1, best.iv, best.iv + 1};
  if (const int rc = Stage(tol, surface, q, Pick(ufine, pu), Pick(vfine, pv), pu, pv, &best)) {
    return rc;
  }
  if (pnt != nullptr) {
    for (int k = 0; k < 3; ++k) pnt[k] = best.pnt[k];
  }
  if (u != nullptr) *u = ufine[best.iu];
  if (v != nullptr) *v = vfine[best.iv];
  if (dist != nullptr) *dist = best.dist;
  return 0;
}

}  // namespace nf_StatPt_cpp

int st_nfcStatPtWithoutSavingCache(const NF_SURFACE* surface, const double q[3], double pnt[3],
                                   double* u, double* v, double* dist) {
  using namespace nf_StatPt_cpp;
  constexpr const char* kName = "st_nfcStatPtWithoutSavingCache";
  RoughMesh* pzMesh = nullptr;
  const int rc = Guarded(kName, [&]() {
    if (const int rcMake = MakeRoughTrianglePatches(surface, &pzMesh); rcMake != 0) {
      erPush(kName, rcMake, "nfCalcRoughMesh");
      return rcMake;
    }
    return Query(kName, pzMesh, surface, q, pnt, u, v, dist);
  });
  nfFreeMesh(&pzMesh);
  return rc;
}

int nfStatPt_usingCache(NF_SURFACE* surface, const double q[3], double pnt[3], double* u,
                        double* v, double* dist) {
  using namespace nf_StatPt_cpp;
  constexpr const char* kName = "nfStatPt_usingCache";
  return Guarded(kName, [&]() {
    if (const int rc = nfSetRoughMesh(surface); rc != 0) {
      erPush(kName, rc, "nfSetRoughMesh");
      if (surface != nullptr) nfFreeMesh(&surface->mesh);
      return rc;
    }
    if (surface == nullptr || surface->mesh == nullptr) {
      const int rc = st_nfcStatPtWithoutSavingCache(surface, q, pnt, u, v, dist);
      if (rc != 0) erPush(kName, rc, "st_nfcStatPtWithoutSavingCache");
      return rc;
    }
    const int rc = Query(kName, surface->mesh, surface, q, pnt, u, v, dist);
    if (rc != 0) nfFreeMesh(&surface->mesh);
    return rc;
  });
}

int nfcStatPt_usingCache(const NF_SURFACE* surface, const double q[3], double pnt[3], double* u,
                         double* v, double* dist) {
  using namespace nf_StatPt_cpp;
  constexpr const char* kName = "nfcStatPt_usingCache";
  return Guarded(kName, [&]() {
    if (surface != nullptr && surface->mesh != nullptr) {
      return Query(kName, surface->mesh, surface, q, pnt, u, v, dist);
    }
    const int rc = st_nfcStatPtWithoutSavingCache(surface, q, pnt, u, v, dist);
    if (rc != 0) erPush(kName, rc, "st_nfcStatPtWithoutSavingCache");
    return rc;
  });
}

int nfcStatPt_legacy(const NF_SURFACE* surface, const double q[3], double pnt[3], double* u,
                     double* v, double* dist) {
  try {
    return nf_StatPt_cpp::Legacy(surface, q, pnt, u, v, dist);
  } catch (const std::bad_alloc&) {
    return erPushCode("nfStatPt", 3, "memory allocation error");
  }
}

int nfcStatPt(const NF_SURFACE* surface, const double q[3], double pnt[3], double* u, double* v,
              double* dist) {
  if (nfGetUseOldPrp() != 0) return nfcStatPt_legacy(surface, q, pnt, u, v, dist);
  return nfcStatPt_usingCache(surface, q, pnt, u, v, dist);
}

int nfStatPt(NF_SURFACE* surface, const double q[3], double pnt[3], double* u, double* v,
             double* dist) {
  constexpr const char* kName = "nfStatPt";
  const int32_t old = nfGetUseOldPrp();
  const double tols[2] = {nhGetCoincidentTol(), nhGetKnotTol()};
  if (surface == nullptr || q == nullptr) return erPushCode(kName, 1, "srfp == NULL");
  if ((surface->uratflg == -1 || surface->vratflg == -1) && nfStRatF(tols, surface) != 0) {
    return erPushCode(kName, 51, "err in nfSfRatF()");
  }
  const double qc[3] = {q[0], q[1], q[2]};
  if (old != 0) {
    if (nfcStatPt_legacy(surface, qc, pnt, u, v, dist) != 0) {
      return erPushCode(kName, 11, "nfcStatPt_legacy");
    }
    return 0;
  }
  if (nfStatPt_usingCache(surface, qc, pnt, u, v, dist) != 0) {
    return erPushCode(kName, 11, "nfStatPt_usingCache");
  }
  return 0;
}
