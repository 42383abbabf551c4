// The data-model side of the attribute queries: relation pairs walked from the
// related element, optionally through the element references of its alias.
#include "zuk_element/ax_GetYrf3ElementRelatedAttribute.h"

#include <vector>

#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmElementAlias.h"
#include "kfc_model/KxmGenericRUHList.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmImportedElementBase.h"
#include "kfc_model/KxmOccurrence.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/KelElementCast.h"
#include "zuk_access/ax_GetInstanceData.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"

namespace ax_GetYrf3ElementRelatedAttribute_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_GetYrf3ElementRelatedAttribute";
constexpr int kAllTypes = -1;
constexpr int kUserAttributeType = 23;
constexpr const char* kRelElemKey = "$RelElem";

using AttrList = std::vector<_AX_ATTRIBUTE*>;

/// Appends the attributes of the type related to the element under the key.
void st_GetYrf3ElementRelatedAttribute(const kfc::KxmElement* pzElement, int iType, const char* acKey,
                                       AttrList* pvecAttr) {
  try {
    if (pzElement == nullptr) throw kfc::KxuRuntimeError("pzElement != 0", kSrc, __LINE__);
    if (pzElement->GetGenericRUHListIfAny() == nullptr) return;
    const int32_t iKeyCode = pzElement->PrepareGruhMeaningCodeFromText(acKey);
    for (auto it = pzElement->GetGruhSlaveWholeListBegin(), end = pzElement->GetGruhSlaveWholeListEnd(); it != end;
         ++it) {
      const kfc::KxmGenericRUHListRelation* const pzRelation = it.GetCurrentRelation();
      if (pzRelation == nullptr || pzRelation->GetMeaningCode() != iKeyCode) continue;
      kfc::KxmAttribute* const pzAttr = kfc::KfxDynamicCast<kfc::KxmAttribute>(pzRelation->GetMasterElement());
      if (pzAttr == nullptr) continue;
      if (iType != kAllTypes && pzAttr->GetAttributeType() != iType) continue;
      pvecAttr->push_back(
          static_cast<_AX_ATTRIBUTE*>(zuk::KelElementCast::GetYrf2Attribute(kfc::KxmSmartPtr<kfc::KxmElement>(pzAttr))));
    }
  }
  KXU_CATCH_RETHROW("st_GetYrf3ElementRelatedAttribute", kSrc)
}

/// The same for every element reference bound to the element's alias.
void st_GetElementReferenceRelatedAttribute(const kfc::KxmElement* pzElement, int iType, const char* acKey,
                                            AttrList* pvecAttr) {
  try {
    if (pzElement == nullptr) throw kfc::KxuRuntimeError("pzElement != 0", kSrc, __LINE__);
    kfc::KxmSmartPtr<kfc::KxmElementAlias> pzAlias;
    pzElement->GetAliasRUH().GetPairElement(pzAlias);
    if (pzAlias.IsNull()) return;
    for (const kfc::KxmSmartPtr<kfc::KxmImportedElementBase>& pzReference : pzAlias->GetAllReferringElement()) {
      if (!pzReference.IsNull()) st_GetYrf3ElementRelatedAttribute(pzReference.GetPointer(), iType, acKey, pvecAttr);
    }
  }
  KXU_CATCH_RETHROW("st_GetElementReferenceRelatedAttribute", kSrc)
}

/// The collected attributes handed out as count and, when asked for, array.
void st_HandOut(const AttrList& vecAttr, int* pnAttr, _AX_ATTRIBUTE*** papAttr) {
  if (papAttr != nullptr) {
    _AX_ATTRIBUTE** apOut = nullptr;
    if (!vecAttr.empty()) {
      if (ax_calloc(vecAttr.size(), sizeof(_AX_ATTRIBUTE*), &apOut) != 0)
        throw kfc::KxuRuntimeErrorWithMsg("ax_calloc", kSrc, __LINE__);
      for (std::size_t i = 0; i < vecAttr.size(); ++i) apOut[i] = vecAttr[i];
    }
    *papAttr = apOut;
  }
  *pnAttr = static_cast<int>(vecAttr.size());
}

