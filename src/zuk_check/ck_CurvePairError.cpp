// The record of a pair of parameter curves with points of parameter space.
#include "zuk_check/ck_CurvePairError.h"

#include <cstddef>
#include <vector>

#include "zuk_access/ax_GetFaceTopology.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_element/ax_GetElementBody.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"

int ck_SetCurvePairError(const char* acName, const char* acSrc, int iCategory, _AX_UVCRV* pzFirst,
                         _AX_UVCRV* pzSecond, const CkErrorItems& zItems, const CkCurvePairSetCodes& zCodes,
                         _AX_ATTRIBUTE** ppzAttr) {
  _AX_EDGE* pzEdge = nullptr;
  if (const int iStatus = ax_GetUvcEdge(pzFirst, &pzEdge); iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_GetUvcEdge", acSrc, __LINE__);
    return zCodes.iEdge;
  }
  _AX_BODY* pzBody = nullptr;
  if (const int iStatus = ax_GetElementBody(pzEdge, &pzBody); iStatus != 0 || pzBody == nullptr) {
    ax_ReportError(acName, iStatus, "ax_GetElementBody", acSrc, __LINE__);
    return zCodes.iBody;
  }
  CkNewErrorAttribute zAttr;
  if (const int iStatus = ck_CreateErrorAttributeInBody(acName, acSrc, pzBody, iCategory, zCodes.iCreate, zAttr.Ref());
      iStatus != 0)
    return iStatus;
  if (const int iStatus = ck_AttachErrorElement(acName, acSrc, zAttr.Get(), pzFirst, zCodes.iFirst); iStatus != 0)
    return iStatus;
  if (pzSecond != pzFirst)
    if (const int iStatus = ck_AttachErrorElement(acName, acSrc, zAttr.Get(), pzSecond, zCodes.iSecond);
        iStatus != 0)
      return iStatus;
  if (const int iStatus = ck_AddErrorItems(acName, acSrc, zAttr.Get(), zItems, zCodes.iAddItem); iStatus != 0)
    return iStatus;
  zAttr.Keep(ppzAttr);
  return 0;
}

int ck_GetCurvePairError(const char* acName, const char* acSrc, int iCategory, _AX_ATTRIBUTE* pzAttr,
                         int iCodeType, _AX_UVCRV* apPair[2], int* pnItem) {
  std::vector<void*> vecUvc;
  if (const int iStatus = ck_GetErrorElements(acName, acSrc, pzAttr, iCategory, 1, 2, &vecUvc); iStatus != 0)
    return iStatus;
  for (void* pUvc : vecUvc)
    if (const int iStatus = ck_CheckErrorElementType(acName, acSrc, pUvc, AX_UVCRV_TYPE, iCodeType, iCodeType + 1);
        iStatus != 0)
      return iStatus;
  apPair[0] = static_cast<_AX_UVCRV*>(vecUvc.front());
  apPair[1] = static_cast<_AX_UVCRV*>(vecUvc.back());
  return ck_GetErrorItemCount(acName, acSrc, pzAttr, 31, pnItem);
}

int ck_ReadParameterPoints(const char* acName, const char* acSrc, _AX_ATTRIBUTE* pzAttr, int iFirst, int nPoint,
                           int iCode, double** padPoint) {
  KutAutoPtr<double> zPoints;
  if (ax_calloc(2 * static_cast<std::size_t>(nPoint), sizeof(double), &zPoints.Ref()) != 0) {
    ax_ReportError(acName, iCode, "ax_calloc", acSrc, __LINE__);
    return iCode;
  }
  for (int i = 0; i < nPoint; ++i) {
    char acItem[kCkItemSize + 1] = {};
    if (const int iStatus = ck_ReadErrorItem(acName, acSrc, pzAttr, iFirst + i, iCode, acItem); iStatus != 0)
      return iStatus;
    CkItemScanner zScan(acItem);
    double dU = 0.0, dV = 0.0;
    if (zScan.Real(&dU) && zScan.Real(&dV)) {
      zPoints.Get()[2 * i] = dU;
      zPoints.Get()[2 * i + 1] = dV;
    }
  }
  *padPoint = zPoints.Release();
  return 0;
}

