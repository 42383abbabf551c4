// The attribute queries of the element side: attributes related to an element,
// elements related to an attribute.
#include "zuk_element/ax_GetElmRelatedAttribute.h"

#include <cstdint>

#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_element/ax_ElementAttrUseList.h"
#include "zuk_element/ax_GetAllAttribute.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"

namespace ax_GetElmRelatedAttribute_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_GetElmRelatedAttribute";
constexpr int kUsesOfAttributeList = 28;
constexpr int kAllTypes = -1;
constexpr int kUserAttributeType = 23;

/// One pass over the uses: counts the attributes of the type and, with an
/// array, stores them. Status: 0, or the code given for a failed read of the
/// attribute (iAttrCode) or of its type (iAttrCode + 1), after the report.
int st_PassOverUses(void** apUse, int nUse, int iType, int iAttrCode, int* pnMatch, _AX_ATTRIBUTE** apAttr) {
  constexpr const char* kName = "ax_GetElmRelatedAttribute";
  int nMatch = 0;
  for (int i = 0; i < nUse; ++i) {
    _AX_ATTRIBUTE* pzAttr = nullptr;
    if (const int iStatus = ax_GetAtuAttribute(apUse[i], &pzAttr); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetAtuAttribute", kSrc, __LINE__);
      return iAttrCode;
    }
    int iAttrType = 0;
    if (const int iStatus = ax_GetAttrType(pzAttr, &iAttrType); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetAttrType", kSrc, __LINE__);
      return iAttrCode + 1;
    }
    if (iType != kAllTypes && iAttrType != iType) continue;
    if (apAttr != nullptr) apAttr[nMatch] = pzAttr;
    ++nMatch;
  }
  *pnMatch = nMatch;
  return 0;
}
}  // namespace ax_GetElmRelatedAttribute_cpp

int ax_GetElmRelatedAttribute(void* pElement, int iType, int* pnAttr, _AX_ATTRIBUTE*** papAttr) {
  using namespace ax_GetElmRelatedAttribute_cpp;
  constexpr const char* kName = "ax_GetElmRelatedAttribute";
  if (pElement == nullptr || pnAttr == nullptr) {
    ax_ReportError(kName, 10, "NULL pointer", kSrc, __LINE__);
    return 10;
  }
  *pnAttr = 0;
  int nUse = 0;
  KutAutoPtr<void*> zUses;
  if (const int iCode = ax_GetElementAllAttrUse(kName, pElement, 1, 2, &nUse, &zUses.Ref()); iCode != 0)
    return iCode;
  int nMatch = nUse;
  if (iType != kAllTypes) {
    if (const int iCode = st_PassOverUses(zUses.Ref(), nUse, iType, 3, &nMatch, nullptr); iCode != 0) return iCode;
  }
  if (nMatch > 0 && papAttr != nullptr) {
    KutAutoPtr<_AX_ATTRIBUTE*> zAttrs;
    if (const int iStatus = ax_calloc(static_cast<std::size_t>(nMatch), sizeof(_AX_ATTRIBUTE*), &zAttrs.Ref());
        iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_calloc", kSrc, __LINE__);
      return 5;
    }
    // The first pass sized the array; the second may only find as many.
    if (const int iCode = st_PassOverUses(zUses.Ref(), nUse, iType, 6, &nMatch, zAttrs.Ref()); iCode != 0) return iCode;
    *papAttr = zAttrs.Release();
  }
  *pnAttr = nMatch;
  return 0;
}

