// The attributes an element hands on when it is copied, split, merged or
// replaced, and the companions of the element references that point at it.
#include "zuk_element/ax_CopyNonAssemblyAttribute.h"

#include <vector>

#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmElementAlias.h"
#include "kfc_model/KxmElementOwner.h"
#include "kfc_model/KxmElementOwnerScope.h"
#include "kfc_model/KxmGenericRUHList.h"
#include "kfc_model/KxmGenericRUHListIterator.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmImportedElementBase.h"
#include "kfc_model/KxmOccurrence.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetAttrOwner.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_element/ax_ElementAttrUseList.h"
#include "zuk_element/ax_GetElementBody.h"
#include "zuk_element/ax_delatr.h"
#include "zuk_env/KacElementCast.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"

namespace ax_CopyNonAssemblyAttribute_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_CopyNonAssemblyAttribute";
constexpr int kGroupAttributeType = 3;
constexpr int kAnnotationType = 26;
constexpr int kAnnotationType2 = 30001;

/// Whether an attribute of the source may follow it onto its copy inside the
/// same body: not a group, not held by another body, and not one that only
/// describes the source. *pbFollow is cleared first.
/// Status: 0; 11, 12, 13 as st_CopyNonAssemblyAttribute (reported here).
int st_AttributeFollows(const char* acName, void* pUse, const _AX_BODY* pzSourceBody, bool* pbFollow) {
  *pbFollow = false;
  _AX_ATTRIBUTE* pzAttr = nullptr;
  if (const int iStatus = ax_GetAtuAttribute(pUse, &pzAttr); iStatus != 0 || pzAttr == nullptr) {
    ax_ReportError(acName, iStatus, "ax_GetAtuAttribute", kSrc, __LINE__);
    return 11;
  }
  char eOwnerType = 0;
  void* pOwner = nullptr;
  if (ax_GetAttrOwner(pzAttr, &eOwnerType, &pOwner) != 0) {
    ax_ReportError(acName, 12, "ax_GetAttrOwner", kSrc, __LINE__);
    return 12;
  }
  if (pzSourceBody != nullptr && static_cast<uint8_t>(eOwnerType) == AX_BODY_TYPE && pOwner != pzSourceBody)
    return 0;
  int iType = 0;
  if (const int iStatus = ax_GetAttrType(pzAttr, &iType); iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_GetAttrType", kSrc, __LINE__);
    return 13;
  }
  if (iType == kGroupAttributeType) return 0;
  int bDependent = 0;
  int bDeleteWithElement = 1;
  if (const int iStatus = ax_IsElmDependentAttr2(pzAttr, &bDependent, &bDeleteWithElement); iStatus != 0) {
    ax_ReportCalleeError(acName, iStatus, "ax_IsElmDependentAttr2", kSrc, __LINE__);
    return 0;
  }
  *pbFollow = bDependent == 0 || bDeleteWithElement == 0;
  return 0;
}

/// Relates the target to the source's attributes that may follow it.
/// Status: 0; 1 "Null Pointer" or source body; 2 target body; 3 use-list
/// type; 4 uses; 11 attribute; 12 owner; 13 type. Raises when the target has
/// no data-model element to take the uses.
int st_CopyNonAssemblyAttribute(void* pFromElm, void* pToElm) {
  constexpr const char* kName = "st_CopyNonAssemblyAttribute";
  if (pFromElm == nullptr || pToElm == nullptr) {
    ax_ReportError(kName, 1, "Null Pointer", kSrc, __LINE__);
    return 1;
  }
  _AX_BODY* pzFromBody = nullptr;
  if (const int iStatus = ax_GetElementBody(pFromElm, &pzFromBody); iStatus > 0) {
    ax_ReportError(kName, iStatus, "ax_GetElementBody", kSrc, __LINE__);
    return 1;
  }
  _AX_BODY* pzToBody = nullptr;
  if (const int iStatus = ax_GetElementBody(pToElm, &pzToBody); iStatus > 0) {
    ax_ReportError(kName, iStatus, "ax_GetElementBody", kSrc, __LINE__);
    return 2;
  }
  // Attributes do not follow an element into another body here.
  if (pzFromBody != nullptr && pzToBody != nullptr && pzFromBody != pzToBody) return 0;

  int nUse = 0;
  KutAutoPtr<void*> zUses;
  if (const int iCode = ax_GetElementAllAttrUse(kName, pFromElm, 3, 4, &nUse, &zUses.Ref()); iCode != 0)
    return iCode;
  kfc::KxmSmartPtr<kfc::KxmElement> pzTarget;  // made on first need only
  for (int i = 0; i < nUse; ++i) {
    bool bFollow = false;
    if (const int iStatus = st_AttributeFollows(kName, zUses[i], pzFromBody, &bFollow); iStatus != 0) return iStatus;
    if (!bFollow) continue;
    kfc::KxmGenericRUHListRelation* pzUse = nullptr;
    if (ax_GetAtuYrf3AttrUse(zUses[i], &pzUse) != 0 || pzUse == nullptr) {
      ax_ReportError(kName, 0, "ax_GetAtuYrf3AttrUse", kSrc, __LINE__);
      continue;
    }
    if (pzTarget.IsNull()) {
      pzTarget = zuk::KacElementCast::GetElementForAttrUse(pToElm, true);
      if (pzTarget.IsNull()) throw kfc::KxuRuntimeError("!pzToElm.IsNull()", kSrc, __LINE__);
    }
    pzTarget->CopyOneAttrUseForZukInternalUse(pzUse, true);
  }
  return 0;
}

