// Steps shared by the Uv3dShortSeg and Uv3dCusp categories.
#include "zuk_check/ck_Uv3dFindingBlocks.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/ac_SurfaceAccessor.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_GetTSurData.h"
#include "zuk_access/ax_GetUVCrvData.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_check/ch_CheckOptionFlags.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_GetIdentification.h"
#include "zuk_element/ax_GetElmRelatedAttribute.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"

namespace ck_Uv3dFindingBlocks_cpp {
// Registered once at start-up by the analytic conversion, read by the writers.
std::atomic<CkAnalyticTypeFunc> g_pfAnalyticType{nullptr};

/// The findings of one curve as read back.
struct Block {
  int nFinding = 0;
  std::vector<int> vecIndex;
  std::vector<double> vecFirst;
  std::vector<double> vecSecond;
  double adPoint[3] = {0.0, 0.0, 0.0};
};

// The record of type iCategory on the curve: null for none. Codes iCodeGet, iCodeGet + 1.
int st_RecordOf(const char* acName, const char* acSrc, int iCategory, void* pzUvc, int iCodeGet,
                _AX_ATTRIBUTE** ppzAttr) {
  int nAttr = 0;
  KutAutoPtr<_AX_ATTRIBUTE*> zAttrs;
  if (const int iStatus = ax_GetElmRelatedAttribute(pzUvc, iCategory, &nAttr, &zAttrs.Ref()); iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_GetElmRelatedAttribute", acSrc, __LINE__);
    return iCodeGet;
  }
  if (nAttr >= 2) {
    ax_ReportError(acName, iCodeGet + 1, "Attribute is duplicated", acSrc, __LINE__);
    return iCodeGet + 1;
  }
  *ppzAttr = nAttr == 1 ? zAttrs.Get()[0] : nullptr;
  return 0;
}

// Reads the blocks of all related curves; codes of ck_GetErrorUv3dFindings.
int st_ReadBlocks(const char* acName, const char* acSrc, int iCategory, _AX_ATTRIBUTE* pzAttr, int nCurve, int nItem,
                  std::vector<Block>* pvecBlock) {
  const bool bShort = iCategory == kCkUv3dShortSeg;
  const int iCodeLeft = bShort ? 27 : 31;
  auto fFailed = [&](int iCode) {
    ax_ReportError(acName, iCode, "internal error (failed to read info)", acSrc, __LINE__);
    return iCode;
  };
  int i = 0;
  for (int c = 0; c < nCurve; ++c) {
    Block zBlock;
    if (i >= nItem) return fFailed(20);
    char acItem[kCkItemSize + 1] = {};
    if (const int iStatus = ck_ReadErrorItem(acName, acSrc, pzAttr, i, 21, acItem); iStatus != 0) return iStatus;
    CkItemScanner zPoint(acItem);
    const bool bOlder = nCurve == 1 && zPoint.Real(&zBlock.adPoint[0]) && zPoint.Real(&zBlock.adPoint[1]) &&
                        zPoint.Real(&zBlock.adPoint[2]);
    if (bOlder) {
      // The older layout: the point, then exactly one finding, no count.
      zBlock.nFinding = 1;
      ++i;
    } else {
      CkItemScanner zCount(acItem);
      if (!zCount.Int(&zBlock.nFinding)) return ck_ReportScanFailure(acName, acSrc, 21);
      ++i;
      if (i >= nItem) return fFailed(22);
      if (const int iStatus = ck_ScanErrorItem(acName, acSrc, pzAttr, i, 23, &zBlock.adPoint[0], &zBlock.adPoint[1],
                                               &zBlock.adPoint[2]);
          iStatus != 0)
        return iStatus;
      ++i;
    }
    if (zBlock.nFinding < 0) {
      ax_ReportCalleeError(acName, 0, bShort ? "invalid num of short segments" : "invalid num of cusps", acSrc,
                           __LINE__);
      return 24;
    }
    // The count comes from the file: it sizes nothing beyond the items there are.
    if (zBlock.nFinding > nItem - i) return fFailed(iCodeLeft);
    for (int k = 0; k < zBlock.nFinding; ++k, ++i) {
      int iIndex = 0;
      double dFirst = 0.0;
      double dSecond = 0.0;
      const int iStatus = bShort ? ck_ScanErrorItem(acName, acSrc, pzAttr, i, 28, &iIndex, &dSecond)
                                 : ck_ScanErrorItem(acName, acSrc, pzAttr, i, 32, &dFirst, &dSecond);
      if (iStatus != 0) return iStatus;
      zBlock.vecIndex.push_back(iIndex);
      zBlock.vecFirst.push_back(dFirst);
      zBlock.vecSecond.push_back(dSecond);
    }
    pvecBlock->push_back(std::move(zBlock));
  }
  return 0;
}

// An array of per-curve arrays for the caller; on failure nothing stays allocated.
template <class T>
int st_HandOutArrays(const char* acName, const char* acSrc, const std::vector<std::vector<T>>& vecArrays, int iCode,
                     T*** paaOut) {
  const int nArray = static_cast<int>(vecArrays.size());
  T** aaBlock = nullptr;
  if (nArray > 0 && (ax_calloc(vecArrays.size(), sizeof(T*), &aaBlock) != 0 || aaBlock == nullptr)) {
    ck_ReportAllocationFailure(acName, acSrc, iCode);
    return iCode;
  }
  for (int k = 0; k < nArray; ++k)
    if (ck_HandOutArray(acName, acSrc, vecArrays[k], iCode, &aaBlock[k]) != 0) {
      ax_FreePointerArray(nArray, &aaBlock);
      return iCode;
    }
  *paaOut = aaBlock;
  return 0;
}
}  // namespace ck_Uv3dFindingBlocks_cpp

