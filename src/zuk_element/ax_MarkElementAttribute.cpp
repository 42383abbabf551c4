// Mark attributes on elements: numbering, creation, tests, queries and removal
// of the removable-edge, border-edge, free-edge, periodic-failure, deviation
// and selected-fillet marks.
#include "zuk_element/ax_MarkElementAttribute.h"

#include <cstdint>

#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmElementOwner.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/KelElementCast.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_ElementNeighbour.h"
#include "zuk_access/ax_GetAttrOwner.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_access/ax_GetBodyData.h"
#include "zuk_element/ax_AttachAttribute.h"
#include "zuk_element/ax_CreateAttribute.h"
#include "zuk_element/ax_GetAllAttribute.h"
#include "zuk_element/ax_GetElementBody.h"
#include "zuk_element/ax_GetElmRelatedAttribute.h"
#include "zuk_element/ax_delatr.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"

namespace ax_MarkElementAttribute_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_MarkElementAttribute";
constexpr int kEdgeAttrUseList = 18;

/// Codes of the three steps of the mark-attribute pattern.
struct PatternCodes {
  int iBody;
  int iCreate;
  int iAttach;
};

/// The mark-attribute pattern: a new attribute of iType in the element's body
/// under the next id, attached to the element. A failed attach leaves the
/// attribute in the body. Status: 0, or the code of the failing step.
int st_CreateAndAttachMark(const char* acName, void* pElement, int iType, const PatternCodes& zCodes) {
  _AX_BODY* pzBody = nullptr;
  if (ax_GetElementBody(pElement, &pzBody) != 0 || pzBody == nullptr) {
    ax_ReportCalleeError(acName, zCodes.iBody, "ax_GetElementBody", kSrc, __LINE__);
    return zCodes.iBody;
  }
  int iMax = 0;
  ax_MaxAttrIdBody(pzBody, &iMax);
  _AX_ATTRIBUTE* pzAttr = nullptr;
  if (ax_CreateAttribute(iMax + 1, iType, pzBody, &pzAttr) != 0) {
    ax_ReportCalleeError(acName, zCodes.iCreate, "ax_CreateAttribute", kSrc, __LINE__);
    return zCodes.iCreate;
  }
  if (ax_AttachAttribute(pElement, pzAttr) != 0) {
    ax_ReportCalleeError(acName, zCodes.iAttach, "ax_AttachAttribute", kSrc, __LINE__);
    return zCodes.iAttach;
  }
  return 0;
}

/// The number of attributes of iType related to the element and, when
/// ppzFirst is given, the first of them. Status: 0, or that of
/// ax_GetElmRelatedAttribute.
int st_RelatedOfType(void* pElement, int iType, int* pnAttr, _AX_ATTRIBUTE** ppzFirst) {
  KutAutoPtr<_AX_ATTRIBUTE*> zAttrs;
  *pnAttr = 0;
  if (const int iStatus = ax_GetElmRelatedAttribute(pElement, iType, pnAttr, &zAttrs.Ref()); iStatus != 0)
    return iStatus;
  if (ppzFirst != nullptr && *pnAttr > 0) *ppzFirst = zAttrs[0];
  return 0;
}

/// Checks that the attribute is a mark of iType on exactly one element of
/// kind eKind and hands out that element. Status: 0, or 11 to 24 as for
/// ax_GetInfoFreeEdgeByExtractionAttr, reported under acName.
int st_ValidateSingleElementMark(const char* acName, _AX_ATTRIBUTE* pzAttr, int iType, uint8_t eKind,
                                 void** ppElement) {
  int iAttrType = 0;
  if (ax_GetAttrType(pzAttr, &iAttrType) != 0) {
    ax_ReportCalleeError(acName, 11, "ax_GetAttrType", kSrc, __LINE__);
    return 11;
  }
  if (iAttrType != iType) {
    ax_ReportError(acName, 12, "Illegal attribute type!", kSrc, __LINE__);
    return 12;
  }
  int nElement = 0;
  KutAutoPtr<void*> zElements;
  if (ax_GetAttrAllElements(pzAttr, &nElement, &zElements.Ref()) != 0) {
    ax_ReportCalleeError(acName, 21, "ax_GetAttrAllElements", kSrc, __LINE__);
    return 21;
  }
  if (nElement != 1) {
    ax_ReportError(acName, 22, "invalid num of elements", kSrc, __LINE__);
    return 22;
  }
  uint8_t eType = AX_NO_ELEMENT_TYPE;
  if (ax_GetElementType(zElements[0], &eType) != 0) {
    ax_ReportCalleeError(acName, 23, "ax_GetElementType", kSrc, __LINE__);
    return 23;
  }
  if (eType != eKind) {
    ax_ReportError(acName, 24, "invalid element type", kSrc, __LINE__);
    return 24;
  }
  if (ppElement != nullptr) *ppElement = zElements[0];
  return 0;
}