/// Relates the target to every attribute of the source. Raises
/// "FromElmP != 0", "ToElmP != 0".
void st_CopyRelationsOfAttribute(void* pFromElm, void* pToElm) {
  if (pFromElm == nullptr) throw kfc::KxuRuntimeError("FromElmP != 0", kSrc, __LINE__);
  if (pToElm == nullptr) throw kfc::KxuRuntimeError("ToElmP != 0", kSrc, __LINE__);
  const kfc::KxmSmartPtr<kfc::KxmElement> pzSource = zuk::KacElementCast::GetElementForAttrUse(pFromElm, false);
  if (pzSource.IsNull()) return;
  const kfc::KxmSmartPtr<kfc::KxmElement> pzTarget = zuk::KacElementCast::GetElementForAttrUse(pToElm, true);
  if (pzTarget.IsNull()) throw kfc::KxuRuntimeError("!pzToElm.IsNull()", kSrc, __LINE__);
  pzTarget->CopyAttrUseFrom(pzSource, true);
}

/// The reference of the same referring side (owner and specifying occurrence)
/// as pzOld that points at pzAlias, or null.
kfc::KxmSmartPtr<kfc::KxmImportedElementBase> st_FindSameSideReference(
    const kfc::KxmSmartPtr<kfc::KxmImportedElementBase>& pzOld, const kfc::KxmSmartPtr<kfc::KxmElementAlias>& pzAlias) {
  const kfc::KxmSmartPtr<kfc::KxmElementOwnerScope> pzScope = pzOld->GetElementOwnerScope();
  if (pzScope.IsNull()) return nullptr;
  const kfc::KxmSmartPtr<kfc::KxmOccurrence> pzOcc = pzOld->GetSpecifyingOcc();
  for (const kfc::KxmSmartPtr<kfc::KxmImportedElementBase>& pzOther : pzScope->GetAllImportedElement()) {
    if (pzOther.IsNull() || pzOther == pzOld) continue;
    if (pzOther->GetSpecifyingOcc() != pzOcc) continue;
    if (pzOther->GetReferredElementAlias_Raw() == pzAlias) return pzOther;
  }
  return nullptr;
}

/// Whether an element is an annotation attribute, whose relations to a
/// reference follow the reference's companion.
bool st_IsAnnotationAttribute(const kfc::KxmElement* pzElement) {
  if (pzElement == nullptr || !pzElement->IsKindOf(kfc::KxmAttribute::StaticRuntimeClass())) return false;
  const int32_t iType = static_cast<const kfc::KxmAttribute*>(pzElement)->GetAttributeType();
  return iType == kAnnotationType || iType == kAnnotationType2;
}