void ck_SetAnalyticTypeEntry(CkAnalyticTypeFunc pfFunc) {
  ck_Uv3dFindingBlocks_cpp::g_pfAnalyticType.store(pfFunc, std::memory_order_release);
}

int ck_SetErrorUv3dFindings(const char* acName, const char* acSrc, int iCategory, _AX_UVCRV* pzUvc,
                            const CkUv3dFindings& zFindings, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_Uv3dFindingBlocks_cpp;
  const bool bShort = iCategory == kCkUv3dShortSeg;
  // A block without findings would leave nothing for the log line to quote.
  if (pzUvc == nullptr || zFindings.nFinding <= 0 || zFindings.adSecond == nullptr || zFindings.adPoint == nullptr ||
      (bShort ? zFindings.aiIndex == nullptr : zFindings.adFirst == nullptr)) {
    ax_ReportError(acName, 1, "null pointer", acSrc, __LINE__);
    return 1;
  }
  _AX_BODY* pzBody = nullptr;
  if (const int iStatus = ck_GetErrorElementBody(acName, acSrc, pzUvc, 2, &pzBody); iStatus != 0) return iStatus;
  _AX_ATTRIBUTE* pzOwn = nullptr;
  if (const int iStatus = st_RecordOf(acName, acSrc, iCategory, pzUvc, 3, &pzOwn); iStatus != 0) return iStatus;
  if (pzOwn != nullptr) {
    ax_ReportCalleeError(acName, 0, "Attribute is already attached", acSrc, __LINE__);
    return 0;
  }
  _AX_EDGE* pzEdge = nullptr;
  if (const int iStatus = ax_GetUvcEdge(pzUvc, &pzEdge); iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_GetUvcEdge", acSrc, __LINE__);
    return 5;
  }
  int nUvc = 0;
  KutAutoPtr<_AX_UVCRV*> zUvcs;
  if (const int iStatus = ax_GetEdgeAllUvc(pzEdge, &nUvc, &zUvcs.Ref()); iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_GetEdgeAllUvc", acSrc, __LINE__);
    return 6;
  }
  _AX_ATTRIBUTE* pzEdgeRecord = nullptr;
  for (int i = 0; i < nUvc; ++i) {
    if (zUvcs.Get()[i] == pzUvc) continue;
    _AX_ATTRIBUTE* pzOther = nullptr;
    if (const int iStatus = st_RecordOf(acName, acSrc, iCategory, zUvcs.Get()[i], 10, &pzOther); iStatus != 0)
      return iStatus;
    if (pzOther == nullptr || pzOther == pzEdgeRecord) continue;
    if (pzEdgeRecord != nullptr) {
      ax_ReportError(acName, 21, "invalid : 2 attributes are linked to the same edge", acSrc, __LINE__);
      return 21;
    }
    pzEdgeRecord = pzOther;
  }
  CkNewErrorAttribute zNew;
  _AX_ATTRIBUTE* pzRecord = pzEdgeRecord;
  if (pzRecord != nullptr) {
    int nCurve = 0;
    KutAutoPtr<_AX_UVCRV*> zCurves;
    if (const int iStatus = ck_GetErrorUv3dFindings(
            acName, acSrc, iCategory, pzRecord, {&nCurve, &zCurves.Ref(), nullptr, nullptr, nullptr, nullptr, nullptr});
        iStatus != 0)
      return 22;
    if (std::find(zCurves.Get(), zCurves.Get() + nCurve, pzUvc) != zCurves.Get() + nCurve) {
      ax_ReportCalleeError(acName, 0, "internal error", acSrc, __LINE__);
      return 23;
    }
  } else {
    if (const int iStatus = ck_CreateErrorAttributeInBody(acName, acSrc, pzBody, iCategory, 24, zNew.Ref());
        iStatus != 0)
      return iStatus;
    pzRecord = zNew.Get();
  }
  if (const int iStatus = ck_AttachErrorElement(acName, acSrc, pzRecord, pzUvc, 31); iStatus != 0) return iStatus;
  CkErrorItems zItems;
  zItems.AddLongs({zFindings.nFinding});
  zItems.AddReals({zFindings.adPoint[0], zFindings.adPoint[1], zFindings.adPoint[2]});
  for (int k = 0; k < zFindings.nFinding; ++k) {
    if (bShort)
      zItems.AddLongReals(zFindings.aiIndex[k], {zFindings.adSecond[k]});
    else
      zItems.AddReals({zFindings.adFirst[k], zFindings.adSecond[k]});
  }
  if (const int iStatus = ck_AddErrorItems(acName, acSrc, pzRecord, zItems, 6); iStatus != 0) return iStatus;
  zNew.Keep(nullptr);
  if (ppzAttr != nullptr) *ppzAttr = pzRecord;
  return 0;
}

