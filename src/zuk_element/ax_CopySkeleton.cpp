// Skeleton copies of single B-rep elements.
#include "zuk_element/ax_CopySkeleton.h"

#include "zuk_access/ax_GetFaceTopology.h"
#include "zuk_element/ax_CreateSurface.h"
#include "zuk_element/ax_SearchElementById.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_CopySkeleton_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_CopySkeleton";
// Display values a surface element gets until its source's can be read.
constexpr int32_t kNoLayer = 0;
constexpr int32_t kShown = 1;
constexpr int32_t kPickable = 1;
constexpr int32_t kSolidLine = 0;

int st_Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}
}  // namespace ax_CopySkeleton_cpp

int ax_CopyTSurAndSurfaceSkeleton(_AX_TSUR* pzTSurOrg, const NF_SURFACE* pzNbfNew, _AX_TSUR** ppzTSurNew) {
  using namespace ax_CopySkeleton_cpp;
  constexpr const char* kName = "ax_CopyTSurAndSurfaceSkeleton";
  if (pzTSurOrg == nullptr) return st_Fail(kName, 1, "pzTSurOrg == NULL", __LINE__);
  if (pzNbfNew == nullptr) return st_Fail(kName, 2, "pzNbfNew == NULL", __LINE__);
  _AX_SURFACE* pzSurfOrg = nullptr;
  if (ax_GetTSurSurface(pzTSurOrg, &pzSurfOrg) != 0) return st_Fail(kName, 4, "ax_GetTSurSurface", __LINE__);
  if (pzSurfOrg == nullptr) return st_Fail(kName, 5, "pzSurfOrg == NULL", __LINE__);
  _AX_SURFACE* pzSurfNew = nullptr;
  if (ax_CreateSurface2(kNoLayer, kShown, kPickable, nullptr, kSolidLine, pzNbfNew, &pzSurfNew) != 0)
    return st_Fail(kName, 21, "ax_CreateSurface2", __LINE__);
  int iMaxId = 0;
  if (ax_mxtsid2(&iMaxId) != 0) return st_Fail(kName, 31, "ax_mxtsid2", __LINE__);
  _AX_TSUR* pzTSurNew = nullptr;
  if (ax_cretsr(iMaxId + 1, pzSurfNew, &pzTSurNew) != 0) return st_Fail(kName, 32, "ax_cretsr", __LINE__);
  if (ppzTSurNew != nullptr) *ppzTSurNew = pzTSurNew;
  return 0;
}
