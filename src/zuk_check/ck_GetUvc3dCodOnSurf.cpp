// The point in space of a parameter curve's image.
#include "zuk_check/ck_GetUvc3dCodOnSurf.h"

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/nw_CurveEval.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetUVCrvData.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_geometry/ax_ShutUvParamIntoSurfRange.h"
#include "zuk_geometry/ax_sfvect.h"

namespace ck_GetUvc3dCodOnSurf_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetUvc3dCodOnSurf";
// Geometry status of a precise parameter-space curve.
constexpr int32_t kUvPrecise = 1;

void st_Require(bool bHolds, const char* acCondition, int iLine) {
  if (!bHolds) throw kfc::KxuRuntimeError(acCondition, kSrc, iLine);
}

// The precise 2D curve and the surface record of the parameter curve.
void st_GetCurveAndSurface(_AX_UVCRV* pzUvc, NW_CURVE** ppzUvc2d, NF_SURFACE** ppzSurf) {
  int32_t eStatus = 0;
  NW_CURVE* pzUvc2d = nullptr;
  if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &eStatus, &pzUvc2d) != 0)
    throw kfc::KxuRuntimeError("ax_GetUvc2DCurveGeometryPtr", kSrc, __LINE__);
  st_Require(eStatus == kUvPrecise && pzUvc2d != nullptr, "eStatus == AX_UV_PRECISE && pzUvc2d != 0", __LINE__);
  NF_SURFACE* pzSurf = nullptr;
  if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurf) != 0 || pzSurf == nullptr)
    throw kfc::KxuRuntimeError("ax_GetUvcSurfaceGeometryPtr", kSrc, __LINE__);
  *ppzUvc2d = pzUvc2d;
  *ppzSurf = pzSurf;
}
}  // namespace ck_GetUvc3dCodOnSurf_cpp

void st_GetCodOnSurfFromUvc2dParam(const NW_CURVE* pzUvc2d, NF_SURFACE* pzSurf, double dParam, double* adCod) {
  using namespace ck_GetUvc3dCodOnSurf_cpp;
  double adTol[3] = {0.0, 0.0, 0.0};
  if (ax_GetTol(adTol) != 0) throw kfc::KxuRuntimeError("ax_GetTol", kSrc, __LINE__);
  double adUv[3] = {0.0, 0.0, 0.0};
  if (nwGtPtVc(adTol, 0, dParam, pzUvc2d, adUv, nullptr, nullptr) != 0)
    throw kfc::KxuRuntimeError("ax_gtptvc", kSrc, __LINE__);
  if (ax_ShutUvParamIntoSurfRange(pzSurf, adUv) != 0)
    throw kfc::KxuRuntimeError("ax_ShutUvParamIntoSurfRange", kSrc, __LINE__);
  if (ax_sfvect(adTol, 0, adUv[0], adUv[1], pzSurf, adCod, nullptr, nullptr) != 0)
    throw kfc::KxuRuntimeError("ax_sfvect", kSrc, __LINE__);
}

int ck_GetUvc3DCodFromUvParam(_AX_UVCRV* pzUvc, double dParam, double* adCod) {
  using namespace ck_GetUvc3dCodOnSurf_cpp;
  constexpr const char* kName = "ck_GetUvc3DCodFromUvParam";
  try {
    st_Require(pzUvc != nullptr, "pzUvc != 0", __LINE__);
    st_Require(adCod != nullptr, "adCod != 0", __LINE__);
    NW_CURVE* pzUvc2d = nullptr;
    NF_SURFACE* pzSurf = nullptr;
    st_GetCurveAndSurface(pzUvc, &pzUvc2d, &pzSurf);
    st_GetCodOnSurfFromUvc2dParam(pzUvc2d, pzSurf, dParam, adCod);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ck_GetUvc3DCodFromUvSegIndex(_AX_UVCRV* pzUvc, int iSegIndex, double* adCod) {
  using namespace ck_GetUvc3dCodOnSurf_cpp;
  constexpr const char* kName = "ck_GetUvc3DCodFromUvSegIndex";
  try {
    st_Require(pzUvc != nullptr, "pzUvc != 0", __LINE__);
    st_Require(adCod != nullptr, "adCod != 0", __LINE__);
    NW_CURVE* pzUvc2d = nullptr;
    NF_SURFACE* pzSurf = nullptr;
    st_GetCurveAndSurface(pzUvc, &pzUvc2d, &pzSurf);
    double dKnot = 0.0;
    if (ac_GetNbcKnot(pzUvc2d, iSegIndex, &dKnot) != 0) throw kfc::KxuRuntimeError("ac_GetNbcKnot", kSrc, __LINE__);
    st_GetCodOnSurfFromUvc2dParam(pzUvc2d, pzSurf, dKnot, adCod);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