/// The body's data-model attribute owner; throws when there is none.
kfc::KxmSmartPtr<kfc::KxmElementOwner> st_AttributeOwner(const _AX_BODY* pzBody) {
  kfc::KxmSmartPtr<kfc::KxmElementOwner> pzOwner;
  if (ax_GetAttrOwnerYrf3AttributeOwner(pzBody, &pzOwner) != 0)
    throw kfc::KxuRuntimeErrorWithMsg("ax_GetAttrOwnerYrf3AttributeOwner", kSrc, __LINE__);
  if (pzOwner.IsNull()) throw kfc::KxuRuntimeError("!pzOwner.IsNull()", kSrc, __LINE__);
  return pzOwner;
}
}  // namespace ax_MarkElementAttribute_cpp

int ax_MaxAttrIdBody(_AX_BODY* pzBody, int* piMax) {
  return ax_GetMaxElementIndexOwner(pzBody, AX_ATTRIBUTE_TYPE, piMax);
}

int ax_MarkRemovableEdge(_AX_EDGE* pzEdge) {
  using namespace ax_MarkElementAttribute_cpp;
  return st_CreateAndAttachMark("ax_MarkRemovableEdge", pzEdge, kAxRemovableEdgeAttrType, {1, 11, 12});
}

int ax_MarkEdgeOfFaceGroupBorder(_AX_EDGE* pzEdge) {
  using namespace ax_MarkElementAttribute_cpp;
  return st_CreateAndAttachMark("ax_MarkEdgeOfFaceGroupBorder", pzEdge, kAxFaceGroupBorderEdgeAttrType,
                                {1, 11, 12});
}

int ax_MarkFreeEdgeByExtraction(_AX_EDGE* pzEdge) {
  using namespace ax_MarkElementAttribute_cpp;
  return st_CreateAndAttachMark("ax_MarkFreeEdgeByExtraction", pzEdge, kAxFreeEdgeByExtractionAttrType,
                                {1, 11, 12});
}

