// The relations of a body's attributes across a body copy: the copied
// attributes follow the copied elements and stop reaching into the source body.
#include "zuk_element/ax_CopyAttributeRelationInBody.h"

#include <cstdint>

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetAttrOwner.h"
#include "zuk_element/ax_AttachAttribute.h"
#include "zuk_element/ax_GetElementBody.h"
#include "zuk_element/ax_GetElmRelatedAttribute.h"
#include "zuk_element/ax_MappingArray.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_list/ax_getidx.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"

namespace ax_CopyAttributeRelationInBody_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_CopyAttributeRelationInBody";

/// The related elements of an attribute, freed on every way out.
struct ElementArray {
  int n = 0;
  void** p = nullptr;
  ElementArray() = default;
  ElementArray(const ElementArray&) = delete;
  ElementArray& operator=(const ElementArray&) = delete;
  ~ElementArray() { ax_free(&p); }
};

/// The attribute's owner record; *pbModel tells an attribute of the model.
/// Status: 0; 1 after the report.
int st_ReadOwner(const char* acName, _AX_ATTRIBUTE* pzAttr, void** ppOwner, bool* pbModel) {
  char eOwnerType = 0;
  if (ax_GetAttrOwner(pzAttr, &eOwnerType, ppOwner) != 0) {
    ax_ReportError(acName, 1, "ax_GetAttrOwner", kSrc, __LINE__);
    return 1;
  }
  *pbModel = static_cast<uint8_t>(eOwnerType) == AX_MODEL_TYPE;
  return 0;
}

/// The related elements. Status: 0; 2 after the report.
int st_ReadRelated(const char* acName, _AX_ATTRIBUTE* pzAttr, ElementArray* pzElements) {
  if (ax_GetAttrRelatedElement(pzAttr, &pzElements->n, nullptr, &pzElements->p) != 0) {
    ax_ReportError(acName, 2, "ax_GetAttrRelatedElement", kSrc, __LINE__);
    return 2;
  }
  return 0;
}

/// *ppzBody := the element's body, null when it has none.
/// Status: 0; 3 after the report.
int st_ReadBody(const char* acName, void* pElement, _AX_BODY** ppzBody) {
  if (ax_GetElementBody(pElement, ppzBody) > 0) {
    ax_ReportError(acName, 3, "ax_GetElementBody", kSrc, __LINE__);
    return 3;
  }
  return 0;
}

/// *ppCopy := the element's copy in its kind's map, null for none or a kind
/// without a map. Status: 0; 11, 12 after the report (12 with the callee's status).
int st_LookupCopy(const char* acName, void* pElement, const AX_MAPPING_ARRAY& zMapping, void** ppCopy) {
  *ppCopy = nullptr;
  uint8_t eType = AX_NO_ELEMENT_TYPE;
  if (ax_GetElementType(pElement, &eType) != 0) {
    ax_ReportError(acName, 11, "ax_GetElementType", kSrc, __LINE__);
    return 11;
  }
  int iId = 0;
  if (const int iStatus = ax_getidx(pElement, &iId); iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_getidx", kSrc, __LINE__);
    return 12;
  }
  const AX_MAPPING_ARRAY::Kind eKind = AX_MAPPING_ARRAY::KindOfElementType(eType);
  if (eKind != AX_MAPPING_ARRAY::kKindCount) *ppCopy = zMapping.Lookup(eKind, iId);
  return 0;
}
}  // namespace ax_CopyAttributeRelationInBody_cpp

int ax_CopyAttributeRelationInBody(_AX_ATTRIBUTE* pzAttr, const AX_MAPPING_ARRAY* pzMapping) {
  using namespace ax_CopyAttributeRelationInBody_cpp;
  constexpr const char* kName = "ax_CopyAttributeRelationInBody";
  try {
    if (pzMapping == nullptr) {
      ax_ReportError(kName, 10, "No mapping table", kSrc, __LINE__);
      return 10;
    }
    void* pOwner = nullptr;
    bool bModel = false;
    if (const int iStatus = st_ReadOwner(kName, pzAttr, &pOwner, &bModel); iStatus != 0) return iStatus;
    if (bModel) return 0;
    int iId = 0;
    if (const int iStatus = ax_getidx(pzAttr, &iId); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_getidx", kSrc, __LINE__);
      return 12;
    }
    _AX_ATTRIBUTE* const pzCopy =
        static_cast<_AX_ATTRIBUTE*>(pzMapping->Lookup(AX_MAPPING_ARRAY::kAttribute, iId));
    if (pzCopy == nullptr) return 0;
    ElementArray zElements;
    if (const int iStatus = st_ReadRelated(kName, pzAttr, &zElements); iStatus != 0) return iStatus;
    for (int i = 0; i < zElements.n; ++i) {
      void* const pElement = zElements.p[i];
      _AX_BODY* pzBody = nullptr;
      if (const int iStatus = st_ReadBody(kName, pElement, &pzBody); iStatus != 0) return iStatus;
      if (pzBody == nullptr || pzBody != pOwner) continue;
      void* pCopy = nullptr;
      if (const int iStatus = st_LookupCopy(kName, pElement, *pzMapping, &pCopy); iStatus != 0) return iStatus;
      if (pCopy == nullptr) continue;
      if (ax_AttachAttribute(pCopy, pzCopy) != 0) {
        ax_ReportError(kName, 21, "ax_AttachAttribute", kSrc, __LINE__);
        return 21;
      }
    }
    return 0;
  }
  KXU_CATCH_STATUS("ax_CopyAttributeRelationInBody", ax_CopyAttributeRelationInBody_cpp::kSrc)
}

int ax_LimitAttributeRelationInBody(_AX_ATTRIBUTE* pzAttr, const AX_MAPPING_ARRAY* pzMapping) {
  using namespace ax_CopyAttributeRelationInBody_cpp;
  constexpr const char* kName = "ax_LimitAttributeRelationInBody";
  try {
    void* pOwner = nullptr;
    bool bModel = false;
    if (const int iStatus = st_ReadOwner(kName, pzAttr, &pOwner, &bModel); iStatus != 0) return iStatus;
    if (bModel) return 0;
    ElementArray zElements;
    if (const int iStatus = st_ReadRelated(kName, pzAttr, &zElements); iStatus != 0) return iStatus;
    for (int i = 0; i < zElements.n; ++i) {
      void* const pElement = zElements.p[i];
      _AX_BODY* pzBody = nullptr;
      if (const int iStatus = st_ReadBody(kName, pElement, &pzBody); iStatus != 0) return iStatus;
      if (pzBody == nullptr || pzBody == pOwner) continue;
      void* pCopy = nullptr;
      if (pzMapping != nullptr) {
        if (const int iStatus = st_LookupCopy(kName, pElement, *pzMapping, &pCopy); iStatus != 0) return iStatus;
      }
      if (ax_SeparateAttribute(pElement, pzAttr, nullptr) != 0) {
        ax_ReportError(kName, 4, "ax_SeparateAttribute", kSrc, __LINE__);
        return 4;
      }
      // Related already (-1) or nothing to relate to (-2) leaves the copy as it is.
      if (pCopy != nullptr && ax_AttachAttribute(pCopy, pzAttr) > 0) {
        ax_ReportError(kName, 21, "ax_AttachAttribute", kSrc, __LINE__);
        return 21;
      }
    }
    return 0;
  }
  KXU_CATCH_STATUS("ax_LimitAttributeRelationInBody", ax_CopyAttributeRelationInBody_cpp::kSrc)
}
