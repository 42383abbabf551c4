#include "zuk_topology/ax_IsSliverEdgeLoop.h"

#include "geometry_core/ac_SurfaceAccessor.h"
#include "zuk_access/ax_GetFaceData.h"
#include "zuk_access/ax_GetTSurData.h"
#include "zuk_access/ax_ListNavigation.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_IsSliverEdgeLoop_cpp {
constexpr const char* kSrc = "src/zuk_topology/ax_IsSliverEdgeLoop";
constexpr int32_t kSphere = 4;
constexpr int32_t kTorus = 5;
constexpr int32_t kWholeSurfaceFace = 3;

int Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}
}  // namespace ax_IsSliverEdgeLoop_cpp

int ax_CheckNoEdgeFace(_AX_FACE* pzFace, int32_t* pbComplete) {
  using namespace ax_IsSliverEdgeLoop_cpp;
  constexpr const char* kName = "ax_CheckNoEdgeFace";
  if (pzFace == nullptr || pbComplete == nullptr) return Fail(kName, 1, "NULL pointer", __LINE__);
  *pbComplete = 0;
  _AX_TSUR* pzTSur = nullptr;
  if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr) return Fail(kName, 11, "ax_GetFaceTSur", __LINE__);
  NF_SURFACE* pzSurface = nullptr;
  if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
    return Fail(kName, 12, "ax_GetTSurGeometryPtr", __LINE__);
  int32_t iType = 0;
  if (ac_GetNbfType(pzSurface, &iType) != 0) return Fail(kName, 13, "ac_GetNbfType", __LINE__);
  if (iType != kSphere && iType != kTorus) return 0;
  int32_t iOpnCls0 = 0;
  int32_t iOpnCls1 = 0;
  if (ac_GetNbfOpnCls(pzSurface, 0, &iOpnCls0) != 0) return Fail(kName, 21, "ac_GetNbfOpnCls", __LINE__);
  if (ac_GetNbfOpnCls(pzSurface, 1, &iOpnCls1) != 0) return Fail(kName, 22, "ac_GetNbfOpnCls", __LINE__);
  const auto fnClosed = [](int32_t f) { return f == 1 || f == 2; };
  if (!fnClosed(iOpnCls0) && !fnClosed(iOpnCls1)) return 0;
  int32_t iCreate = 0;
  if (ax_GetFaceCreateStatus(pzFace, &iCreate) != 0) return Fail(kName, 23, "ax_GetFaceCreateStatus", __LINE__);
  if (iCreate == kWholeSurfaceFace) *pbComplete = 1;
  return 0;
}
