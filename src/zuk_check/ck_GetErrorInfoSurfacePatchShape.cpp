// Reading back the patch-structure check-error attributes of trimmed surfaces.
#include "zuk_check/ck_GetErrorInfoSurfacePatchShape.h"

#include <cstddef>

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetTSurData.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_SetErrorSurfacePatchShape.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_geometry/gm_GetNbfKnots.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoSurfacePatchShape_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoSurfacePatchShape";

/// The one trimmed surface of the attribute; 1 for a null output.
int st_GetTSur(const char* acName, _AX_ATTRIBUTE* pzAttr, int iCategory, _AX_TSUR** ppzTSur) {
  void* pTSur = nullptr;
  if (const int iCode = ck_GetErrorOneElement(acName, kSrc, pzAttr, iCategory, AX_TSUR_TYPE,
                                              ppzTSur == nullptr ? nullptr : &pTSur);
      iCode != 0)
    return iCode;
  *ppzTSur = static_cast<_AX_TSUR*>(pTSur);
  return 0;
}
}  // namespace ck_GetErrorInfoSurfacePatchShape_cpp

int ck_GetErrorInfoSurfaceMaxNumPatch(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* pnU, int* pnV, int* pnTotal) {
  using namespace ck_GetErrorInfoSurfacePatchShape_cpp;
  constexpr const char* kName = "ck_GetErrorInfoSurfaceMaxNumPatch";
  try {
    if (ppzTSur == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    double adTol[3] = {0.0, 0.0, 0.0};
    if (const int iStatus = ax_GetTol(adTol); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetTol", kSrc, __LINE__);
      return 2;
    }
    if (const int iCode = st_GetTSur(kName, pzAttr, kCkSurfaceMaxNumPatch, ppzTSur); iCode != 0) return iCode;
    if (pnU == nullptr && pnV == nullptr && pnTotal == nullptr) return 0;
    NF_SURFACE* pzSurf = nullptr;
    if (const int iStatus = ax_GetTSurGeometryPtr(*ppzTSur, &pzSurf); iStatus != 0 || pzSurf == nullptr) {
      ax_ReportError(kName, iStatus, "ax_GetTSurGeometryPtr", kSrc, __LINE__);
      return 31;
    }
    int32_t anKnot[2] = {0, 0};
    for (int iDir = 0; iDir < 2; ++iDir) {
      if (const int iStatus = gm_GetNbfKnots(adTol[1], pzSurf, iDir, &anKnot[iDir], nullptr); iStatus != 0) {
        ax_ReportError(kName, iStatus, "gm_GetNbfKnots", kSrc, __LINE__);
        return 32 + iDir;
      }
    }
    const int nU = anKnot[0] - 1;
    const int nV = anKnot[1] - 1;
    if (pnU != nullptr) *pnU = nU;
    if (pnV != nullptr) *pnV = nV;
    if (pnTotal != nullptr) *pnTotal = nU * nV;
    return 0;
  }
  KXU_CATCH_STATUS(kName, ck_GetErrorInfoSurfacePatchShape_cpp::kSrc)
}

int ck_GetErrorInfoSurfaceBadAspectPatch(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* pnPatch, int** paiUKnot,
                                         int** paiVKnot, int** paiDirection, double** padRatio) {
  using namespace ck_GetErrorInfoSurfacePatchShape_cpp;
  constexpr const char* kName = "ck_GetErrorInfoSurfaceBadAspectPatch";
  try {
    if (const int iCode = st_GetTSur(kName, pzAttr, kCkSurfaceBadAspectPatch, ppzTSur); iCode != 0) return iCode;
    int nItem = 0;
    if (const int iCode = ck_GetErrorItemCount(kName, kSrc, pzAttr, 31, &nItem); iCode != 0) return iCode;
    if (nItem < 1) {
      ax_ReportError(kName, 32, "Illegal Data Length", kSrc, __LINE__);
      return 32;
    }
    if (pnPatch != nullptr) *pnPatch = nItem;
    int** const apaiOut[3] = {paiUKnot, paiVKnot, paiDirection};
    if (apaiOut[0] == nullptr && apaiOut[1] == nullptr && apaiOut[2] == nullptr && padRatio == nullptr) return 0;
    const auto nSize = static_cast<std::size_t>(nItem);
    KutAutoPtr<int> azInt[3];
    KutAutoPtr<double> zRatio;
    for (int k = 0; k < 3; ++k) {
      if (apaiOut[k] != nullptr && ax_calloc(nSize, sizeof(int), &azInt[k].Ref()) != 0) {
        ax_ReportError(kName, 41 + k, "ax_calloc", kSrc, __LINE__);
        return 41 + k;
      }
    }
    if (padRatio != nullptr && ax_calloc(nSize, sizeof(double), &zRatio.Ref()) != 0) {
      ax_ReportError(kName, 44, "ax_calloc", kSrc, __LINE__);
      return 44;
    }
    for (int i = 0; i < nItem; ++i) {
      char acItem[kCkItemSize + 1] = {};
      if (const int iCode = ck_ReadErrorItem(kName, kSrc, pzAttr, i, 51, acItem); iCode != 0) return iCode;
      CkItemScanner zScan(acItem);
      int aiField[3] = {0, 0, 0};
      double dRatio = 0.0;
      if (!zScan.Int(&aiField[0]) || !zScan.Int(&aiField[1]) || !zScan.Int(&aiField[2]) || !zScan.Real(&dRatio)) {
        ax_ReportError(kName, 51, "ax_sscanf", kSrc, __LINE__);
        return 51;
      }
      for (int k = 0; k < 3; ++k)
        if (azInt[k].Get() != nullptr) azInt[k].Get()[i] = aiField[k];
      if (zRatio.Get() != nullptr) zRatio.Get()[i] = dRatio;
    }
    for (int k = 0; k < 3; ++k)
      if (apaiOut[k] != nullptr) *apaiOut[k] = azInt[k].Release();
    if (padRatio != nullptr) *padRatio = zRatio.Release();
    return 0;
  }
  KXU_CATCH_STATUS(kName, ck_GetErrorInfoSurfacePatchShape_cpp::kSrc)
}

int ck_GetErrorInfoSurfaceBadAspect(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* piDirection, double* pdRatio) {
  using namespace ck_GetErrorInfoSurfacePatchShape_cpp;
  constexpr const char* kName = "ck_GetErrorInfoSurfaceBadAspect";
  try {
    if (const int iCode = st_GetTSur(kName, pzAttr, kCkSurfaceBadAspect, ppzTSur); iCode != 0) return iCode;
    if (piDirection == nullptr && pdRatio == nullptr) return 0;
    if (const int iCode = ck_CheckErrorItemCount(kName, kSrc, pzAttr, 1); iCode != 0) return iCode;
    char acItem[kCkItemSize + 1] = {};
    if (const int iCode = ck_ReadErrorItem(kName, kSrc, pzAttr, 0, 33, acItem); iCode != 0) return iCode;
    CkItemScanner zScan(acItem);
    int iDirection = 0;
    double dRatio = 0.0;
    if (!zScan.Int(&iDirection) || !zScan.Real(&dRatio)) {
      ax_ReportError(kName, 33, "ax_sscanf", kSrc, __LINE__);
      return 33;
    }
    if (piDirection != nullptr) *piDirection = iDirection;
    if (pdRatio != nullptr) *pdRatio = dRatio;
    return 0;
  }
  KXU_CATCH_STATUS(kName, ck_GetErrorInfoSurfacePatchShape_cpp::kSrc)
}
