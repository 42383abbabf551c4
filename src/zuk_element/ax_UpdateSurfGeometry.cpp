// Geometry installation in a surface element with the upkeep of the
// parameter curves on its trimmed surface.
#include "zuk_element/ax_UpdateSurfGeometry.h"

#include "zuk_access/ax_GetSurfaceData.h"
#include "zuk_access/ax_SetUVCrvData.h"
#include "zuk_access/ax_UpdateSurfGeometryWithOrgUv.h"
#include "zuk_element/ax_RemoveTSurUvGeometry.h"
#include "zuk_list/ax_ElementNeighbour.h"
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

// Calls fStep on every member of pOwner's list, a ring that ends where it began;
// the first failure ends the walk.
template <typename Step>
int st_ForEachInRing(void* pOwner, int iListType, Step fStep) {
  void* pFirst = nullptr;
  if (const int rc = ax_GetFirstElement(pOwner, iListType, &pFirst); rc != 0) return rc;
  for (void* pMember = pFirst; pMember != nullptr;) {
    if (const int rc = fStep(pMember); rc != 0) return rc;
    if (const int rc = ax_GetNextElement(pMember, iListType, &pMember); rc != 0) return rc;
    if (pMember == pFirst) break;
  }
  return 0;
}

// Every parameter curve of every face on the trimmed surface; first failure ends it.
int st_ResetBoundaryFlags(_AX_TSUR* pzTSur) {
  return st_ForEachInRing(pzTSur, kTSurFaceList, [](void* pFace) {
    return st_ForEachInRing(pFace, kFaceLoopList, [](void* pLoop) {
      return st_ForEachInRing(pLoop, kLoopUvcList, [](void* pUvc) {
        return ax_SetUvcBndFlag(static_cast<_AX_UVCRV*>(pUvc), kNoBoundary);
      });
    });
  });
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
