// The check-error attributes of an edge's curve judged segment by segment.
#include "zuk_check/ck_CurveSegmentErrors.h"

#include <cstddef>

#include "gr_geometry/ax_gtptvc.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_access/ax_GetEdgeData.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_CurveSegmentErrors_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_CurveSegmentErrors";

/// The common setter: nItem items made by addItem(i) on the edge.
template <class AddItem>
int st_Set(const char* acName, _AX_EDGE* pzEdge, int iCategory, int nItem, bool bArraysGiven,
           _AX_ATTRIBUTE** ppzAttr, AddItem addItem) {
  if (nItem > 0 && !bArraysGiven) {
    ax_ReportError(acName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  CkNewErrorAttribute zAttr;
  if (const int iCode = ck_CreateErrorAttribute(acName, kSrc, pzEdge, iCategory, zAttr.Ref()); iCode != 0)
    return iCode;
  CkErrorItems zItems;
  for (int i = 0; i < nItem; ++i) addItem(&zItems, i);
  if (ck_AddErrorItems(acName, kSrc, zAttr.Get(), zItems, 13) != 0) return 13;
  zAttr.Keep(ppzAttr);
  return 0;
}

/// The edge of the attribute (1 for a null output) and, with bTol, the
/// tolerances read first (2).
int st_GetEdge(const char* acName, _AX_ATTRIBUTE* pzAttr, int iCategory, bool bTol, _AX_EDGE** ppzEdge) {
  if (ppzEdge == nullptr) {
    ax_ReportError(acName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  double adTol[3] = {0.0, 0.0, 0.0};
  if (bTol) {
    if (const int iStatus = ax_GetTol(adTol); iStatus != 0) {
      ax_ReportError(acName, iStatus, "ax_GetTol", kSrc, __LINE__);
      return 2;
    }
  }
  void* pEdge = nullptr;
  if (const int iCode = ck_GetErrorOneElement(acName, kSrc, pzAttr, iCategory, AX_EDGE_TYPE, &pEdge); iCode != 0)
    return iCode;
  *ppzEdge = static_cast<_AX_EDGE*>(pEdge);
  return 0;
}

/// nItem items of two reals each into a new array of 2 * nItem; iAllocCode,
/// iItemCode on failure.
int st_ReadRealPairs(const char* acName, _AX_ATTRIBUTE* pzAttr, int nItem, int iAllocCode, int iItemCode,
                     KutAutoPtr<double>* pzOut) {
  if (nItem > 0 && ax_calloc(2 * static_cast<std::size_t>(nItem), sizeof(double), &pzOut->Ref()) != 0) {
    ax_ReportError(acName, iAllocCode, "ax_calloc", kSrc, __LINE__);
    return iAllocCode;
  }
  for (int i = 0; i < nItem; ++i) {
    double* const ad = pzOut->Get() + 2 * static_cast<std::ptrdiff_t>(i);
    if (const int iCode = ck_ReadErrorReals(acName, kSrc, pzAttr, i, iItemCode, iItemCode, {&ad[0], &ad[1]});
        iCode != 0)
      return iCode;
  }
  return 0;
}

int st_FileMissing(const char* acName, std::FILE* pzFile) {
  if (pzFile != nullptr) return 0;
  ax_ReportError(acName, 1, "NULL file pointer", kSrc, __LINE__);
  return 1;
}
}  // namespace ck_CurveSegmentErrors_cpp

int ck_SetErrorCurveSegG0(_AX_EDGE* pzEdge, int nGap, const int* aiPair, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_CurveSegmentErrors_cpp;
  constexpr const char* kName = "ck_SetErrorCurveSegG0";
  try {
    return st_Set(kName, pzEdge, kCkCurveSegG0, nGap, aiPair != nullptr, ppzAttr, [&](CkErrorItems* pz, int i) {
      pz->AddLongs({aiPair[2 * i], aiPair[2 * i + 1]});
    });
  }
  KXU_CATCH_STATUS(kName, ck_CurveSegmentErrors_cpp::kSrc)
}

int ck_SetErrorCurveSegG2(_AX_EDGE* pzEdge, int nGap, const double* adParam, const double* adGap,
                          _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_CurveSegmentErrors_cpp;
  constexpr const char* kName = "ck_SetErrorCurveSegG2";
  try {
    return st_Set(kName, pzEdge, kCkCurveSegG2, nGap, adParam != nullptr && adGap != nullptr, ppzAttr,
                  [&](CkErrorItems* pz, int i) { pz->AddReals({adParam[i], adGap[i]}); });
  }
  KXU_CATCH_STATUS(kName, ck_CurveSegmentErrors_cpp::kSrc)
}

int ck_SetErrorCurveSelfInt(_AX_EDGE* pzEdge, int nInt, const double* adPair, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_CurveSegmentErrors_cpp;
  constexpr const char* kName = "ck_SetErrorCurveSelfInt";
  try {
    return st_Set(kName, pzEdge, kCkCurveSelfInt, nInt, adPair != nullptr, ppzAttr,
                  [&](CkErrorItems* pz, int i) { pz->AddReals({adPair[2 * i], adPair[2 * i + 1]}); });
  }
  KXU_CATCH_STATUS(kName, ck_CurveSegmentErrors_cpp::kSrc)
}

int ck_GetErrorInfoCurveSegG0(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge, int* pnGap, int** paiPair) {
  using namespace ck_CurveSegmentErrors_cpp;
  constexpr const char* kName = "ck_GetErrorInfoCurveSegG0";
  try {
    if (const int iCode = st_GetEdge(kName, pzAttr, kCkCurveSegG0, true, ppzEdge); iCode != 0) return iCode;
    int nItem = 0;
    if (const int iCode = ck_GetErrorItemCount(kName, kSrc, pzAttr, 31, &nItem); iCode != 0) return iCode;
    if (pnGap != nullptr) *pnGap = nItem;
    if (paiPair == nullptr || nItem <= 0) return 0;
    KutAutoPtr<int> zPair;
    if (ax_calloc(2 * static_cast<std::size_t>(nItem), sizeof(int), &zPair.Ref()) != 0) {
      ax_ReportError(kName, 32, "ax_calloc", kSrc, __LINE__);
      return 32;
    }
    for (int i = 0; i < nItem; ++i) {
      char acItem[kCkItemSize + 1] = {};
      if (const int iCode = ck_ReadErrorItem(kName, kSrc, pzAttr, i, 33, acItem); iCode != 0) return iCode;
      CkItemScanner zScan(acItem);
      if (!zScan.Int(&zPair.Get()[2 * i]) || !zScan.Int(&zPair.Get()[2 * i + 1])) {
        ax_ReportError(kName, 33, "ax_sscanf", kSrc, __LINE__);
        return 33;
      }
    }
    *paiPair = zPair.Release();
    return 0;
  }
  KXU_CATCH_STATUS(kName, ck_CurveSegmentErrors_cpp::kSrc)
}

int ck_GetErrorInfoCurveSegG2(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge, int* pnGap, double** padParam,
                              double** padGap) {
  using namespace ck_CurveSegmentErrors_cpp;
  constexpr const char* kName = "ck_GetErrorInfoCurveSegG2";
  try {
    if (const int iCode = st_GetEdge(kName, pzAttr, kCkCurveSegG2, true, ppzEdge); iCode != 0) return iCode;
    int nItem = 0;
    if (const int iCode = ck_GetErrorItemCount(kName, kSrc, pzAttr, 31, &nItem); iCode != 0) return iCode;
    if (nItem < 1) {
      ax_ReportError(kName, 32, "No Gap error", kSrc, __LINE__);
      return 32;
    }
    if (pnGap != nullptr) *pnGap = nItem;
    const auto nSize = static_cast<std::size_t>(nItem);
    KutAutoPtr<double> zParam;
    KutAutoPtr<double> zGap;
    if (ax_calloc(nSize, sizeof(double), &zParam.Ref()) != 0) {
      ax_ReportError(kName, 32, "ax_calloc", kSrc, __LINE__);
      return 32;
    }
    if (ax_calloc(nSize, sizeof(double), &zGap.Ref()) != 0) {
      ax_ReportError(kName, 33, "ax_calloc", kSrc, __LINE__);
      return 33;
    }
    for (int i = 0; i < nItem; ++i)
      if (const int iCode = ck_ReadErrorReals(kName, kSrc, pzAttr, i, 34, 34, {&zParam.Get()[i], &zGap.Get()[i]});
          iCode != 0)
        return iCode;
    if (padParam != nullptr) *padParam = zParam.Release();
    if (padGap != nullptr) *padGap = zGap.Release();
    return 0;
  }
  KXU_CATCH_STATUS(kName, ck_CurveSegmentErrors_cpp::kSrc)
}

int ck_GetErrorInfoCurveSelfInt(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge, int* pnInt, double** padPair) {
  using namespace ck_CurveSegmentErrors_cpp;
  constexpr const char* kName = "ck_GetErrorInfoCurveSelfInt";
  try {
    if (const int iCode = st_GetEdge(kName, pzAttr, kCkCurveSelfInt, false, ppzEdge); iCode != 0) return iCode;
    int nItem = 0;
    if (const int iCode = ck_GetErrorItemCount(kName, kSrc, pzAttr, 31, &nItem); iCode != 0) return iCode;
    if (pnInt != nullptr) *pnInt = nItem;
    if (padPair == nullptr) return 0;
    KutAutoPtr<double> zPair;
    if (const int iCode = st_ReadRealPairs(kName, pzAttr, nItem, 32, 32, &zPair); iCode != 0) return iCode;
    *padPair = zPair.Release();
    return 0;
  }
  KXU_CATCH_STATUS(kName, ck_CurveSegmentErrors_cpp::kSrc)
}

int ck_WriteLogCurveSegG0(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_CurveSegmentErrors_cpp;
  constexpr const char* kName = "ck_WriteLogCurveSegG0";
  try {
    if (const int iCode = st_FileMissing(kName, pzFile); iCode != 0) return iCode;
    _AX_EDGE* pzEdge = nullptr;
    int nGap = 0;
    KutAutoPtr<int> zPair;
    if (const int iStatus = ck_GetErrorInfoCurveSegG0(pzAttr, &pzEdge, &nGap, &zPair.Ref()); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoCurveSegG0", kSrc, __LINE__);
      return 11;
    }
    long iId = 0;
    if (const int iCode = ck_GetLogElementId(kName, kSrc, pzEdge, 12, &iId); iCode != 0) return iCode;
    ck_WriteLogLine(pzFile, 3101, 0, "    Edge ID[%ld], Number of Gap[%ld]\n", iId, static_cast<long>(nGap));
    char acFormat[kAxMessageFormatSize] = {};
    ck_GetLogFormat(3102, 1, "        between control points of index = (%ld) and (%ld)\n", acFormat);
    for (int i = 0; i < nGap; ++i)
      kfx_fprintf(pzFile, acFormat, static_cast<long>(zPair.Get()[2 * i]), static_cast<long>(zPair.Get()[2 * i + 1]));
    return 0;
  }
  KXU_CATCH_STATUS(kName, ck_CurveSegmentErrors_cpp::kSrc)
}

int ck_WriteLogCurveSegG2(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_CurveSegmentErrors_cpp;
  constexpr const char* kName = "ck_WriteLogCurveSegG2";
  try {
    if (const int iCode = st_FileMissing(kName, pzFile); iCode != 0) return iCode;
    _AX_EDGE* pzEdge = nullptr;
    int nGap = 0;
    KutAutoPtr<double> zParam;
    KutAutoPtr<double> zGap;
    if (const int iStatus = ck_GetErrorInfoCurveSegG2(pzAttr, &pzEdge, &nGap, &zParam.Ref(), &zGap.Ref());
        iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoCurveSegG2", kSrc, __LINE__);
      return 11;
    }
    long iId = 0;
    if (const int iCode = ck_GetLogElementId(kName, kSrc, pzEdge, 12, &iId); iCode != 0) return iCode;
    ck_WriteLogLine(pzFile, 3201, 0, "    Edge ID[%ld], Number of Gap[%ld]\n", iId, static_cast<long>(nGap));
    for (int i = 0; i < nGap; ++i)
      ck_WriteLogLine(pzFile, i == 0 ? 3202 : 3203, 1, "        Param = (%lf), Gap = (%lf)\n", zParam.Get()[i],
                      zGap.Get()[i]);
    return 0;
  }
  KXU_CATCH_STATUS(kName, ck_CurveSegmentErrors_cpp::kSrc)
}

int ck_WriteLogCurveSelfInt(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_CurveSegmentErrors_cpp;
  constexpr const char* kName = "ck_WriteLogCurveSelfInt";
  try {
    if (const int iCode = st_FileMissing(kName, pzFile); iCode != 0) return iCode;
    _AX_EDGE* pzEdge = nullptr;
    int nInt = 0;
    KutAutoPtr<double> zPair;
    if (const int iStatus = ck_GetErrorInfoCurveSelfInt(pzAttr, &pzEdge, &nInt, &zPair.Ref()); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoCurveSelfInt", kSrc, __LINE__);
      return 11;
    }
    long iId = 0;
    if (const int iCode = ck_GetLogElementId(kName, kSrc, pzEdge, 12, &iId); iCode != 0) return iCode;
    int iMode = 0;
    if (const int iCode = ck_GetWriteIdentificationMode(kName, kSrc, 29, &iMode); iCode != 0) return iCode;
    char acEdge[kCkIdentificationSize];
    ck_GetIdentificationText(pzEdge, acEdge);
    if (iMode == 2) {
      double adTol[3] = {0.0, 0.0, 0.0};
      if (const int iStatus = ax_GetTol(adTol); iStatus != 0) {
        ax_ReportError(kName, iStatus, "ax_GetTol", kSrc, __LINE__);
        return 20;
      }
      NW_CURVE* pzCurve = nullptr;
      if (const int iStatus = ax_GetEdgeGeometryPtr(pzEdge, &pzCurve); iStatus != 0 || pzCurve == nullptr) {
        ax_ReportError(kName, iStatus, "ax_GetEdgeGeometryPtr", kSrc, __LINE__);
        return 21;
      }
      double adPoint[3] = {0.0, 0.0, 0.0};
      if (nInt > 0) ax_gtptvc(adTol, 0, zPair.Get()[0], pzCurve, adPoint, nullptr, nullptr);
      kfx_fprintf(pzFile, ",,<*%s>,<->,<->,,%lf,%lf,%lf,,Found %ld intersection(s)\n", acEdge, adPoint[0], adPoint[1],
                  adPoint[2], static_cast<long>(nInt));
      return 0;
    }
    if (iMode == 0)
      ck_WriteLogLine(pzFile, 3301, 0, ",,%ld,%ld", iId, static_cast<long>(nInt));
    else
      kfx_fprintf(pzFile, ",,%ld,%s,%ld", iId, acEdge, static_cast<long>(nInt));
    char acFormat[kAxMessageFormatSize] = {};
    ck_GetLogFormat(3302, 0, ",%lf,%lf", acFormat);
    for (int i = 0; i < nInt; ++i) kfx_fprintf(pzFile, acFormat, zPair.Get()[2 * i], zPair.Get()[2 * i + 1]);
    kfx_fprintf(pzFile, "\n");
    return 0;
  }
  KXU_CATCH_STATUS(kName, ck_CurveSegmentErrors_cpp::kSrc)
}