int st_CheckOneAtu(void* pzAtu, void* pbFlag) {
  using namespace ax_MarkElementAttribute_cpp;
  constexpr const char* kName = "st_CheckOneAtu";
  if (pbFlag == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  _AX_ATTRIBUTE* pzAttr = nullptr;
  if (ax_GetAtuAttribute(pzAtu, &pzAttr) != 0) {
    ax_ReportCalleeError(kName, 11, "ax_GetAtuAttribute", kSrc, __LINE__);
    return 11;
  }
  int iType = 0;
  if (ax_GetAttrType(pzAttr, &iType) != 0) {
    ax_ReportCalleeError(kName, 12, "ax_GetAttrType", kSrc, __LINE__);
    return 12;
  }
  if (iType != kAxRemovableEdgeAttrType) return 0;
  *static_cast<int*>(pbFlag) = 1;
  return -1;
}

int ax_EdgeIsMarkedRemovable(_AX_EDGE* pzEdge, int* pbMarked) {
  using namespace ax_MarkElementAttribute_cpp;
  constexpr const char* kName = "ax_EdgeIsMarkedRemovable";
  if (pbMarked == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  int bFlag = 0;
  if (ax_DoForAllWithData(pzEdge, kEdgeAttrUseList, &st_CheckOneAtu, kAxDoForAllStopAtError, &bFlag) > 0) {
    ax_ReportCalleeError(kName, 11, "ax_DoForAllWithData", kSrc, __LINE__);
    return 11;
  }
  *pbMarked = bFlag;
  return 0;
}

int ax_IsEdgeOfFaceGroupBorder(_AX_EDGE* pzEdge, int* pbBorder, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ax_MarkElementAttribute_cpp;
  constexpr const char* kName = "ax_IsEdgeOfFaceGroupBorder";
  if (pbBorder == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  int nAttr = 0;
  _AX_ATTRIBUTE* pzFirst = nullptr;
  if (st_RelatedOfType(pzEdge, kAxFaceGroupBorderEdgeAttrType, &nAttr, &pzFirst) != 0) {
    ax_ReportCalleeError(kName, 11, "ax_GetElmRelatedAttribute", kSrc, __LINE__);
    return 11;
  }
  *pbBorder = nAttr > 0 ? 1 : 0;
  if (nAttr > 0 && ppzAttr != nullptr) *ppzAttr = pzFirst;
  return 0;
}

int ax_GetInfoFreeEdgeByExtractionAttr(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge) {
  using namespace ax_MarkElementAttribute_cpp;
  void* pElement = nullptr;
  const int iStatus = st_ValidateSingleElementMark("ax_GetInfoFreeEdgeByExtractionAttr", pzAttr,
                                                   kAxFreeEdgeByExtractionAttrType, AX_EDGE_TYPE, &pElement);
  if (iStatus != 0) return iStatus;
  if (ppzEdge != nullptr) *ppzEdge = static_cast<_AX_EDGE*>(pElement);
  return 0;
}

int ax_GetAllFreeEdgeByExtractionInBody(_AX_BODY* pzBody, int* pnEdge, _AX_EDGE*** papEdge) {
  using namespace ax_MarkElementAttribute_cpp;
  constexpr const char* kName = "ax_GetAllFreeEdgeByExtractionInBody";
  if (pnEdge == nullptr || papEdge == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  *pnEdge = 0;
  *papEdge = nullptr;
  int nAttr = 0;
  KutAutoPtr<_AX_ATTRIBUTE*> zAttrs;
  if (ax_GetAllAttributeTypeOwner(pzBody, kAxFreeEdgeByExtractionAttrType, &nAttr, &zAttrs.Ref()) != 0) {
    ax_ReportCalleeError(kName, 11, "ax_GetAllAttributeTypeOwner", kSrc, __LINE__);
    return 11;
  }
  if (nAttr <= 0) return 0;
  KutAutoPtr<_AX_EDGE*> zEdges;
  if (ax_calloc(static_cast<std::size_t>(nAttr), sizeof(_AX_EDGE*), &zEdges.Ref()) != 0) {
    ax_ReportCalleeError(kName, 12, "ax_calloc", kSrc, __LINE__);
    return 12;
  }
  int nEdge = 0;
  for (int i = 0; i < nAttr; ++i) {
    _AX_EDGE* pzEdge = nullptr;
    if (const int iStatus = ax_GetInfoFreeEdgeByExtractionAttr(zAttrs[i], &pzEdge); iStatus != 0) {
      ax_ReportCalleeError(kName, iStatus, "ax_GetInfoFreeEdgeByExtractionAttr", kSrc, __LINE__);
      continue;
    }
    zEdges[nEdge++] = pzEdge;
  }
  *pnEdge = nEdge;
  *papEdge = zEdges.Release();
  return 0;
}

int ax_MarkPeriodicSurfaceFailure(void* pElement) {
  using namespace ax_MarkElementAttribute_cpp;
  constexpr const char* kName = "ax_MarkPeriodicSurfaceFailure";
  if (pElement == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  int nAttr = 0;
  if (st_RelatedOfType(pElement, kAxPeriodicSurfaceFailureAttrType, &nAttr, nullptr) != 0) {
    ax_ReportCalleeError(kName, 11, "ax_GetElmRelatedAttribute", kSrc, __LINE__);
    return 11;
  }
  if (nAttr > 0) return 0;
  return st_CreateAndAttachMark(kName, pElement, kAxPeriodicSurfaceFailureAttrType, {12, 13, 14});
}

int ax_MarkSrfLargeDeviationFromOrgAttr2(int nElement, void* const* apElement, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ax_MarkElementAttribute_cpp;
  constexpr const char* kName = "ax_MarkSrfLargeDeviationFromOrgAttr2";
  if (apElement == nullptr) {
    ax_ReportError(kName, 1, "NULL input", kSrc, __LINE__);
    return 1;
  }
  if (ppzAttr != nullptr) *ppzAttr = nullptr;
  if (nElement <= 0) return 0;
  for (int i = 0; i < nElement; ++i) {
    int nAttr = 0;
    if (st_RelatedOfType(apElement[i], kAxSrfLargeDeviationAttrType, &nAttr, nullptr) != 0) {
      ax_ReportCalleeError(kName, 11, "ax_GetElmRelatedAttribute", kSrc, __LINE__);
      return 11;
    }
    if (nAttr > 0) return -1;
  }
  _AX_BODY* pzBody = nullptr;
  if (ax_GetElementBody(apElement[0], &pzBody) != 0 || pzBody == nullptr) {
    ax_ReportCalleeError(kName, 12, "ax_GetElementBody", kSrc, __LINE__);
    return 12;
  }
  for (int i = 1; i < nElement; ++i) {
    _AX_BODY* pzOther = nullptr;
    if (ax_GetElementBody(apElement[i], &pzOther) != 0 || pzOther == nullptr) {
      ax_ReportCalleeError(kName, 13, "ax_GetElementBody", kSrc, __LINE__);
      return 13;
    }
    if (pzOther != pzBody) {
      ax_ReportError(kName, 14, "t-surface are not related to the same body", kSrc, __LINE__);
      return 14;
    }
  }
  int iMax = 0;
  if (ax_MaxAttrIdBody(pzBody, &iMax) != 0) {
    ax_ReportCalleeError(kName, 15, "ax_MaxAttrIdBody", kSrc, __LINE__);
    return 15;
  }
  _AX_ATTRIBUTE* pzAttr = nullptr;
  if (ax_CreateAttribute(iMax + 1, kAxSrfLargeDeviationAttrType, pzBody, &pzAttr) != 0) {
    ax_ReportCalleeError(kName, 16, "ax_CreateAttribute", kSrc, __LINE__);
    return 16;
  }
  for (int i = 0; i < nElement; ++i) {
    if (ax_AttachAttribute(apElement[i], pzAttr) == 0) continue;
    ax_ReportCalleeError(kName, 17, "ax_AttachAttribute", kSrc, __LINE__);
    // A mark on only some of the surfaces would tell a later pass less than
    // none: it goes again.
    if (ax_delatr(&pzAttr) != 0) ax_ReportCalleeError(kName, 17, "ax_delatr", kSrc, __LINE__);
    return 17;
  }
  if (ppzAttr != nullptr) *ppzAttr = pzAttr;
  return 0;
}

int ax_MarkSrfLargeDeviationFromOrgAttr(void* pElement) {
  void* const apElement[1] = {pElement};
  return ax_MarkSrfLargeDeviationFromOrgAttr2(1, apElement, nullptr);
}

int ax_IsMarkSrfLargeDeviationFromOrgAttr(void* pElement, int* pbMarked) {
  using namespace ax_MarkElementAttribute_cpp;
  constexpr const char* kName = "ax_IsMarkSrfLargeDeviationFromOrgAttr";
  if (pbMarked == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  int nAttr = 0;
  if (st_RelatedOfType(pElement, kAxSrfLargeDeviationAttrType, &nAttr, nullptr) != 0) {
    ax_ReportCalleeError(kName, 11, "ax_GetElmRelatedAttribute", kSrc, __LINE__);
    return 11;
  }
  *pbMarked = nAttr > 0 ? 1 : 0;
  return 0;
}

int ax_DeleteSrfLargeDeviationFromOrgAttr(void* pElement) {
  using namespace ax_MarkElementAttribute_cpp;
  constexpr const char* kName = "ax_DeleteSrfLargeDeviationFromOrgAttr";
  int nAttr = 0;
  KutAutoPtr<_AX_ATTRIBUTE*> zAttrs;
  if (ax_GetElmRelatedAttribute(pElement, kAxSrfLargeDeviationAttrType, &nAttr, &zAttrs.Ref()) != 0) {
    ax_ReportCalleeError(kName, 11, "ax_GetElmRelatedAttribute", kSrc, __LINE__);
    return 11;
  }
  if (nAttr > 1) ax_ReportCalleeError(kName, -1, "Invalid number of attribute", kSrc, __LINE__);
  for (int i = 0; i < nAttr; ++i) {
    _AX_ATTRIBUTE* pzAttr = zAttrs[i];
    int nUser = 0;
    if (ax_GetAttrAllElements(pzAttr, &nUser, nullptr) != 0) {
      ax_ReportCalleeError(kName, 12, "ax_GetAttrAllElements", kSrc, __LINE__);
      return 12;
    }
    if (nUser <= 1) {
      if (ax_delatr(&pzAttr) != 0) {
        ax_ReportCalleeError(kName, 13, "ax_delatr", kSrc, __LINE__);
        return 13;
      }
      continue;
    }
    if (ax_SeparateAttribute(pElement, pzAttr, nullptr) != 0) {
      ax_ReportCalleeError(kName, 13, "ax_SeparateAttribute", kSrc, __LINE__);
      return 13;
    }
  }
  return 0;
}

int st_GetSelectedFilletFaceAttr(_AX_BODY* pzBody, int bCreate, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ax_MarkElementAttribute_cpp;
  constexpr const char* kName = "st_GetSelectedFilletFaceAttr";
  try {
    if (ppzAttr == nullptr) throw kfc::KxuRuntimeError("ppzAttr != 0", kSrc, __LINE__);
    *ppzAttr = nullptr;
    const kfc::KxmSmartPtr<kfc::KxmElementOwner> pzOwner = st_AttributeOwner(pzBody);
    kfc::KxmSmartPtr<kfc::KxmAttribute> pzYrf3Attr = pzOwner->GetFirstAttributeOfType(kAxSelectedFilletFaceAttrType);
    if (pzYrf3Attr.IsNull()) {
      if (bCreate == 0) return -1;
      pzYrf3Attr = pzOwner->CreateAttribute();
      if (pzYrf3Attr.IsNull()) throw kfc::KxuRuntimeError("!pzYrf3Attr.IsNull()", kSrc, __LINE__);
      pzYrf3Attr->SetAttributeType(kAxSelectedFilletFaceAttrType);
    }
    *ppzAttr = static_cast<_AX_ATTRIBUTE*>(zuk::KelElementCast::GetYrf2Attribute(pzYrf3Attr));
    if (*ppzAttr == nullptr) throw kfc::KxuRuntimeErrorWithMsg("KelElementCast::GetYrf2Attribute", kSrc, __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_GetSelectedFilletFaceInBody(_AX_BODY* pzBody, int* pnFace, _AX_FACE*** papFace) {
  using namespace ax_MarkElementAttribute_cpp;
  constexpr const char* kName = "ax_GetSelectedFilletFaceInBody";
  try {
    if (pnFace == nullptr) throw kfc::KxuRuntimeError("pnFace != 0", kSrc, __LINE__);
    *pnFace = 0;
    _AX_ATTRIBUTE* pzAttr = nullptr;
    const int iStatus = st_GetSelectedFilletFaceAttr(pzBody, 0, &pzAttr);
    if (iStatus == -1) return 0;
    if (iStatus != 0) throw kfc::KxuRuntimeErrorWithMsg("st_GetSelectedFilletFaceAttr", kSrc, __LINE__);
    if (ax_GetAttrAllElements(pzAttr, pnFace, reinterpret_cast<void***>(papFace)) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_GetAttrAllElements", kSrc, __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_MarkSelectedFilletFace(_AX_FACE* pzFace) {
  using namespace ax_MarkElementAttribute_cpp;
  constexpr const char* kName = "ax_MarkSelectedFilletFace";
  try {
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(pzFace, &pzBody) != 0 || pzBody == nullptr)
      throw kfc::KxuRuntimeErrorWithMsg("ax_GetElementBody", kSrc, __LINE__);
    _AX_ATTRIBUTE* pzAttr = nullptr;
    if (st_GetSelectedFilletFaceAttr(pzBody, 1, &pzAttr) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("st_GetSelectedFilletFaceAttr", kSrc, __LINE__);
    // A face selected already (-1) is no failure.
    if (ax_AttachAttribute(pzFace, pzAttr) > 0) throw kfc::KxuRuntimeErrorWithMsg("ax_AttachAttribute", kSrc, __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_RemoveSelectedFilletFaceAttr(_AX_BODY* pzBody) {
  using namespace ax_MarkElementAttribute_cpp;
  constexpr const char* kName = "ax_RemoveSelectedFilletFaceAttr";
  try {
    _AX_ATTRIBUTE* pzAttr = nullptr;
    const int iStatus = st_GetSelectedFilletFaceAttr(pzBody, 0, &pzAttr);
    if (iStatus == -1) return 0;
    if (iStatus != 0) throw kfc::KxuRuntimeErrorWithMsg("st_GetSelectedFilletFaceAttr", kSrc, __LINE__);
    if (ax_delatr(&pzAttr) != 0) throw kfc::KxuRuntimeErrorWithMsg("ax_delatr", kSrc, __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
