#include "geometry_core/nf_StatPt.h"

#include <exception>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_RoughMesh.h"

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
