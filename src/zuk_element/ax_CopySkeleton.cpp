// Skeleton copies of single B-rep elements.
#include "zuk_element/ax_CopySkeleton.h"

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_GetDisplayData.h"
#include "zuk_access/ax_GetFaceTopology.h"
#include "zuk_element/ax_AddFace.h"
#include "zuk_element/ax_CopyElementProperties.h"
#include "zuk_element/ax_CopyNonAssemblyAttribute.h"
#include "zuk_element/ax_CreateSurface.h"
#include "zuk_element/ax_GetElementBody.h"
#include "zuk_element/ax_SearchElementById.h"
#include "zuk_list/ax_ConvertYrf2ColorIdToMaterialColor.h"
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

int ax_CopyFaceSkeleton(_AX_FACE* pzFaceOrg, _AX_TSUR* pzTSur, _AX_FACE** ppzFaceNew) {
  using namespace ax_CopySkeleton_cpp;
  constexpr const char* kName = "ax_CopyFaceSkeleton";
  if (pzFaceOrg == nullptr) return st_Fail(kName, 1, "pzFaceOrg == NULL", __LINE__);
  int iMaxId = 0;
  if (ax_mxfcid2(&iMaxId) != 0) return st_Fail(kName, 2, "ax_mxfcid2", __LINE__);
  int32_t iLayer = 0, iDisplay = 0, iPick = 0, iFont = 0;
  if (ax_GetFaceLayer(pzFaceOrg, &iLayer) != 0 || ax_GetFaceDispAttr(pzFaceOrg, 1, &iDisplay) != 0 ||
      ax_GetFaceDispAttr(pzFaceOrg, 2, &iPick) != 0 || ax_GetFaceDispAttr(pzFaceOrg, 3, &iFont) != 0)
    return st_Fail(kName, 11, "ax_GetFaceDispAttr", __LINE__);
  kfc::KxmMaterialColorDefinition zColor{};
  int32_t bColorSet = 0;
  if (ax_GetFaceMaterialColor(pzFaceOrg, &zColor, &bColorSet) != 0)
    return st_Fail(kName, 12, "ax_GetFaceMaterialColor", __LINE__);
  if (bColorSet == 0 && ax_GetDefaultMaterialColor(&zColor) != 0)
    return st_Fail(kName, 13, "ax_GetDefaultMaterialColor", __LINE__);
  _AX_FACE* pzFaceNew = nullptr;
  const int iAdd = ax_addfac3(nullptr, pzTSur, iMaxId + 1, 0, iLayer, iDisplay, iPick, iFont, &zColor, &pzFaceNew);
  if (ppzFaceNew != nullptr && pzFaceNew != nullptr) *ppzFaceNew = pzFaceNew;
  if (iAdd != 0) return st_Fail(kName, 14, "ax_addfac3", __LINE__);
  if (ax_CopyElementProperties(pzFaceOrg, pzFaceNew) != 0) return st_Fail(kName, 15, "ax_CopyElementProperties", __LINE__);
  return 0;
}

int ax_CopyFaceSkeletonInBody(_AX_FACE* pzFaceOrg, _AX_TSUR* pzTSur, int32_t bCopyAttribute, _AX_FACE** ppzFaceNew) {
  using namespace ax_CopySkeleton_cpp;
  constexpr const char* kName = "ax_CopyFaceSkeletonInBody";
  void* pCurrent = nullptr;
  if (const int rc = ax_GetCurrentBody(&pCurrent); rc != 0) return st_Fail(kName, rc, "ax_GetCurrentBody", __LINE__);
  _AX_BODY* pzFaceBody = nullptr;
  if (const int rc = ax_GetElementBody(pzFaceOrg, &pzFaceBody); rc != 0)
    return st_Fail(kName, rc, "ax_GetElementBody", __LINE__);
  if (pCurrent != static_cast<void*>(pzFaceBody))
    return st_Fail(kName, 3, "pzFaceOrg isn't in the current body.", __LINE__);
  _AX_FACE* pzFaceNew = nullptr;
  if (const int rc = ax_CopyFaceSkeleton(pzFaceOrg, pzTSur, &pzFaceNew); rc != 0) {
    if (ppzFaceNew != nullptr && pzFaceNew != nullptr) *ppzFaceNew = pzFaceNew;
    return st_Fail(kName, rc, "ax_CopyFaceSkeleton", __LINE__);
  }
  if (ppzFaceNew != nullptr) *ppzFaceNew = pzFaceNew;
  if (bCopyAttribute != 0) {
    if (const int rc = ax_CopyNonAssemblyAttribute(pzFaceOrg, pzFaceNew); rc != 0) {
      ax_ReportError(kName, 5, "ax_CopyNonAssemblyAttribute", kSrc, __LINE__);
      return rc;
    }
  }
  return 0;
}