int ck_GetErrorUv3dFindings(const char* acName, const char* acSrc, int iCategory, _AX_ATTRIBUTE* pzAttr,
                            const CkUv3dFindingOutputs& zOut) {
  using namespace ck_Uv3dFindingBlocks_cpp;
  if (pzAttr == nullptr) {
    ax_ReportError(acName, 1, "null pointer", acSrc, __LINE__);
    return 1;
  }
  int iType = 0;
  if (const int iStatus = ax_GetAttrType(pzAttr, &iType); iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_GetAttrType", acSrc, __LINE__);
    return 2;
  }
  if (iType != iCategory) {
    ax_ReportError(acName, 3, "attribute type not match", acSrc, __LINE__);
    return 3;
  }
  std::vector<void*> vecElement;
  if (const int iStatus = ck_GetErrorElementsWithCodes(acName, acSrc, pzAttr, iCategory, -1, {2, 3, 4}, &vecElement);
      iStatus != 0)
    return iStatus;
  std::vector<_AX_UVCRV*> vecCurve;
  for (void* pElement : vecElement) {
    if (const int iStatus = ck_CheckErrorElementType(acName, acSrc, pElement, AX_UVCRV_TYPE, 5, 6); iStatus != 0)
      return iStatus;
    vecCurve.push_back(static_cast<_AX_UVCRV*>(pElement));
  }
  int nItem = 0;
  if (const int iStatus = ck_GetErrorItemCount(acName, acSrc, pzAttr, 7, &nItem); iStatus != 0) return iStatus;
  const int nCurve = static_cast<int>(vecCurve.size());
  std::vector<Block> vecBlock;
  const bool bValues = zOut.panFinding != nullptr || zOut.paaiIndex != nullptr || zOut.paadFirst != nullptr ||
                       zOut.paadSecond != nullptr || zOut.padPoint != nullptr;
  if (bValues)
    if (const int iStatus = st_ReadBlocks(acName, acSrc, iCategory, pzAttr, nCurve, nItem, &vecBlock); iStatus != 0)
      return iStatus;
  std::vector<int> vecCount;
  std::vector<double> vecPoint;
  std::vector<std::vector<int>> vecIndex;
  std::vector<std::vector<double>> vecFirst;
  std::vector<std::vector<double>> vecSecond;
  for (const Block& z : vecBlock) {
    vecCount.push_back(z.nFinding);
    vecPoint.insert(vecPoint.end(), z.adPoint, z.adPoint + 3);
    vecIndex.push_back(z.vecIndex);
    vecFirst.push_back(z.vecFirst);
    vecSecond.push_back(z.vecSecond);
  }
  // Everything asked for is made first, then handed over together.
  KutAutoPtr<_AX_UVCRV*> zCurves;
  KutAutoPtr<int> zCounts;
  KutAutoPtr<double> zPoints;
  int** aaiIndex = nullptr;
  double** aadFirst = nullptr;
  double** aadSecond = nullptr;
  auto fRelease = [&]() {
    ax_FreePointerArray(nCurve, &aaiIndex);
    ax_FreePointerArray(nCurve, &aadFirst);
    ax_FreePointerArray(nCurve, &aadSecond);
  };
  int iStatus = 0;
  if (zOut.papCurve != nullptr) iStatus = ck_HandOutArray(acName, acSrc, vecCurve, 10, &zCurves.Ref());
  if (iStatus == 0 && zOut.panFinding != nullptr)
    iStatus = ck_HandOutArray(acName, acSrc, vecCount, 10, &zCounts.Ref());
  if (iStatus == 0 && zOut.paaiIndex != nullptr) iStatus = st_HandOutArrays(acName, acSrc, vecIndex, 11, &aaiIndex);
  if (iStatus == 0 && zOut.paadFirst != nullptr) iStatus = st_HandOutArrays(acName, acSrc, vecFirst, 11, &aadFirst);
  if (iStatus == 0 && zOut.paadSecond != nullptr) iStatus = st_HandOutArrays(acName, acSrc, vecSecond, 12, &aadSecond);
  if (iStatus == 0 && zOut.padPoint != nullptr) iStatus = ck_HandOutArray(acName, acSrc, vecPoint, 13, &zPoints.Ref());
  if (iStatus != 0) {
    fRelease();
    return iStatus;
  }
  if (zOut.pnCurve != nullptr) *zOut.pnCurve = nCurve;
  if (zOut.papCurve != nullptr) *zOut.papCurve = zCurves.Release();
  if (zOut.panFinding != nullptr) *zOut.panFinding = zCounts.Release();
  if (zOut.paaiIndex != nullptr) *zOut.paaiIndex = aaiIndex;
  if (zOut.paadFirst != nullptr) *zOut.paadFirst = aadFirst;
  if (zOut.paadSecond != nullptr) *zOut.paadSecond = aadSecond;
  if (zOut.padPoint != nullptr) *zOut.padPoint = zPoints.Release();
  return 0;
}

