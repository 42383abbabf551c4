// Reading back the CurveMaxNumSeg and Uv3dMaxNumSeg check-error attributes.
#include "zuk_check/ck_GetErrorInfoCurveMaxNumSeg.h"

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetEdgeData.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_SetErrorCurveMaxNumSeg.h"
#include "zuk_check/ck_Uv3dPreparationEntry.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_geometry/gm_GetNbcKnots.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoCurveMaxNumSeg_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoCurveMaxNumSeg";

/// The tolerances first, then the one element of type eType.
int st_GetElement(const char* acName, _AX_ATTRIBUTE* pzAttr, int iCategory, uint8_t eType, void** ppElement,
                  double adTol[3]) {
  if (ppElement == nullptr) {
    ax_ReportError(acName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  if (const int iStatus = ax_GetTol(adTol); iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_GetTol", kSrc, __LINE__);
    return 2;
  }
  return ck_GetErrorOneElement(acName, kSrc, pzAttr, iCategory, eType, ppElement);
}

/// Distinct knot values - 1 into *pnSeg; 32 when they cannot be had.
int st_CountSegments(const char* acName, const double adTol[3], const NW_CURVE* pzCurve, int* pnSeg) {
  int32_t nKnot = 0;
  if (const int iStatus = gm_GetNbcKnots(adTol[1], pzCurve, &nKnot, nullptr); iStatus != 0) {
    ax_ReportError(acName, iStatus, "gm_GetNbcKnots", kSrc, __LINE__);
    return 32;
  }
  *pnSeg = nKnot - 1;
  return 0;
}
}  // namespace ck_GetErrorInfoCurveMaxNumSeg_cpp

int ck_GetErrorInfoCurveMaxNumSeg(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge, int* pnSeg) {
  using namespace ck_GetErrorInfoCurveMaxNumSeg_cpp;
  constexpr const char* kName = "ck_GetErrorInfoCurveMaxNumSeg";
  try {
    double adTol[3] = {0.0, 0.0, 0.0};
    void* pEdge = nullptr;
    if (const int iCode =
            st_GetElement(kName, pzAttr, kCkCurveMaxNumSeg, AX_EDGE_TYPE, ppzEdge == nullptr ? nullptr : &pEdge, adTol);
        iCode != 0)
      return iCode;
    *ppzEdge = static_cast<_AX_EDGE*>(pEdge);
    if (pnSeg == nullptr) return 0;
    NW_CURVE* pzCurve = nullptr;
    if (const int iStatus = ax_GetEdgeGeometryPtr(*ppzEdge, &pzCurve); iStatus != 0 || pzCurve == nullptr) {
      ax_ReportError(kName, iStatus, "ax_GetEdgeGeometryPtr", kSrc, __LINE__);
      return 31;
    }
    return st_CountSegments(kName, adTol, pzCurve, pnSeg);
  }
  KXU_CATCH_STATUS(kName, ck_GetErrorInfoCurveMaxNumSeg_cpp::kSrc)
}

int ck_GetErrorInfoUv3dMaxNumSeg(_AX_ATTRIBUTE* pzAttr, _AX_UVCRV** ppzUvc, int* pnSeg) {
  using namespace ck_GetErrorInfoCurveMaxNumSeg_cpp;
  constexpr const char* kName = "ck_GetErrorInfoUv3dMaxNumSeg";
  try {
    double adTol[3] = {0.0, 0.0, 0.0};
    void* pUvc = nullptr;
    if (const int iCode = st_GetElement(kName, pzAttr, kCkUv3dMaxNumSeg, AX_UVCRV_TYPE,
                                        pzAttr == nullptr || ppzUvc == nullptr ? nullptr : &pUvc, adTol);
        iCode != 0)
      return iCode;
    *ppzUvc = static_cast<_AX_UVCRV*>(pUvc);
    if (pnSeg == nullptr) return 0;
    const fpPrepareAndGetUV3DPtr pfPrepare = ck_GetPrepareAndGetUV3DPtrEntry();
    NW_CURVE* pzCurve = nullptr;
    if (pfPrepare == nullptr) {
      ax_ReportError(kName, 31, "ax_PrepareAndGetUV3DPtr not registered", kSrc, __LINE__);
      return 31;
    }
    if (const int iStatus = pfPrepare(*ppzUvc, &pzCurve); iStatus != 0 || pzCurve == nullptr) {
      ax_ReportError(kName, iStatus, "ax_PrepareAndGetUV3DPtr", kSrc, __LINE__);
      return 31;
    }
    return st_CountSegments(kName, adTol, pzCurve, pnSeg);
  }
  KXU_CATCH_STATUS(kName, ck_GetErrorInfoCurveMaxNumSeg_cpp::kSrc)
}
