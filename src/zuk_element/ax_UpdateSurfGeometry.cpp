// Geometry installation in a surface element with the upkeep of the
// parameter curves on its trimmed surface.
#include "zuk_element/ax_UpdateSurfGeometry.h"

#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_ElementNeighbour.h"
#include "zuk_access/ax_GetSurfaceData.h"
#include "zuk_access/ax_SetUVCrvData.h"
#include "zuk_access/ax_UpdateSurfGeometryWithOrgUv.h"
#include "zuk_element/ax_RemoveTSurUvGeometry.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_UpdateSurfGeometry_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_UpdateSurfGeometry";
constexpr int kTSurFaceList = 2;
constexpr int kLoopUvcList = 3;
constexpr int kFaceLoopList = 4;
// Boundary flag of a parameter curve that lies on no boundary of the surface.
constexpr int32_t kNoBoundary = -1;

// Reports a failed callee under acName and passes its code on.
int st_Fail(const char* acName, int iCode, const char* acCallee, const char* acPath, int iLine) {
  ax_ReportCalleeError(acName, iCode, acCallee, acPath, iLine);
  return iCode;
}

int st_ResetUvcFlag(void* pUvc, void*) { return ax_SetUvcBndFlag(static_cast<_AX_UVCRV*>(pUvc), kNoBoundary); }
int st_ResetLoopFlags(void* pLoop, void*) {
  return ax_DoForAllWithData(pLoop, kLoopUvcList, st_ResetUvcFlag, kAxDoForAllStopAtError, nullptr);
}
int st_ResetFaceFlags(void* pFace, void*) {
  return ax_DoForAllWithData(pFace, kFaceLoopList, st_ResetLoopFlags, kAxDoForAllStopAtError, nullptr);
}

// Every parameter curve of every face on the trimmed surface; first failure ends it.
int st_ResetBoundaryFlags(_AX_TSUR* pzTSur) {
  return ax_DoForAllWithData(pzTSur, kTSurFaceList, st_ResetFaceFlags, kAxDoForAllStopAtError, nullptr);
}
}  // namespace ax_UpdateSurfGeometry_cpp

int ax_UpdateSurfGeometry2(_AX_SURFACE* pzSurface, const NF_SURFACE* pzNbf, int32_t iMode) {
  using namespace ax_UpdateSurfGeometry_cpp;
  constexpr const char* kName = "ax_UpdateSurfGeometry2";
  if (const int rc = ax_UpdateSurfGeometryWithOrgUv(pzSurface, pzNbf); rc != 0)
    return st_Fail(kName, rc, "ax_UpdateSurfGeometryWithOrgUv", kSrc, __LINE__);
  _AX_TSUR* pzTSur = nullptr;
  if (const int rc = ax_GetSurfTSur(pzSurface, &pzTSur); rc != 0)
    return st_Fail(kName, rc, "ax_GetSurfTSur", kSrc, __LINE__);
  if (pzTSur == nullptr || (iMode != 1 && iMode != 2)) return 0;
  if (const int rc = ax_RemoveTSurUvGeometry(pzTSur); rc != 0)
    return st_Fail(kName, rc, "ax_RemoveTSurUvGeometry", kSrc, __LINE__);
  if (iMode == 2) {
    if (const int rc = st_ResetBoundaryFlags(pzTSur); rc != 0)
      return st_Fail(kName, rc, "ax_SetUvcBndFlag", kSrc, __LINE__);
  }
  return 0;
}

int ax_UpdateSurfGeometry(_AX_SURFACE* pzSurface, const NF_SURFACE* pzNbf) {
  return ax_UpdateSurfGeometry2(pzSurface, pzNbf, 2);
}
