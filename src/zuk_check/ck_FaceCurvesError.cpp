// Steps shared by the FaceWithDegenUvc and FaceWithOnBndUvc categories.
#include "zuk_check/ck_FaceCurvesError.h"

#include <vector>

#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_element/ax_GetElmRelatedAttribute.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

int ck_SetErrorFaceCurves(const char* acName, const char* acSrc, int iCategory, int bZeroAllowed, _AX_FACE* pzFace,
                          int nCurve, _AX_UVCRV* const* apCurve, _AX_ATTRIBUTE** ppzAttr) {
  const bool bCurvesMissing = apCurve == nullptr && (bZeroAllowed == 0 || nCurve != 0);
  if (pzFace == nullptr || bCurvesMissing) {
    ax_ReportError(acName, 1, "Null pointer", acSrc, __LINE__);
    return 1;
  }
  if (nCurve < 0 || (bZeroAllowed == 0 && nCurve == 0)) {
    ax_ReportError(acName, 2, "Invalid argument", acSrc, __LINE__);
    return 2;
  }
  _AX_BODY* pzBody = nullptr;
  if (const int iStatus = ck_GetErrorElementBody(acName, acSrc, pzFace, 3, &pzBody); iStatus != 0) return iStatus;
  int nOld = 0;
  KutAutoPtr<_AX_ATTRIBUTE*> zOld;
  if (const int iStatus = ax_GetElmRelatedAttribute(pzFace, iCategory, &nOld, &zOld.Ref()); iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_GetElmRelatedAttribute", acSrc, __LINE__);
    return 4;
  }
  if (nOld >= 2) {
    ax_ReportError(acName, 5, "Attribute is duplicated", acSrc, __LINE__);
    return 5;
  }
  if (nOld == 1) {
    ax_ReportCalleeError(acName, 0, "Attribute is already attached", acSrc, __LINE__);
    return 0;
  }
  CkNewErrorAttribute zAttr;
  if (const int iStatus = ck_CreateErrorAttributeInBody(acName, acSrc, pzBody, iCategory, 22, zAttr.Ref());
      iStatus != 0)
    return iStatus;
  if (const int iStatus = ck_AttachErrorElement(acName, acSrc, zAttr.Get(), pzFace, 23); iStatus != 0) return iStatus;
  for (int i = 0; i < nCurve; ++i)
    if (const int iStatus = ck_AttachErrorElement(acName, acSrc, zAttr.Get(), apCurve[i], 23); iStatus != 0)
      return iStatus;
  zAttr.Keep(ppzAttr);
  return 0;
}

int ck_GetErrorFaceCurves(const char* acName, const char* acSrc, int iCategory, int bFaceAloneRefused,
                          _AX_ATTRIBUTE* pzAttr, _AX_FACE** ppzFace, int* pnCurve, _AX_UVCRV*** papCurve) {
  if (pzAttr == nullptr || ppzFace == nullptr) {
    ax_ReportError(acName, 1, "NULL pointer", acSrc, __LINE__);
    return 1;
  }
  std::vector<void*> vecElement;
  if (const int iStatus = ck_GetErrorElementsWithCodes(acName, acSrc, pzAttr, iCategory, -1, {}, &vecElement);
      iStatus != 0)
    return iStatus;
  if (vecElement.empty() || (bFaceAloneRefused != 0 && vecElement.size() == 1)) return 30;
  if (const int iStatus = ck_CheckErrorElementType(acName, acSrc, vecElement[0], AX_FACE_TYPE, 23, 22); iStatus != 0)
    return iStatus;
  std::vector<_AX_UVCRV*> vecCurve;
  for (std::size_t i = 1; i < vecElement.size(); ++i) {
    if (const int iStatus = ck_CheckErrorElementType(acName, acSrc, vecElement[i], AX_UVCRV_TYPE, 23, 23); iStatus != 0)
      return iStatus;
    vecCurve.push_back(static_cast<_AX_UVCRV*>(vecElement[i]));
  }
  if (papCurve != nullptr && !vecCurve.empty())
    if (const int iStatus = ck_HandOutArray(acName, acSrc, vecCurve, 30, papCurve); iStatus != 0) return iStatus;
  *ppzFace = static_cast<_AX_FACE*>(vecElement[0]);
  if (pnCurve != nullptr) *pnCurve = static_cast<int>(vecCurve.size());
  return 0;
}

int ck_WriteLogFaceCurves(const char* acName, const char* acSrc, CkFaceCurvesGetter pfGet, const char* acGetter,
                          int iMsgNo, _AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  if (pzAttr == nullptr || pzFile == nullptr) {
    ax_ReportError(acName, 1, "NULL pointer", acSrc, __LINE__);
    return 1;
  }
  _AX_FACE* pzFace = nullptr;
  int nCurve = 0;
  KutAutoPtr<_AX_UVCRV*> zCurves;
  if (const int iStatus = pfGet(pzAttr, &pzFace, &nCurve, &zCurves.Ref()); iStatus != 0) {
    ax_ReportError(acName, iStatus, acGetter, acSrc, __LINE__);
    return 11;
  }
  long lFaceId = 0;
  if (const int iStatus = ck_GetLogElementId(acName, acSrc, pzFace, 12, &lFaceId); iStatus != 0) return iStatus;
  ck_WriteLogLine(pzFile, iMsgNo, 0, "   Face ID[%ld], Edge Num = %ld\n", lFaceId, static_cast<long>(nCurve));
  for (int i = 0; i < nCurve; ++i) {
    _AX_EDGE* pzEdge = nullptr;
    if (const int iStatus = ax_GetUvcEdge(zCurves.Get()[i], &pzEdge); iStatus != 0) {
      ax_ReportError(acName, iStatus, "ax_GetUvcEdge", acSrc, __LINE__);
      return 21;
    }
    long lEdgeId = 0;
    if (const int iStatus = ck_GetLogElementId(acName, acSrc, pzEdge, 22, &lEdgeId); iStatus != 0) return iStatus;
    // Fetched anew per curve: a format file may keep all edges of a face on one line.
    ck_WriteLogLine(pzFile, iMsgNo + 1, i == nCurve - 1 ? 1 : 0, "       Edge ID = %ld\n", lEdgeId);
  }
  return 0;
}