int st_Query(const char* acName, const kfc::KxmSmartPtr<kfc::KxmElement>& pzElement, int iType, const char* acKey,
             int bWithReferences, int* pnAttr, _AX_ATTRIBUTE*** papAttr) {
  try {
    if (pzElement.IsNull()) throw kfc::KxuRuntimeError("pzElement != 0", kSrc, __LINE__);
    if (pnAttr == nullptr) throw kfc::KxuRuntimeError("pnAttr != 0", kSrc, __LINE__);
    if (acKey == nullptr) throw kfc::KxuRuntimeError("acKey != 0", kSrc, __LINE__);
    AttrList vecAttr;
    st_GetYrf3ElementRelatedAttribute(pzElement.GetPointer(), iType, acKey, &vecAttr);
    if (bWithReferences != 0) st_GetElementReferenceRelatedAttribute(pzElement.GetPointer(), iType, acKey, &vecAttr);
    st_HandOut(vecAttr, pnAttr, papAttr);
    return 0;
  }
  KXU_CATCH_STATUS(acName, kSrc)
}
}  // namespace ax_GetYrf3ElementRelatedAttribute_cpp

int ax_GetYrf3ElementRelatedAttribute2(const kfc::KxmSmartPtr<kfc::KxmElement>& pzElement, int iType,
                                       const char* acKey, int bWithReferences, int* pnAttr,
                                       _AX_ATTRIBUTE*** papAttr) {
  return ax_GetYrf3ElementRelatedAttribute_cpp::st_Query("ax_GetYrf3ElementRelatedAttribute2", pzElement, iType,
                                                        acKey, bWithReferences, pnAttr, papAttr);
}

int ax_GetYrf3ElementRelatedAttribute(const kfc::KxmSmartPtr<kfc::KxmElement>& pzElement, int iType,
                                      const char* acKey, int* pnAttr, _AX_ATTRIBUTE*** papAttr) {
  return ax_GetYrf3ElementRelatedAttribute_cpp::st_Query("ax_GetYrf3ElementRelatedAttribute", pzElement, iType, acKey,
                                                        0, pnAttr, papAttr);
}

int e3_GetElementUserAttribute(const kfc::KxmSmartPtr<kfc::KxmElement>& pzElement, int* pnAttr,
                               _AX_ATTRIBUTE*** papAttr) {
  using namespace ax_GetYrf3ElementRelatedAttribute_cpp;
  return ax_GetYrf3ElementRelatedAttribute(pzElement, kUserAttributeType, kRelElemKey, pnAttr, papAttr);
}

int e3_GetElementUserAttribute2(const kfc::KxmSmartPtr<kfc::KxmElement>& pzElement, int bWithReferences,
                                int* pnAttr, _AX_ATTRIBUTE*** papAttr) {
  using namespace ax_GetYrf3ElementRelatedAttribute_cpp;
  return ax_GetYrf3ElementRelatedAttribute2(pzElement, kUserAttributeType, kRelElemKey, bWithReferences, pnAttr,
                                            papAttr);
}

int e3_GetOccInstUserAttribute(const kfc::KxmSmartPtr<kfc::KxmOccInst>& pzOccInst, int* pnAttr,
                               _AX_ATTRIBUTE*** papAttr) {
  using namespace ax_GetYrf3ElementRelatedAttribute_cpp;
  try {
    if (pzOccInst.IsNull()) throw kfc::KxuRuntimeError("!pzOccInst.IsNull()", kSrc, __LINE__);
    const kfc::KxmSmartPtr<kfc::KxmOccurrence> pzParent = pzOccInst->GetParentOccurrence();
    if (pzParent.IsNull() || !pzParent->IsRoot())
      throw kfc::KxuRuntimeError("target OccInst is not child of root occurrence", kSrc, __LINE__);
    if (ax_GetYrf3ElementRelatedAttribute(kfc::KxmSmartPtr<kfc::KxmElement>(pzOccInst), kUserAttributeType,
                                          kRelElemKey, pnAttr, papAttr) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_GetYrf3ElementRelatedAttribute", kSrc, __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS("e3_GetOccInstUserAttribute", kSrc)
}

int ax_GetInstanceUserAttribute(_AX_INSTANCE* pzInstance, int* pnAttr, _AX_ATTRIBUTE*** papAttr) {
  using namespace ax_GetYrf3ElementRelatedAttribute_cpp;
  try {
    kfc::KxmSmartPtr<kfc::KxmOccInst> pzOccInst;
    if (ax_GetInstanceYrf3OccInst(pzInstance, &pzOccInst) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_GetInstanceYrf3OccInst", kSrc, __LINE__);
    if (e3_GetOccInstUserAttribute(pzOccInst, pnAttr, papAttr) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("e3_GetOccInstUserAttribute", kSrc, __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetInstanceUserAttribute", kSrc)
}
