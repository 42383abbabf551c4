// The record shared by the LoopGap and LoopGapWithUv3d categories.
#include "zuk_check/ck_LoopGapRecord.h"

#include <vector>

#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_access/ax_GetFaceTopology.h"
#include "zuk_access/ax_GetLoopFromFaceAndEdge.h"
#include "zuk_access/ax_GetVertexData.h"
#include "zuk_access/ax_GetVxeData.h"
#include "zuk_access/ax_GetVxeVertex.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoEdgeVertexGap.h"
#include "zuk_element/ax_GetElementBody.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_utility/ax_ErrorUtil.h"

int ck_SetLoopGapRecord(const char* acName, const char* acSrc, int iCategory, _AX_LOOP* pzLoop,
                        _AX_VERTEX* const apzVertex[2], _AX_EDGE* const apzEdge[2], double dGap,
                        _AX_ATTRIBUTE** ppzAttr) {
  _AX_BODY* pzBody = nullptr;
  if (const int iStatus = ax_GetElementBody(apzVertex[0], &pzBody); iStatus != 0 || pzBody == nullptr) {
    ax_ReportError(acName, iStatus, "ax_GetElementBody", acSrc, __LINE__);
    return 1;
  }
  CkNewErrorAttribute zAttr;
  if (ck_CreateErrorAttributeInBody(acName, acSrc, pzBody, iCategory, 2, zAttr.Ref()) != 0) return 2;
  _AX_FACE* pzFace = nullptr;
  if (const int iStatus = ax_GetLoopFace(pzLoop, &pzFace); iStatus != 0 || pzFace == nullptr) {
    ax_ReportError(acName, iStatus, "ax_GetLoopFace", acSrc, __LINE__);
    return 9;
  }
  if (ck_AttachErrorElement(acName, acSrc, zAttr.Get(), pzFace, 10) != 0) return 10;
  for (int i = 0; i < 2; ++i) {
    if ((i == 0 || apzVertex[1] != apzVertex[0]) &&
        ck_AttachErrorElement(acName, acSrc, zAttr.Get(), apzVertex[i], 11) != 0)
      return 11;
    if ((i == 0 || apzEdge[1] != apzEdge[0]) && ck_AttachErrorElement(acName, acSrc, zAttr.Get(), apzEdge[i], 13) != 0)
      return 13;
  }
  CkErrorItems zItems;
  zItems.AddReals({dGap});
  if (ck_AddErrorItems(acName, acSrc, zAttr.Get(), zItems, 22) != 0) return 22;
  zAttr.Keep(ppzAttr);
  return 0;
}

int ck_GetLoopGapUses(const char* acName, const char* acSrc, int iCode, _AX_VTXEDG* pzVxe1, _AX_VTXEDG* pzVxe2,
                      _AX_VERTEX* apzVertex[2], _AX_EDGE* apzEdge[2]) {
  void* const apUse[2] = {pzVxe1, pzVxe2};
  _AX_BODY* pzBody = nullptr;
  const int iBody = ax_GetElementCommonBody(2, apUse, &pzBody);
  if (iBody > 0) {
    ax_ReportError(acName, iBody, "ax_GetElementCommonBody", acSrc, __LINE__);
    return iCode;
  }
  if (iBody != 0 || pzBody == nullptr) {
    ax_ReportError(acName, iCode + 1, "no common body", acSrc, __LINE__);
    return iCode + 1;
  }
  _AX_VTXEDG* const apzVxe[2] = {pzVxe1, pzVxe2};
  for (int i = 0; i < 2; ++i) {
    if (const int iStatus = ax_GetVxeEdge(apzVxe[i], &apzEdge[i]); iStatus != 0) {
      ax_ReportError(acName, iStatus, "ax_GetVxeEdge", acSrc, __LINE__);
      return 11;
    }
    void* pVertex = nullptr;
    if (const int iStatus = ax_GetVxeVertex(apzVxe[i], &pVertex); iStatus != 0) {
      ax_ReportError(acName, iStatus, "ax_GetVxeVertex", acSrc, __LINE__);
      return 12;
    }
    apzVertex[i] = static_cast<_AX_VERTEX*>(pVertex);
  }
  return 0;
}