/// Gives one reference to the source's alias its companion pointing at the
/// target's alias, and the companion the old one's annotation relations.
void st_CompanionReference(const kfc::KxmSmartPtr<kfc::KxmImportedElementBase>& pzOld,
                           const kfc::KxmSmartPtr<kfc::KxmElementAlias>& pzToAlias) {
  kfc::KxmSmartPtr<kfc::KxmImportedElementBase> pzNew = st_FindSameSideReference(pzOld, pzToAlias);
  if (pzNew.IsNull()) {
    const kfc::KxmSmartPtr<kfc::KxmElementOwnerScope> pzScope = pzOld->GetElementOwnerScope();
    if (pzScope.IsNull()) throw kfc::KxuRuntimeError("!pzScope.IsNull()", kSrc, __LINE__);
    pzNew = pzScope->CreateElementReference(pzToAlias, pzOld->GetSpecifyingOcc());
    if (pzNew.IsNull()) throw kfc::KxuRuntimeError("!pzNewRef.IsNull()", kSrc, __LINE__);
  }
  // Copying inserts into the attributes' lists; walk the old relations first.
  std::vector<kfc::KxmGenericRUHListRelation*> vecRelations;
  for (auto it = pzOld->GetGruhSlaveWholeListBegin(); it != pzOld->GetGruhSlaveWholeListEnd(); ++it) {
    kfc::KxmGenericRUHListRelation* const pzRelation = it.GetCurrentRelation();
    if (pzRelation != nullptr && st_IsAnnotationAttribute(pzRelation->GetMasterElement()))
      vecRelations.push_back(pzRelation);
  }
  for (kfc::KxmGenericRUHListRelation* pzRelation : vecRelations)
    pzNew->CopyOneAttrUseForZukInternalUse(pzRelation, true);
}

/// Step 2 of ax_CopyRelationsOfAttribute2.
void st_CopyElementReferences(void* pFromElm, void* pToElm) {
  _AX_BODY* pzFromBody = nullptr;
  _AX_BODY* pzToBody = nullptr;
  const kfc::KxmSmartPtr<kfc::KxmElement> pzFrom = st_GetYrf3ElementForAlias(pFromElm, &pzFromBody);
  const kfc::KxmSmartPtr<kfc::KxmElement> pzTo = st_GetYrf3ElementForAlias(pToElm, &pzToBody);
  if (pzFrom.IsNull() || pzTo.IsNull() || pzFromBody == nullptr || pzFromBody != pzToBody) return;
  const kfc::KxmSmartPtr<kfc::KxmElementOwner> pzOwner = pzFrom->GetElementOwner();
  if (pzOwner.IsNull()) return;
  const kfc::KxmSmartPtr<kfc::KxmElementAlias> pzFromAlias = pzOwner->LookupElementAliasFor(pzFrom);
  if (pzFromAlias.IsNull()) return;
  const kfc::KxmSmartPtr<kfc::KxmElementAlias> pzToAlias = pzTo->PrepareElementAlias();
  if (pzToAlias.IsNull()) throw kfc::KxuRuntimeError("!pzToAlias.IsNull()", kSrc, __LINE__);
  // New references may join the alias's referring set: walk a copy.
  const std::vector<kfc::KxmSmartPtr<kfc::KxmImportedElementBase>> vecReferences = pzFromAlias->GetAllReferringElement();
  for (const kfc::KxmSmartPtr<kfc::KxmImportedElementBase>& pzOld : vecReferences) {
    if (!pzOld.IsNull()) st_CompanionReference(pzOld, pzToAlias);
  }
}
}  // namespace ax_CopyNonAssemblyAttribute_cpp

int ax_CopyNonAssemblyAttribute(void* pFromElm, void* pToElm) {
  return ax_CopyRelationsOfAttribute2(pFromElm, pToElm, 1, 1);
}

int ax_CopyRelationsOfAttribute(void* pFromElm, void* pToElm) {
  return ax_CopyRelationsOfAttribute2(pFromElm, pToElm, 0, 1);
}

int ax_CopyRelationsOfAttribute2(void* pFromElm, void* pToElm, int32_t bNonAssemblyOnly, int32_t bWithReference) {
  using namespace ax_CopyNonAssemblyAttribute_cpp;
  try {
    if (pFromElm == nullptr || pToElm == nullptr) throw kfc::KxuRuntimeError("Null Pointer", kSrc, __LINE__);
    if (bNonAssemblyOnly != 0) {
      if (st_CopyNonAssemblyAttribute(pFromElm, pToElm) != 0)
        throw kfc::KxuRuntimeErrorWithMsg("st_CopyNonAssemblyAttribute", kSrc, __LINE__);
    } else {
      st_CopyRelationsOfAttribute(pFromElm, pToElm);
    }
    if (bWithReference != 0) st_CopyElementReferences(pFromElm, pToElm);
    return 0;
  }
  KXU_CATCH_STATUS("ax_CopyRelationsOfAttribute2", ax_CopyNonAssemblyAttribute_cpp::kSrc)
}
