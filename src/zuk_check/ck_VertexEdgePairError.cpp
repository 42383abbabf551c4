// Steps shared by the CurvesG1Con and CurvesG2Con categories.
#include "zuk_check/ck_VertexEdgePairError.h"

#include <vector>

#include "zuk_access/ax_GetVxeData.h"
#include "zuk_access/ax_GetVxeVertex.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_VertexEdgePairError_cpp {
// The edge of a use that must lie at the vertex. Codes: iCodeVertex
// "ax_GetVxeVertex", iCodeVertex + 1 "invalid input".
int st_EdgeOfUseAt(const char* acName, const char* acSrc, _AX_VERTEX* pzVertex, _AX_VTXEDG* pzVxe, int iCodeVertex,
                   int iCodeEdge, _AX_EDGE** ppzEdge) {
  void* pVertex = nullptr;
  if (const int iStatus = ax_GetVxeVertex(pzVxe, &pVertex); iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_GetVxeVertex", acSrc, __LINE__);
    return iCodeVertex;
  }
  if (pVertex != pzVertex) {
    ax_ReportError(acName, iCodeVertex + 1, "invalid input", acSrc, __LINE__);
    return iCodeVertex + 1;
  }
  if (const int iStatus = ax_GetVxeEdge(pzVxe, ppzEdge); iStatus != 0 || *ppzEdge == nullptr) {
    ax_ReportError(acName, iStatus, "ax_GetVxeEdge", acSrc, __LINE__);
    return iCodeEdge;
  }
  return 0;
}
}  // namespace ck_VertexEdgePairError_cpp

int ck_SetErrorVertexEdgePair(const char* acName, const char* acSrc, int iCategory, _AX_VERTEX* pzVertex,
                              _AX_VTXEDG* pzVxe1, _AX_VTXEDG* pzVxe2, double dValue, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_VertexEdgePairError_cpp;
  if (pzVxe1 == pzVxe2) {
    ax_ReportError(acName, 10, "invalid input", acSrc, __LINE__);
    return 10;
  }
  _AX_EDGE* pzEdge1 = nullptr;
  _AX_EDGE* pzEdge2 = nullptr;
  if (const int iStatus = st_EdgeOfUseAt(acName, acSrc, pzVertex, pzVxe1, 11, 15, &pzEdge1); iStatus != 0)
    return iStatus;
  if (const int iStatus = st_EdgeOfUseAt(acName, acSrc, pzVertex, pzVxe2, 13, 16, &pzEdge2); iStatus != 0)
    return iStatus;
  _AX_BODY* pzBody = nullptr;
  if (const int iStatus = ck_GetErrorElementBody(acName, acSrc, pzVertex, 21, &pzBody); iStatus != 0) return iStatus;
  CkNewErrorAttribute zAttr;
  if (const int iStatus = ck_CreateErrorAttributeInBody(acName, acSrc, pzBody, iCategory, 22, zAttr.Ref());
      iStatus != 0)
    return iStatus;
  if (const int iStatus = ck_AttachErrorElement(acName, acSrc, zAttr.Get(), pzVertex, 23); iStatus != 0) return iStatus;
  if (const int iStatus = ck_AttachErrorElement(acName, acSrc, zAttr.Get(), pzEdge1, 24); iStatus != 0) return iStatus;
  // Both uses of a closed edge at its vertex: the edge is related once.
  if (pzEdge2 != pzEdge1)
    if (const int iStatus = ck_AttachErrorElement(acName, acSrc, zAttr.Get(), pzEdge2, 25); iStatus != 0)
      return iStatus;
  CkErrorItems zItems;
  zItems.AddReals({dValue});
  if (const int iStatus = ck_AddErrorItems(acName, acSrc, zAttr.Get(), zItems, 6); iStatus != 0) return iStatus;
  zAttr.Keep(ppzAttr);
  return 0;
}

int ck_GetErrorVertexEdgePair(const char* acName, const char* acSrc, int iCategory, _AX_ATTRIBUTE* pzAttr,
                              _AX_VERTEX** ppzVertex, _AX_EDGE** ppzEdge1, _AX_EDGE** ppzEdge2, double* pdValue) {
  std::vector<void*> vecElement;
  if (const int iStatus = ck_GetErrorElementsWithCodes(acName, acSrc, pzAttr, iCategory, -1, {}, &vecElement);
      iStatus != 0)
    return iStatus;
  if (vecElement.size() != 2 && vecElement.size() != 3) {
    ax_ReportError(acName, 22, "Illegal related element!", acSrc, __LINE__);
    return 22;
  }
  if (const int iStatus = ck_CheckErrorElementType(acName, acSrc, vecElement[0], AX_VERTEX_TYPE, 23, 24); iStatus != 0)
    return iStatus;
  for (std::size_t i = 1; i < vecElement.size(); ++i)
    if (const int iStatus = ck_CheckErrorElementType(acName, acSrc, vecElement[i], AX_EDGE_TYPE, 25, 26); iStatus != 0)
      return iStatus;
  if (ppzVertex != nullptr) *ppzVertex = static_cast<_AX_VERTEX*>(vecElement[0]);
  if (ppzEdge1 != nullptr) *ppzEdge1 = static_cast<_AX_EDGE*>(vecElement[1]);
  if (ppzEdge2 != nullptr) *ppzEdge2 = static_cast<_AX_EDGE*>(vecElement.back());
  if (pdValue == nullptr) return 0;
  int nItem = 0;
  if (const int iStatus = ck_GetErrorItemCount(acName, acSrc, pzAttr, 31, &nItem); iStatus != 0) return iStatus;
  if (nItem != 1) {
    ax_ReportError(acName, 32, "Illegal attribute data", acSrc, __LINE__);
    return 32;
  }
  return ck_ScanErrorItem(acName, acSrc, pzAttr, 0, 33, pdValue);
}

int ck_WriteLogVertexEdgePair(const char* acName, const char* acSrc, CkVertexEdgePairGetter pfGet, const char* acGetter,
                              int iVertexIdCode, int iMsgNo, const char* acDefault, _AX_ATTRIBUTE* pzAttr,
                              std::FILE* pzFile) {
  if (pzFile == nullptr) {
    ax_ReportError(acName, 1, "NULL file pointer", acSrc, __LINE__);
    return 1;
  }
  _AX_VERTEX* pzVertex = nullptr;
  _AX_EDGE* apEdge[2] = {nullptr, nullptr};
  double dValue = 0.0;
  if (const int iStatus = pfGet(pzAttr, &pzVertex, &apEdge[0], &apEdge[1], &dValue); iStatus != 0) {
    ax_ReportError(acName, iStatus, acGetter, acSrc, __LINE__);
    return 2;
  }
  long alId[3] = {0, 0, 0};
  if (const int iStatus = ck_GetLogElementId(acName, acSrc, pzVertex, iVertexIdCode, &alId[0]); iStatus != 0)
    return iStatus;
  for (int i = 0; i < 2; ++i)
    if (const int iStatus = ck_GetLogElementId(acName, acSrc, apEdge[i], 12, &alId[i + 1]); iStatus != 0)
      return iStatus;
  ck_WriteLogLine(pzFile, iMsgNo, 1, acDefault, alId[0], alId[1], alId[2], dValue);
  return 0;
}