int ck_GetLoopGapRecord(const char* acName, const char* acSrc, int iCategory, _AX_ATTRIBUTE* pzAttr,
                        _AX_LOOP** ppzLoop, _AX_VERTEX* apzVertex[2], _AX_EDGE* apzEdge[2], double* pdGap) {
  std::vector<void*> vecElement;
  if (const int iCode = ck_GetErrorElements(acName, acSrc, pzAttr, iCategory, 3, 5, &vecElement); iCode != 0)
    return iCode;
  void* const pFace = vecElement[0];
  void* apV[2] = {vecElement[1], vecElement[1]};
  void* apE[2] = {vecElement[2], vecElement[2]};
  if (vecElement.size() == 5) {
    apV[1] = vecElement[3];
    apE[1] = vecElement[4];
  } else if (vecElement.size() == 4) {
    // The fourth element is whichever second position differs from the first.
    uint8_t eType = AX_NO_ELEMENT_TYPE;
    if (const int iStatus = ax_GetElementType(vecElement[3], &eType); iStatus != 0) {
      ax_ReportError(acName, iStatus, "ax_GetElementType", acSrc, __LINE__);
      return 23;
    }
    apV[1] = eType == AX_VERTEX_TYPE ? vecElement[3] : (eType == AX_EDGE_TYPE ? apV[0] : nullptr);
    apE[1] = eType == AX_EDGE_TYPE ? vecElement[3] : (eType == AX_VERTEX_TYPE ? apE[0] : nullptr);
  }
  if (const int iCode = ck_CheckErrorElementType(acName, acSrc, pFace, AX_FACE_TYPE, 23, 24); iCode != 0) return iCode;
  for (void* p : apV) {
    if (p == nullptr) {
      ax_ReportError(acName, 26, "Illegal related element!", acSrc, __LINE__);
      return 26;
    }
    if (const int iCode = ck_CheckErrorElementType(acName, acSrc, p, AX_VERTEX_TYPE, 25, 26); iCode != 0) return iCode;
  }
  for (void* p : apE) {
    if (p == nullptr) {
      ax_ReportError(acName, 28, "Illegal related element!", acSrc, __LINE__);
      return 28;
    }
    if (const int iCode = ck_CheckErrorElementType(acName, acSrc, p, AX_EDGE_TYPE, 27, 28); iCode != 0) return iCode;
  }
  _AX_LOOP* pzLoop = nullptr;
  if (const int iStatus =
          ax_GetLoopFromFaceAndEdge(static_cast<_AX_FACE*>(pFace), static_cast<_AX_EDGE*>(apE[0]), &pzLoop);
      iStatus != 0 || pzLoop == nullptr) {
    ax_ReportError(acName, iStatus, "ax_GetLoopFromFaceAndEdge", acSrc, __LINE__);
    return 29;
  }
  if (ppzLoop != nullptr) *ppzLoop = pzLoop;
  for (int i = 0; i < 2; ++i) {
    if (apzVertex != nullptr) apzVertex[i] = static_cast<_AX_VERTEX*>(apV[i]);
    if (apzEdge != nullptr) apzEdge[i] = static_cast<_AX_EDGE*>(apE[i]);
  }
  if (pdGap == nullptr) return 0;
  return ck_ReadVertexGapItem(acName, acSrc, pzAttr, pdGap);
}

void ck_WriteLoopGapPointLine(const char* acName, const char* acSrc, std::FILE* pzFile, _AX_FACE* pzFace,
                              _AX_VERTEX* pzVertex, _AX_EDGE* const apzEdge[2], double dGap) {
  char acFace[kCkIdentificationSize];
  char acEdge1[kCkIdentificationSize];
  char acEdge2[kCkIdentificationSize];
  ck_GetIdentificationText(pzFace, acFace);
  ck_GetIdentificationText(apzEdge[0], acEdge1);
  ck_GetIdentificationText(apzEdge[1], acEdge2);
  double adPoint[3] = {0.0, 0.0, 0.0};
  if (const int iStatus = ax_GetVertexGeometry(pzVertex, adPoint); iStatus != 0) {
    ax_ReportCalleeError(acName, iStatus, "ax_GetVertexGeometry", acSrc, __LINE__);
    adPoint[0] = adPoint[1] = adPoint[2] = 0.0;
  }
  kfx_fprintf(pzFile, ",,<*%s>,<*%s>,<*%s>,,%lf,%lf,%lf,,Gap: %lf [mm].\n", acFace, acEdge1, acEdge2, adPoint[0],
              adPoint[1], adPoint[2], dGap);
}