int ck_GetCurvePairEdgeIds(const char* acName, const char* acSrc, _AX_UVCRV* const apPair[2], int iCodeEdge,
                           CkCurvePairIds* pzIds) {
  for (int k = 0; k < 2; ++k) {
    if (const int iStatus = ax_GetUvcEdge(apPair[k], &pzIds->apzEdge[k]); iStatus != 0) {
      ax_ReportError(acName, iStatus, "ax_GetUvcEdge", acSrc, __LINE__);
      return iCodeEdge;
    }
    if (const int iStatus = ck_GetLogElementId(acName, acSrc, pzIds->apzEdge[k], iCodeEdge + 1, &pzIds->aiEdgeId[k]);
        iStatus != 0)
      return iStatus;
  }
  return 0;
}

int ck_GetLoopPairIds(const char* acName, const char* acSrc, _AX_UVCRV* const apPair[2], CkCurvePairIds* pzIds) {
  _AX_LOOP* pzLoop = nullptr;
  if (const int iStatus = ax_GetUvcLoop(apPair[0], &pzLoop); iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_GetUvcLoop", acSrc, __LINE__);
    return 12;
  }
  if (const int iStatus = ax_GetLoopFace(pzLoop, &pzIds->pzFace); iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_GetLoopFace", acSrc, __LINE__);
    return 13;
  }
  if (const int iStatus = ck_GetLogElementId(acName, acSrc, pzIds->pzFace, 14, &pzIds->iFaceId); iStatus != 0)
    return iStatus;
  return ck_GetCurvePairEdgeIds(acName, acSrc, apPair, 15, pzIds);
}

int ck_AttachCurvePairEdgeAndFaces(const char* acName, const char* acSrc, _AX_ATTRIBUTE* pzAttr,
                                   _AX_UVCRV* const apzUvc[2]) {
  _AX_EDGE* apzEdge[2] = {nullptr, nullptr};
  _AX_FACE* apzFace[2] = {nullptr, nullptr};
  for (int i = 0; i < 2; ++i) {
    if (const int iStatus = ax_GetUvcEdge(apzUvc[i], &apzEdge[i]); iStatus != 0 || apzEdge[i] == nullptr) {
      ax_ReportError(acName, iStatus, "ax_GetUvcEdge", acSrc, __LINE__);
      return 11;
    }
    if (const int iStatus = ax_GetUvcFace(apzUvc[i], &apzFace[i]); iStatus != 0 || apzFace[i] == nullptr) {
      ax_ReportError(acName, iStatus, "ax_GetUvcFace", acSrc, __LINE__);
      return 12;
    }
  }
  if (apzEdge[0] != apzEdge[1]) {
    ax_ReportError(acName, 13, "Invalid input element", acSrc, __LINE__);
    return 13;
  }
  if (ck_AttachErrorElement(acName, acSrc, pzAttr, apzEdge[0], 21) != 0) return 21;
  for (_AX_FACE* pzFace : apzFace)
    if (ck_AttachErrorElement(acName, acSrc, pzAttr, pzFace, 22) != 0) return 22;
  return 0;
}

int ck_GetCurvePairPoints(const char* acName, const char* acSrc, int iCategory, int iCodeType,
                          _AX_ATTRIBUTE* pzAttr, _AX_UVCRV* apPair[2], int* pnPoint, double** padPoint) {
  if (apPair == nullptr) {
    ax_ReportError(acName, 1, "NULL pointer", acSrc, __LINE__);
    return 1;
  }
  int nItem = 0;
  if (const int iStatus = ck_GetCurvePairError(acName, acSrc, iCategory, pzAttr, iCodeType, apPair, &nItem);
      iStatus != 0)
    return iStatus;
  if (pnPoint != nullptr) *pnPoint = nItem > 0 ? nItem : -1;
  if (padPoint == nullptr || nItem <= 0) return 0;
  return ck_ReadParameterPoints(acName, acSrc, pzAttr, 0, nItem, 32, padPoint);
}