namespace ck_Uv3dFindingBlocks_cpp {
/// The getter's arrays, released on every exit.
struct Read {
  int nCurve = 0;
  KutAutoPtr<_AX_UVCRV*> zCurves;
  KutAutoPtr<int> zCounts;
  int** aaiIndex = nullptr;
  double** aadFirst = nullptr;
  double** aadSecond = nullptr;
  KutAutoPtr<double> zPoints;
  ~Read() {
    ax_FreePointerArray(nCurve, &aaiIndex);
    ax_FreePointerArray(nCurve, &aadFirst);
    ax_FreePointerArray(nCurve, &aadSecond);
  }
};

// The analytic types of mode 1: the record's own type of the curve's surface and
// the one recognised from it; -1 where they cannot be had (statuses not tested).
void st_AnalyticTypes(_AX_UVCRV* pzUvc, long* plType, long* plRecognised) {
  *plType = *plRecognised = -1;
  _AX_TSUR* pzTSur = nullptr;
  NF_SURFACE* pzSurf = nullptr;
  int32_t iType = -1;
  if (ax_GetUvcTSur(pzUvc, &pzTSur) != 0 || ax_GetTSurGeometryPtr(pzTSur, &pzSurf) != 0 || pzSurf == nullptr ||
      ac_GetNbfType(pzSurf, &iType) != 0)
    return;
  *plType = *plRecognised = iType;
  double adTol[3] = {0.0, 0.0, 0.0};
  int iRecognised = iType;
  const CkAnalyticTypeFunc pfRecognise = g_pfAnalyticType.load(std::memory_order_acquire);
  if (pfRecognise != nullptr && ax_GetTol(adTol) == 0 && pfRecognise(pzSurf, adTol[2], iType, &iRecognised) == 0)
    *plRecognised = iRecognised;
}

// The mode-1 line of a short-segment block: the knots of each short segment on the 2D curve.
void st_WriteShortSegDetail(std::FILE* pzFile, _AX_UVCRV* pzUvc, long lEdgeId, long lFaceId, void* pEdge, void* pFace,
                            int nFinding, const int* aiIndex, const double* adLength) {
  char acEdge[kCkIdentificationSize] = {};
  char acFace[kCkIdentificationSize] = {};
  ck_GetIdentificationText(pEdge, acEdge);
  ck_GetIdentificationText(pFace, acFace);
  long lType = -1;
  long lRecognised = -1;
  st_AnalyticTypes(pzUvc, &lType, &lRecognised);
  kfx_fprintf(pzFile, ",,%ld,%ld,%s,%s,%ld,%ld,%ld,", lEdgeId, lFaceId, acEdge, acFace, lType, lRecognised,
              static_cast<long>(nFinding));
  int32_t eStatus = 0;
  NW_CURVE* pzUvc2d = nullptr;
  ax_GetUvc2DCurveGeometryPtr(pzUvc, &eStatus, &pzUvc2d);
  for (int k = 0; k < nFinding; ++k) {
    double adKnot[2] = {0.0, 0.0};
    if (pzUvc2d != nullptr && aiIndex[k] >= 0 && aiIndex[k] < INT32_MAX) {
      ac_GetNbcKnot(pzUvc2d, aiIndex[k], &adKnot[0]);
      ac_GetNbcKnot(pzUvc2d, aiIndex[k] + 1, &adKnot[1]);
    }
    kfx_fprintf(pzFile, "(%lf)-(%lf),%lf,", adKnot[0], adKnot[1], adLength[k]);
  }
  kfx_fprintf(pzFile, "\n");
}
}  // namespace ck_Uv3dFindingBlocks_cpp

