// Point against a loop by its polylines, and the UV tolerances of a face.
#include "zuk_uv/ax_CheckLoopIncludeUVPnt.h"

#include <algorithm>
#include <cmath>

#include "geometry_core/ft_DstPrm.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ac_FreeNbcArray.h"
#include "zuk_access/ax_GetFaceData.h"
#include "zuk_access/ax_GetFaceTopology.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_access/ax_GetTolByIndex.h"
#include "zuk_geometry/gm_xwLioChk.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_uv/ax_CreatePolylineFromLoop.h"

namespace ax_CheckLoopIncludeUVPnt_cpp {
constexpr const char* kSrc = "src/zuk_uv/ax_CheckLoopIncludeUVPnt";

int Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}
}  // namespace ax_CheckLoopIncludeUVPnt_cpp

int ax_GetUvTolForFace(_AX_FACE* pzFace, double adUvTol[2]) {
  using namespace ax_CheckLoopIncludeUVPnt_cpp;
  constexpr const char* kName = "ax_GetUvTolForFace";
  try {
    if (adUvTol == nullptr) return Fail(kName, 1, "NULL pointer", __LINE__);
    _AX_MODEL* const pzModel = ax_GetModel();
    double adUv[2] = {};
    if (ax_GetModelUVTolerance(pzModel, 0, &adUv[0]) != 0) return Fail(kName, 1, "ax_GetModelUVTolerance", __LINE__);
    if (ax_GetModelUVTolerance(pzModel, 1, &adUv[1]) != 0) return Fail(kName, 2, "ax_GetModelUVTolerance", __LINE__);
    double t0 = 0.0, t1 = 0.0;
    if (ax_GetTolByIndex(0, &t0) != 0) return Fail(kName, 11, "ax_GetTolByIndex", __LINE__);
    if (ax_GetTolByIndex(1, &t1) != 0) return Fail(kName, 12, "ax_GetTolByIndex", __LINE__);
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
      return Fail(kName, 13, "ax_GetFaceSurfGeometryPtr", __LINE__);
    double du = 0.0, dv = 0.0;
    if (ftDstPrm(pzSurface, t0, &du, &dv) != 0) return Fail(kName, 14, "ftDstPrm", __LINE__);
    adUv[0] = std::min(adUv[0], std::max(t1, std::min(du, dv)));
    adUv[1] = std::min(adUv[1], adUv[0]);
    adUvTol[0] = adUv[0];
    adUvTol[1] = adUv[1];
    return 0;
  }
  KXU_CATCH_RETURN(kName, kSrc, 99)
}

void ax_CalcUVPrmLenFor3DLength(NF_SURFACE* pzSurface, double dLength, double* pdUvLength) {
  using namespace ax_CheckLoopIncludeUVPnt_cpp;
  constexpr const char* kName = "ax_CalcUVPrmLenFor3DLength";
  try {
    if (pdUvLength == nullptr) return;
    double du = 0.0, dv = 0.0;
    if (ftDstPrm(pzSurface, dLength, &du, &dv) == 0) {
      *pdUvLength = std::sqrt(du * du + dv * dv);
      return;
    }
    ax_ReportError(kName, 1, "ftDstPrm", kSrc, __LINE__);
    double dUv0 = 0.0;
    ax_GetModelUVTolerance(ax_GetModel(), 0, &dUv0);
    *pdUvLength = dUv0;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

int ax_CheckLoopIncludeUVPnt3(const double* adUvTol, const double adUv[2], _AX_LOOP* pzLoop, int32_t* piResult,
                              int32_t* pnPoly, NW_CURVE*** papPoly) {
  using namespace ax_CheckLoopIncludeUVPnt_cpp;
  constexpr const char* kName = "ax_CheckLoopIncludeUVPnt3";
  try {
    _AX_FACE* pzFace = nullptr;
    if (ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzFace == nullptr) return Fail(kName, 1, "ax_GetLoopFace", __LINE__);
    double adTol[2] = {};
    if (adUvTol != nullptr) {
      adTol[0] = adUvTol[0];
      adTol[1] = adUvTol[1];
    } else if (ax_GetUvTolForFace(pzFace, adTol) != 0) {
      return Fail(kName, 2, "ax_GetUvTolForFace", __LINE__);
    }
    const bool bCached = pnPoly != nullptr && *pnPoly != 0 && papPoly != nullptr && *papPoly != nullptr;
    // Polylines built here, released unless handed to the caller.
    AcNbcArrayHolder zBuilt;
    int32_t nPoly = 0;
    NW_CURVE** apPoly = nullptr;
    if (bCached) {
      nPoly = *pnPoly;
      apPoly = *papPoly;
    } else {
      if (ax_CreatePolylineFromLoop(0, pzLoop, &zBuilt.n, &zBuilt.ap) != 0)
        return Fail(kName, 3, "ax_CreatePolylineFromLoop", __LINE__);
      nPoly = zBuilt.n;
      apPoly = zBuilt.ap;
    }
    int32_t iResult = 0;
    if (adUv == nullptr || piResult == nullptr || gm_xwLioChk(adTol, adUv, nPoly, apPoly, &iResult) != 0)
      return Fail(kName, 4, "gm_xwLioChk", __LINE__);
    *piResult = iResult;
    if (!bCached) {
      if (pnPoly != nullptr) *pnPoly = nPoly;
      if (papPoly != nullptr) {
        *papPoly = zBuilt.ap;
        zBuilt.ap = nullptr;
      }
    }
    return 0;
  }
  KXU_CATCH_RETURN(kName, kSrc, 99)
}

int ax_CheckLoopIncludeUVPnt2(const double adUv[2], _AX_LOOP* pzLoop, int32_t* piResult, int32_t* pnPoly,
                              NW_CURVE*** papPoly) {
  using namespace ax_CheckLoopIncludeUVPnt_cpp;
  constexpr const char* kName = "ax_CheckLoopIncludeUVPnt2";
  const int rc = ax_CheckLoopIncludeUVPnt3(nullptr, adUv, pzLoop, piResult, pnPoly, papPoly);
  if (rc != 0) ax_ReportError(kName, rc, "ax_CheckLoopIncludeUVPnt3", kSrc, __LINE__);
  return rc;
}
