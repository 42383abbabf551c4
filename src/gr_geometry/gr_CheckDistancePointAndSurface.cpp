// Seam proximity of a parameter curve on a surface closed in one direction.
#include "gr_geometry/gr_CheckDistancePointAndSurface.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/ac_SurfaceAccessor.h"
#include "gr_geometry/gr_Log.h"
#include "gr_geometry/gr_ThinEntries.h"
#include "gr_geometry/gr_mcchkbnd.h"

namespace gr_CheckDistancePointAndSurface_cpp {
constexpr const char* kSrc = "src/gr_geometry/gr_CheckDistancePointAndSurface";
constexpr const char* kName = "ax_CheckDistancePointAndSurface";

struct Point3 {
  double x[3];
};

int st_Fail(int iCode, const char* acCallee, int iLine) {
  grLog(kName, iCode, acCallee, kSrc, iLine);
  return iCode;
}

double st_Dist(const double a[3], const double b[3]) { return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]); }

bool st_HasPole(int32_t lFlag) { return lFlag != 0 && lFlag != -1; }
}  // namespace gr_CheckDistancePointAndSurface_cpp

int ax_CheckDistancePointAndSurface(const KgrSettingContext* pzCtx, const double* pdTol, double dTolIdx0,
                                    double dTolIdx3, double dTol, NF_SURFACE* pzSurf, const NW_CURVE* pzUvc,
                                    int32_t bAlongV, int32_t* pbOnSeam) {
  using namespace gr_CheckDistancePointAndSurface_cpp;
  if (pdTol == nullptr || pzSurf == nullptr || pzUvc == nullptr || pbOnSeam == nullptr)
    return st_Fail(1, "NULL pointer", __LINE__);
  *pbOnSeam = 0;
  // Pole points of the direction across the seam: a curve lying at such a
  // pole touches the seam line without running along it.
  const int32_t lAcross = bAlongV == 0 ? 1 : 0;
  int32_t lPole = 0;
  if (const int rc = ac_GetNbfPoleFlag(pzSurf, lAcross, &lPole); rc != 0)
    return st_Fail(rc, "ac_GetNbfPoleFlag", __LINE__);
  int32_t nPole = 0;
  int32_t aiCode[4] = {};
  double adPole[4][3] = {};
  if (st_HasPole(lPole)) {
    const int rc = gr_GetSurfaceDegenPoints(pzCtx, pdTol, dTolIdx0, dTolIdx3, pzSurf, lAcross == 0 ? lPole : 0,
                                            lAcross == 1 ? lPole : 0, &nPole, aiCode, adPole);
    if (rc != 0) return st_Fail(rc, "gr_GetSurfaceDegenPoints", __LINE__);
  }
  int32_t nCpt = 0;
  if (const int rc = ac_GetNbcNumCpt(pzUvc, &nCpt); rc != 0) return st_Fail(rc, "ac_GetNbcNumCpt", __LINE__);
  double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
  if (const int rc = ac_GetNbfStartParam(pzSurf, 0, &u0); rc != 0) return st_Fail(rc, "ac_GetNbfStartParam", __LINE__);
  if (const int rc = ac_GetNbfEndParam(pzSurf, 0, &u1); rc != 0) return st_Fail(rc, "ac_GetNbfEndParam", __LINE__);
  if (const int rc = ac_GetNbfStartParam(pzSurf, 1, &v0); rc != 0) return st_Fail(rc, "ac_GetNbfStartParam", __LINE__);
  if (const int rc = ac_GetNbfEndParam(pzSurf, 1, &v1); rc != 0) return st_Fail(rc, "ac_GetNbfEndParam", __LINE__);

  std::vector<Point3> vecUv;
  for (int32_t i = 0; i < nCpt; ++i) {
    Point3 p{};
    if (const int rc = ac_GetNbcCptOrd(pdTol[1], pzUvc, i, p.x); rc != 0)
      return st_Fail(rc, "ac_GetNbcCptOrd", __LINE__);
    vecUv.push_back(p);
  }
  if (nCpt == 2) {
    Point3 m{};
    for (int k = 0; k < 3; ++k) m.x[k] = 0.5 * (vecUv[0].x[k] + vecUv[1].x[k]);
    vecUv.push_back(m);
  }
  bool bAllAtPole = nPole > 0;
  for (const Point3& q : vecUv) {
    const double u = std::clamp(q.x[0], u0, u1), v = std::clamp(q.x[1], v0, v1);
    double adPnt[3] = {}, adSeam[3] = {};
    // The seam is the start side of the closed direction's range; the
    // parameter there is the range start, 0 for a normalised surface.
    if (const int rc = gr_sfvect(pdTol, 0, u, v, pzSurf, adPnt, nullptr, nullptr); rc != 0)
      return st_Fail(rc, "gr_sfvect", __LINE__);
    if (const int rc = gr_sfvect(pdTol, 0, bAlongV == 0 ? u0 : u, bAlongV == 0 ? v : v0, pzSurf, adSeam, nullptr,
                                 nullptr);
        rc != 0)
      return st_Fail(rc, "gr_sfvect", __LINE__);
    if (st_Dist(adPnt, adSeam) > dTol) return 0;
    for (int32_t j = 0; j < nPole && bAllAtPole; ++j)
      if (st_Dist(adPnt, adPole[j]) > dTol) bAllAtPole = false;
  }
  *pbOnSeam = bAllAtPole ? 0 : 1;
  return 0;
}