int ax_GetElmRelatedAttribute2(void* pElement, int iType, int* pnAttr, _AX_ATTRIBUTE*** papAttr) {
  using namespace ax_GetElmRelatedAttribute_cpp;
  constexpr const char* kName = "ax_GetElmRelatedAttribute2";
  if (pElement == nullptr || pnAttr == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  uint8_t eType = AX_NO_ELEMENT_TYPE;
  if (const int iStatus = ax_GetElementType(pElement, &eType); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetElementType", kSrc, __LINE__);
    return 2;
  }
  if (eType != AX_MODEL_TYPE) {
    if (ax_GetElmRelatedAttribute(pElement, iType, pnAttr, papAttr) != 0) {
      ax_ReportError(kName, 13, "ax_GetElmRelatedAttribute", kSrc, __LINE__);
      return 13;
    }
    return 0;
  }
  int nOwned = 0;
  KutAutoPtr<_AX_ATTRIBUTE*> zAttrs;
  if (const int iStatus = ax_GetAllAttributeTypeOwner(pElement, iType, &nOwned, &zAttrs.Ref()); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetAllAttributeTypeOwner", kSrc, __LINE__);
    return 11;
  }
  // Keep, in place and in order, the attributes related to no element.
  int nFree = 0;
  for (int i = 0; i < nOwned; ++i) {
    int nUse = 0;
    if (const int iStatus = ax_GetAllElement(zAttrs[i], kUsesOfAttributeList, &nUse, nullptr); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetAllElement", kSrc, __LINE__);
      return 12;
    }
    if (nUse == 0) zAttrs[nFree++] = zAttrs[i];
  }
  for (int i = nFree; i < nOwned; ++i) zAttrs[i] = nullptr;
  *pnAttr = nFree;
  if (papAttr != nullptr) *papAttr = zAttrs.Release();
  return 0;
}

int ax_GetElementUserAttribute(void* pElement, int* pnAttr, _AX_ATTRIBUTE*** papAttr) {
  return ax_GetElmRelatedAttribute2(pElement, ax_GetElmRelatedAttribute_cpp::kUserAttributeType, pnAttr, papAttr);
}

int ax_GetAttrRelatedElement(_AX_ATTRIBUTE* pzAttr, int* pnElement, char** paeType, void*** papElement) {
  using namespace ax_GetElmRelatedAttribute_cpp;
  constexpr const char* kName = "ax_GetAttrRelatedElement";
  if (pnElement == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  int nUse = 0;
  KutAutoPtr<void*> zUses;
  if (const int iStatus = ax_GetAllElement(pzAttr, kUsesOfAttributeList, &nUse, &zUses.Ref()); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetAllElement", kSrc, __LINE__);
    return 1;
  }
  *pnElement = nUse;
  if (nUse == 0) return 0;
  KutAutoPtr<char> zTypes;
  if (const int iStatus = ax_calloc(static_cast<std::size_t>(nUse), sizeof(char), &zTypes.Ref()); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_calloc", kSrc, __LINE__);
    return 2;
  }
  KutAutoPtr<void*> zElements;
  if (const int iStatus = ax_calloc(static_cast<std::size_t>(nUse), sizeof(void*), &zElements.Ref()); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_calloc", kSrc, __LINE__);
    return 3;
  }
  for (int i = 0; i < nUse; ++i) {
    if (const int iStatus = ax_GetAtuElement(zUses[i], &zElements[i]); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetAtuElement", kSrc, __LINE__);
      return 4;
    }
    uint8_t eType = AX_NO_ELEMENT_TYPE;
    if (const int iStatus = ax_GetElementType(zElements[i], &eType); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetElementType", kSrc, __LINE__);
      return 5;
    }
    zTypes[i] = static_cast<char>(eType);
  }
  if (paeType != nullptr) *paeType = zTypes.Release();
  if (papElement != nullptr) *papElement = zElements.Release();
  return 0;
}

int ax_GetAttrRelatedElementType(_AX_ATTRIBUTE* pzAttr, int eElementType, int* pnElement, void*** papElement) {
  using namespace ax_GetElmRelatedAttribute_cpp;
  constexpr const char* kName = "ax_GetAttrRelatedElementType";
  if (pnElement == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  int nUse = 0;
  KutAutoPtr<void*> zUses;
  if (const int iStatus = ax_GetAllElement(pzAttr, kUsesOfAttributeList, &nUse, &zUses.Ref()); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetAllElement", kSrc, __LINE__);
    return 2;
  }
  *pnElement = 0;
  if (nUse == 0) return 0;
  KutAutoPtr<void*> zElements;
  if (const int iStatus = ax_calloc(static_cast<std::size_t>(nUse), sizeof(void*), &zElements.Ref()); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_calloc", kSrc, __LINE__);
    return 3;
  }
  const auto cWanted = static_cast<signed char>(eElementType);
  int nMatch = 0;
  for (int i = 0; i < nUse; ++i) {
    void* pElement = nullptr;
    if (const int iStatus = ax_GetAtuElement(zUses[i], &pElement); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetAtuElement", kSrc, __LINE__);
      return 4;
    }
    uint8_t eType = AX_NO_ELEMENT_TYPE;
    if (const int iStatus = ax_GetElementType(pElement, &eType); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetElementType", kSrc, __LINE__);
      return 5;
    }
    if (static_cast<signed char>(eType) == cWanted) zElements[nMatch++] = pElement;
  }
  *pnElement = nMatch;
  if (papElement != nullptr) *papElement = zElements.Release();
  return 0;
}
