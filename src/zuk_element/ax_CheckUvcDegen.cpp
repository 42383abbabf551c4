// Degeneracy of parameter curves and edges.
#include "zuk_element/ax_CheckUvcDegen.h"

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetCurveData.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_GetUVCrvData.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_geometry/gm_CheckNbfPole.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_CheckUvcDegen_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_CheckUvcDegen";
constexpr const char* kName = "ax_CheckUvcDegen2";

int Fail(int iCode, const char* acCallee, int iLine) {
  ax_ReportCalleeError(kName, iCode, acCallee, kSrc, iLine);
  return iCode;
}

bool st_HasPoleAtStart(int32_t iFlag) { return iFlag == 1 || iFlag == 3; }
bool st_HasPoleAtEnd(int32_t iFlag) { return iFlag == 2 || iFlag == 3; }

// Whether the boundary side named by a UV curve's boundary flag collapses.
bool st_IsSideOnPole(int32_t iBndFlag, int32_t iPoleU, int32_t iPoleV) {
  switch (iBndFlag) {
    case 1:
    case 11:
      return st_HasPoleAtStart(iPoleV);
    case 2:
    case 12:
      return st_HasPoleAtEnd(iPoleV);
    case 3:
    case 13:
      return st_HasPoleAtStart(iPoleU);
    case 4:
    case 14:
      return st_HasPoleAtEnd(iPoleU);
    default:
      return false;
  }
}

int st_CheckOnPole(_AX_UVCRV* pzUvc, int32_t* pbOnPole) {
  *pbOnPole = 0;
  double adTol[3] = {};
  int iRc = ax_GetTol(adTol);
  if (iRc != 0) return Fail(iRc, "ax_GetTol", __LINE__);
  NF_SURFACE* pzSurface = nullptr;
  if ((iRc = ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface)) != 0)
    return Fail(iRc, "ax_GetUvcSurfaceGeometryPtr", __LINE__);
  int32_t iPoleU = 0;
  int32_t iPoleV = 0;
  if ((iRc = gm_CheckNbfPole(adTol, pzSurface, &iPoleU, &iPoleV)) != 0) return Fail(iRc, "gm_CheckNbfPole", __LINE__);
  int iBndFlag = 0;
  if ((iRc = ax_GetUvcBndFlag(pzUvc, &iBndFlag)) != 0) return Fail(iRc, "ax_GetUvcBndFlag", __LINE__);
  *pbOnPole = st_IsSideOnPole(iBndFlag, iPoleU, iPoleV) ? 1 : 0;
  return 0;
}
}  // namespace ax_CheckUvcDegen_cpp

int ax_CheckUvcDegen2(_AX_UVCRV* pzUvc, int32_t* pbDegen, int32_t* pbOnPole) {
  using namespace ax_CheckUvcDegen_cpp;
  if (pbDegen == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  int32_t iDegenFlag = 0;
  if (const int iRc = ax_GetUvcCurveDegenFlag(pzUvc, &iDegenFlag); iRc != 0)
    return Fail(iRc, "ax_GetUvcCurveDegenFlag", __LINE__);
  *pbDegen = iDegenFlag == 1 ? 1 : 0;
  if (pbOnPole == nullptr) return 0;
  return st_CheckOnPole(pzUvc, pbOnPole);
}

int ax_CheckUvcDegen(_AX_UVCRV* pzUvc, int32_t* pbDegen) { return ax_CheckUvcDegen2(pzUvc, pbDegen, nullptr); }

int ax_IsEdgeDegenCurve(_AX_EDGE* pzEdge, int32_t* pbDegen) {
  using namespace ax_CheckUvcDegen_cpp;
  constexpr const char* kEdgeName = "ax_IsEdgeDegenCurve";
  if (pbDegen == nullptr) {
    ax_ReportError(kEdgeName, 1, "pbDegen == NULL", kSrc, __LINE__);
    return 1;
  }
  _AX_CURVE* pzCurve = nullptr;
  if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0) {
    ax_ReportCalleeError(kEdgeName, 2, "ax_GetEdgeCurve", kSrc, __LINE__);
    return 2;
  }
  int32_t iDegenFlag = 0;
  if (ax_GetCurveDegenFlag(pzCurve, &iDegenFlag) != 0) {
    ax_ReportCalleeError(kEdgeName, 3, "ax_GetCurveDegenFlag", kSrc, __LINE__);
    return 3;
  }
  *pbDegen = iDegenFlag == 1 ? 1 : 0;
  return 0;
}

bool Ax_IsEdgeDegenCurve(_AX_EDGE* pzEdge) {
  using namespace ax_CheckUvcDegen_cpp;
  constexpr const char* kEdgeName = "Ax_IsEdgeDegenCurve";
  try {
    _AX_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0) {
      ax_ReportCalleeError(kEdgeName, 1, "ax_GetEdgeCurve", kSrc, __LINE__);
      throw kfc::KxuRuntimeErrorWithMsg("ax_GetEdgeCurve", kSrc, __LINE__);
    }
    int32_t iDegenFlag = 0;
    if (ax_GetCurveDegenFlag(pzCurve, &iDegenFlag) != 0) {
      ax_ReportCalleeError(kEdgeName, 2, "ax_GetCurveDegenFlag", kSrc, __LINE__);
      throw kfc::KxuRuntimeErrorWithMsg("ax_GetCurveDegenFlag", kSrc, __LINE__);
    }
    return iDegenFlag == 1;
  }
  KXU_CATCH_RETHROW(kEdgeName, kSrc)
}