int ck_WriteLogUv3dFindings(const char* acName, const char* acSrc, int iCategory, _AX_ATTRIBUTE* pzAttr,
                            std::FILE* pzFile) {
  using namespace ck_Uv3dFindingBlocks_cpp;
  if (pzAttr == nullptr || pzFile == nullptr) {
    ax_ReportError(acName, 1, "NULL pointer", acSrc, __LINE__);
    return 1;
  }
  const bool bShort = iCategory == kCkUv3dShortSeg;
  Read z;
  if (const int iStatus = ck_GetErrorUv3dFindings(
          acName, acSrc, iCategory, pzAttr,
          {&z.nCurve, &z.zCurves.Ref(), &z.zCounts.Ref(), &z.aaiIndex, &z.aadFirst, &z.aadSecond, &z.zPoints.Ref()});
      iStatus != 0) {
    ax_ReportError(acName, iStatus, bShort ? "ck_GetErrorInfoUv3dShortSeg" : "ck_GetErrorInfoUv3dCusp", acSrc,
                   __LINE__);
    return 11;
  }
  const int iMode = ch_GetFlagWriteIdentification();
  for (int c = 0; c < z.nCurve; ++c) {
    _AX_UVCRV* const pzUvc = z.zCurves.Get()[c];
    const int nFinding = z.zCounts.Get()[c];
    // A block without findings has no first finding to quote: no line.
    if (nFinding <= 0) continue;
    const double dFirstValue = z.aadSecond[c][0];
    if (iMode == 2) {
      char acEdge[256] = {};
      char acFace[256] = {};
      if (const int iStatus = ck_GetUvcEdgeIdentification(pzUvc, acEdge); iStatus != 0) {
        ax_ReportError(acName, iStatus, "ck_GetUvcEdgeIdentification", acSrc, __LINE__);
        return 31;
      }
      if (const int iStatus = ck_GetUvcFaceIdentification(pzUvc, acFace); iStatus != 0) {
        ax_ReportError(acName, iStatus, "ck_GetUvcFaceIdentification", acSrc, __LINE__);
        return 32;
      }
      const double* const adPoint = z.zPoints.Get() + 3 * c;
      if (bShort)
        kfx_fprintf(pzFile, ",,<*%s>,<*%s>,<->,,%lf,%lf,%lf,,Found %ld error(s). ( %lf [mm], ... ).\n", acEdge, acFace,
                    adPoint[0], adPoint[1], adPoint[2], static_cast<long>(nFinding), dFirstValue);
      else
        kfx_fprintf(pzFile, ",,<*%s>,<*%s>,<->,,%lf,%lf,%lf,,%ld cusp(s) on edge ( %lf deg, ... ).\n", acEdge, acFace,
                    adPoint[0], adPoint[1], adPoint[2], static_cast<long>(nFinding), dFirstValue);
      return 0;  // one line per record, for its first curve
    }
    if (iMode != 0 && iMode != 1) continue;
    _AX_EDGE* pzEdge = nullptr;
    if (const int iStatus = ax_GetUvcEdge(pzUvc, &pzEdge); iStatus != 0) {
      ax_ReportError(acName, iStatus, "ax_GetUvcEdge", acSrc, __LINE__);
      return 21;
    }
    long lEdgeId = 0;
    if (const int iStatus = ck_GetLogElementId(acName, acSrc, pzEdge, 22, &lEdgeId); iStatus != 0) return iStatus;
    _AX_FACE* pzFace = nullptr;
    if (const int iStatus = ax_GetUvcFace(pzUvc, &pzFace); iStatus != 0) {
      ax_ReportError(acName, iStatus, "ax_GetUvcFace", acSrc, __LINE__);
      return 23;
    }
    long lFaceId = 0;
    if (const int iStatus = ck_GetLogElementId(acName, acSrc, pzFace, 24, &lFaceId); iStatus != 0) return iStatus;
    if (iMode == 0) {
      ck_WriteLogLine(pzFile, bShort ? 10201 : 10301, 1, ",,%ld,%ld,%ld,%lf\n", lEdgeId, lFaceId,
                      static_cast<long>(nFinding), dFirstValue);
    } else if (bShort) {
      st_WriteShortSegDetail(pzFile, pzUvc, lEdgeId, lFaceId, pzEdge, pzFace, nFinding, z.aaiIndex[c], z.aadSecond[c]);
    } else {
      char acEdge[kCkIdentificationSize] = {};
      char acFace[kCkIdentificationSize] = {};
      ck_GetIdentificationText(pzEdge, acEdge);
      ck_GetIdentificationText(pzFace, acFace);
      kfx_fprintf(pzFile, ",,%ld,%ld,%s,%s,%ld,%lf\n", lEdgeId, lFaceId, acEdge, acFace, static_cast<long>(nFinding),
                  dFirstValue);
    }
  }
  return 0;
}
