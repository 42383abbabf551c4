// Replacing the 2D curve of a UV geometry.
#include "zuk_element/ax_UpdateUvgGeometry.h"

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nw_CurveStorage.h"
#include "geometry_core/nw_RecordFlag.h"
#include "kfc_model/KxmBrepUVGeom.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_BrepHandle.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_UpdateUvgGeometry_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_UpdateUvgGeometry";
constexpr const char* kName = "ax_UpdateUvgGeometry";
constexpr const char* kStep2D = "ax_UpdateUvg2DGeometryInKeeping3D";
constexpr const char* kStep3D = "ax_UpdateUvg3DGeometry";
constexpr int32_t kUvCurve = 0;
constexpr int32_t kUv3DCurve = 1;
constexpr int32_t kPlaneDimension = 2;

// The stored 2D curve must have two coordinates and a decided rational flag,
// whatever form the caller built it in.
int st_Normalise(NW_CURVE* pzCurve) {
  int32_t iDim = 0;
  int32_t iRational = 0;
  int iRc = ac_GetNbcDimension(pzCurve, &iDim);
  if (iRc == 0) iRc = ac_GetNbcRational(pzCurve, &iRational);
  if (iRc != 0) return erPushCode(kStep2D, iRc, "ac_GetNbcDimension");
  if (iDim == kPlaneDimension && iRational != -1) return 0;
  double adTol[3] = {};
  if ((iRc = ax_GetTol(adTol)) != 0) return erPushCode(kStep2D, iRc, "ax_GetTol");
  if ((iRc = nwStRatF(adTol, pzCurve)) != 0) return erPushCode(kStep2D, iRc, "nwStRatF");
  if ((iRc = ac_GetNbcRational(pzCurve, &iRational)) != 0) return erPushCode(kStep2D, iRc, "ac_GetNbcRational");
  if ((iRc = nwMdDmRtCp(adTol, kPlaneDimension, iRational, pzCurve)) != 0)
    return erPushCode(kStep2D, iRc, "nwMdDmRtCp");
  return 0;
}
}  // namespace ax_UpdateUvgGeometry_cpp

int ax_UpdateUvgGeometry(_AX_UVGEOM* pzUvGeom, const NW_CURVE* pzCurve2D) {
  using namespace ax_UpdateUvgGeometry_cpp;
  try {
    if (pzUvGeom == nullptr) return erPushCode(kName, 1, "NULL pointer");
    if (pzCurve2D == nullptr) return erPushCode(kName, 2, "NULL pointer");
    kfc::KxmBrepUVGeom& zUvg = ax_BrepHandle_h::st_BrepElementOf<kfc::KxmBrepUVGeom>(pzUvGeom, kSrc, __LINE__);
    NW_CURVE* pzRaw = nullptr;
    int iRc = nwCpyNbs(pzCurve2D, &pzRaw);
    ::NwCurvePtr pzCopy(pzRaw);
    if (iRc != 0) return erPushCode(kName, iRc, kStep2D);
    if ((iRc = st_Normalise(pzCopy.get())) != 0) return erPushCode(kName, iRc, kStep2D);
    kfc::KxmNwCurveValue& zCurve = zUvg.ModifyCurve(kUvCurve);
    zCurve.Attach(pzCopy.release());
    zCurve.SetOwner(&zUvg);
    if (!zUvg.GetCurve(kUv3DCurve).IsEmpty()) zUvg.ModifyCurve(kUv3DCurve).Attach(nullptr);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
