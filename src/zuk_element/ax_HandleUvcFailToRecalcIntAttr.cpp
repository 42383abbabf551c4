// Failure marks of the intersection recalculation of parameter curves, found
// by the pair (edge, face) that identifies a parameter curve.
#include "zuk_element/ax_HandleUvcFailToRecalcIntAttr.h"

#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_element/ax_AttachAttribute.h"
#include "zuk_element/ax_CreateAttribute.h"
#include "zuk_element/ax_GetElementBody.h"
#include "zuk_element/ax_GetElmRelatedAttribute.h"
#include "zuk_element/ax_MarkElementAttribute.h"
#include "zuk_element/ax_delatr.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_HandleUvcFailToRecalcIntAttr_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_HandleUvcFailToRecalcIntAttr";

int st_Fail(const char* acName, int iCode, const char* acCallee, int iLine) {
  ax_ReportCalleeError(acName, iCode, acCallee, kSrc, iLine);
  return iCode;
}

/// The first mark related to the curve's edge whose two elements are the
/// curve's edge and face, in either order. Status: 0; 1 "null pointer"; 2, 3
/// edge, face of the curve; 11 related attributes; 12 related elements; 13 a
/// mark with other than two elements ("internal error").
int st_FindAttribute(_AX_UVCRV* pzUvc, int* pbFound, _AX_ATTRIBUTE** ppzAttr) {
  constexpr const char* kName = "st_FindAttribute";
  if (pbFound == nullptr) {
    ax_ReportError(kName, 1, "null pointer", kSrc, __LINE__);
    return 1;
  }
  *pbFound = 0;
  _AX_EDGE* pzEdge = nullptr;
  if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr) return st_Fail(kName, 2, "ax_GetUvcEdge", __LINE__);
  _AX_FACE* pzFace = nullptr;
  if (ax_GetUvcFace(pzUvc, &pzFace) != 0) return st_Fail(kName, 3, "ax_GetUvcFace", __LINE__);
  int nAttr = 0;
  KutAutoPtr<_AX_ATTRIBUTE*> zAttrs;
  if (ax_GetElmRelatedAttribute(pzEdge, kAxUvcFailToRecalcIntAttrType, &nAttr, &zAttrs.Ref()) != 0)
    return st_Fail(kName, 11, "ax_GetElmRelatedAttribute", __LINE__);
  for (int i = 0; i < nAttr; ++i) {
    int nElement = 0;
    KutAutoPtr<void*> zElements;
    if (ax_GetAttrAllElements(zAttrs[i], &nElement, &zElements.Ref()) != 0)
      return st_Fail(kName, 12, "ax_GetAttrAllElements", __LINE__);
    if (nElement != 2) {
      ax_ReportError(kName, 13, "internal error", kSrc, __LINE__);
      return 13;
    }
    const bool bEdgeFace = zElements[0] == pzEdge && zElements[1] == pzFace;
    const bool bFaceEdge = zElements[0] == pzFace && zElements[1] == pzEdge;
    if (bEdgeFace || bFaceEdge) {
      *pbFound = 1;
      if (ppzAttr != nullptr) *ppzAttr = zAttrs[i];
      return 0;
    }
  }
  return 0;
}

/// Creates and attaches the mark; the caller deletes it when this fails.
int st_AttachNewMark(const char* acName, _AX_UVCRV* pzUvc, _AX_ATTRIBUTE* pzAttr) {
  _AX_EDGE* pzEdge = nullptr;
  if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr) return st_Fail(acName, 13, "ax_GetUvcEdge", __LINE__);
  if (ax_AttachAttribute(pzEdge, pzAttr) != 0) return st_Fail(acName, 14, "ax_AttachAttribute", __LINE__);
  _AX_FACE* pzFace = nullptr;
  if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr) return st_Fail(acName, 15, "ax_GetUvcFace", __LINE__);
  if (ax_AttachAttribute(pzFace, pzAttr) != 0) return st_Fail(acName, 16, "ax_AttachAttribute", __LINE__);
  return 0;
}
}  // namespace ax_HandleUvcFailToRecalcIntAttr_cpp

int ax_MarkEdgeFailToRecalcIntAttr(_AX_UVCRV* pzUvc, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ax_HandleUvcFailToRecalcIntAttr_cpp;
  constexpr const char* kName = "ax_MarkEdgeFailToRecalcIntAttr";
  if (pzUvc == nullptr) {
    ax_ReportError(kName, 1, "null pointer", kSrc, __LINE__);
    return 1;
  }
  int bFound = 0;
  if (st_FindAttribute(pzUvc, &bFound, nullptr) != 0) return st_Fail(kName, 2, "st_FindAttribute", __LINE__);
  if (bFound != 0) return 0;
  _AX_BODY* pzBody = nullptr;
  if (ax_GetElementBody(pzUvc, &pzBody) != 0 || pzBody == nullptr)
    return st_Fail(kName, 3, "ax_GetElementBody", __LINE__);
  int iMax = 0;
  if (ax_MaxAttrIdBody(pzBody, &iMax) != 0) return st_Fail(kName, 11, "ax_MaxAttrIdBody", __LINE__);
  _AX_ATTRIBUTE* pzAttr = nullptr;
  if (ax_CreateAttribute(iMax + 1, kAxUvcFailToRecalcIntAttrType, pzBody, &pzAttr) != 0)
    return st_Fail(kName, 12, "ax_CreateAttribute", __LINE__);
  if (const int rc = st_AttachNewMark(kName, pzUvc, pzAttr); rc != 0) {
    ax_delatr(&pzAttr);
    return rc;
  }
  if (ppzAttr != nullptr) *ppzAttr = pzAttr;
  return 0;
}

int ax_IsMarkUvcFailToRecalcIntAttr(_AX_UVCRV* pzUvc, int* pbMarked) {
  using namespace ax_HandleUvcFailToRecalcIntAttr_cpp;
  constexpr const char* kName = "ax_IsMarkUvcFailToRecalcIntAttr";
  if (pzUvc == nullptr || pbMarked == nullptr) {
    ax_ReportError(kName, 1, "null pointer", kSrc, __LINE__);
    return 1;
  }
  if (st_FindAttribute(pzUvc, pbMarked, nullptr) != 0) return st_Fail(kName, 2, "st_FindAttribute", __LINE__);
  return 0;
}

int ax_DeleteUvcFailToRecalcIntAttr(_AX_UVCRV* pzUvc) {
  using namespace ax_HandleUvcFailToRecalcIntAttr_cpp;
  constexpr const char* kName = "ax_DeleteUvcFailToRecalcIntAttr";
  if (pzUvc == nullptr) {
    ax_ReportError(kName, 1, "null pointer", kSrc, __LINE__);
    return 1;
  }
  int bFound = 0;
  _AX_ATTRIBUTE* pzAttr = nullptr;
  if (st_FindAttribute(pzUvc, &bFound, &pzAttr) != 0) return st_Fail(kName, 2, "st_FindAttribute", __LINE__);
  if (bFound != 0 && ax_delatr(&pzAttr) != 0) return st_Fail(kName, 11, "ax_delatr", __LINE__);
  return 0;
}
