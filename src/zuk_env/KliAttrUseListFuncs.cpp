// Walks and edits of attribute uses over the generic relation hooks.
#include "zuk_env/KliAttrUseListFuncs.h"

#include <cstdint>

#include "kfc_attribute/KfxAttachAttribute.h"
#include "kfc_model/KxmGenericRUHListIterator.h"
#include "kfc_model/KxmObjectHeader.h"
#include "kfc_model/KxmSmartPtr.h"
#include "kfc_utility/KxuException.h"
#include "zuk_env/KacElementCast.h"
#include "zuk_list/ax_ElementHandle.h"
#include "zuk_list/ax_ElementListCalls.h"

namespace KliAttrUseListFuncs_cpp {
constexpr const char* kSrc = "src/zuk_env/KliAttrUseListFuncs";
// The assertions that callers know by line carry the traits' source.
constexpr const char* kTraitsSrc = "src/zuk_env/KliListInterfaceTraits";
constexpr uint8_t kAttributeType = 14;

using Relation = kfc::KxmGenericRUHListRelation;
using Hook = kfc::KxmGenericRUHListRelationHook;

void Require(bool bCondition, const char* acCondition, int iLine, const char* acSrc = kTraitsSrc) {
  if (!bCondition) throw kfc::KxuRuntimeError(acCondition, acSrc, iLine);
}

/// Whether the relation's master is an attribute. Every relation on a slave
/// side should have a master; one that lost it is refused rather than read through.
bool st_IsAttrUse(const Relation* pzRelation, int iLine) {
  const kfc::KxmElement* const pzMaster = pzRelation->GetMasterElement();
  Require(pzMaster != 0, "pzMaster != 0", iLine);
  const kfc::KxmObjectHeader* const pzObjectHeader = pzMaster->GetObjectHeader();
  Require(pzObjectHeader != 0, "pzObjectHeader != 0", iLine);
  return pzObjectHeader->GetElementTypeCode() == kAttributeType;
}

/// A walk over the owner's whole slave side standing on the relation.
kfc::KxmGenericRUHListIterator st_WholeSlaveAt(Relation* pzRelation, int iParentLine, int iHookLine) {
  Require(pzRelation->GetSlaveElement() != 0, "pzParent != 0", iParentLine);
  Hook* const pzHook = pzRelation->GetSlaveHook();
  Require(pzHook != 0, "pzHook != 0", iHookLine);
  return kfc::KxmGenericRUHListIterator(pzHook->GetGenericRUHList(), pzRelation, false, false, true, 0);
}

/// A relation sits in hooks of one meaning code on both sides: one already
/// linked on the other side must not join a hook of another code.
void st_RequireSameCode(const Hook* pzOtherSide, const Hook* pzTarget, int iLine) {
  if (pzOtherSide == nullptr) return;
  Require(pzOtherSide->GetMeaningCode() == pzTarget->GetMeaningCode(),
          "pzOtherHook->GetMeaningCode() == pzHook->GetMeaningCode()", iLine, kSrc);
}

/// Unlinks and deletes a relation made only to give an element a hook, and
/// the hooks it leaves empty.
void st_DropAnchor(Relation* pzAnchor) {
  Hook* const pzMasterHook = pzAnchor->GetMasterHook();
  Hook* const pzSlaveHook = pzAnchor->GetSlaveHook();
  kfc::KxmGenericRUHList* const pzMasterList = pzMasterHook->GetGenericRUHList();
  kfc::KxmGenericRUHList* const pzSlaveList = pzSlaveHook->GetGenericRUHList();
  pzMasterHook->DetachMasterRelation(pzAnchor);
  pzSlaveHook->DetachSlaveRelation(pzAnchor);
  pzMasterList->CleanHook(pzMasterHook);
  // An element related to itself has one hook for both sides.
  if (pzSlaveHook != pzMasterHook) pzSlaveList->CleanHook(pzSlaveHook);
}

/// Makes the anchor master -> slave of the code, lets fnInsert place the
/// relation next to it, and drops the anchor again, also when fnInsert fails.
template <class Fn>
void st_InsertAtAnchor(kfc::KxmElement* pzMaster, const kfc::KxmSmartPtr<kfc::KxmElement>& pzSlave, int32_t iCode,
                       Fn fnInsert) {
  Relation* const pzAnchor = pzMaster->AddSlaveGruhPair(pzSlave, iCode, false, false);
  Require(pzAnchor != 0, "pzAnchor != 0", __LINE__, kSrc);
  try {
    fnInsert(pzAnchor);
  } catch (...) {
    st_DropAnchor(pzAnchor);
    throw;
  }
  st_DropAnchor(pzAnchor);
}

kfc::KxmSmartPtr<kfc::KxmElement> st_OwnerToFill(void* pzListType) {
  kfc::KxmSmartPtr<kfc::KxmElement> pzOwner = zuk::KacElementCast::GetElementForAttrUse(pzListType, true);
  Require(!pzOwner.IsNull(), "!pzKfcList.IsNull()", __LINE__, kSrc);
  return pzOwner;
}

Hook* st_FindHook(const kfc::KxmElement& zElement, int32_t iCode) {
  const kfc::KxmGenericRUHList* const pzList = zElement.GetGenericRUHListIfAny();
  return pzList == nullptr ? nullptr : pzList->FindRelationHook(iCode);
}

void st_PushOwnerSide(Relation* pzRelation, void* pzListType, bool bFront) {
  const kfc::KxmSmartPtr<kfc::KxmElement> pzOwner = st_OwnerToFill(pzListType);
  Hook* const pzMasterHook = pzRelation->GetMasterHook();
  // Only an attribute's relation can be an attribute use.
  Require(pzMasterHook != 0, "pzMasterHook != 0", __LINE__, kSrc);
  const int32_t iCode = pzMasterHook->GetMeaningCode();
  Hook* const pzHook = st_FindHook(*pzOwner, iCode);
  if (pzHook != nullptr && pzHook->GetSlaveCount() != 0) {
    pzHook->InsertSlaveRelation(bFront ? pzHook->GetFirstSlaveRelation() : nullptr, pzRelation);
    return;
  }
  st_InsertAtAnchor(pzRelation->GetMasterElement(), pzOwner, iCode, [pzRelation](Relation* pzAnchor) {
    pzAnchor->GetSlaveHook()->InsertSlaveRelation(pzAnchor, pzRelation);
  });
}

int32_t st_RelElemCode(const kfc::KxmElement& zAttribute) {
  return zAttribute.PrepareGruhMeaningCodeFromText(kfc::KFX_REL_ELEM_KEY);
}

kfc::KxmSmartPtr<kfc::KxmElement> st_AttributeOf(void* pzListType, int iLine) {
  kfc::KxmSmartPtr<kfc::KxmElement> pzKfcList = zuk::KacElementCast::GetElementForAttrUse(pzListType, false);
  Require(!pzKfcList.IsNull(), "!pzKfcList.IsNull()", iLine);
  return pzKfcList;
}

void st_PushAttributeSide(Relation* pzRelation, void* pzListType, bool bFront) {
  const kfc::KxmSmartPtr<kfc::KxmElement> pzOwner = st_OwnerToFill(pzListType);
  const int32_t iCode = st_RelElemCode(*pzOwner);
  Hook* const pzHook = st_FindHook(*pzOwner, iCode);
  if (pzHook != nullptr && pzHook->GetMasterCount() != 0) {
    st_RequireSameCode(pzRelation->GetSlaveHook(), pzHook, __LINE__);
    pzHook->InsertMasterRelation(bFront ? pzHook->GetFirstMasterRelation() : nullptr, pzRelation);
    return;
  }
  // The anchor goes from the attribute to the use's element: a use that is
  // pushed here has no master yet.
  kfc::KxmElement* const pzSlave = pzRelation->GetSlaveElement();
  Require(pzSlave != 0, "pzSlaveElement != 0", __LINE__, kSrc);
  const Hook* const pzSlaveHook = pzRelation->GetSlaveHook();
  Require(pzSlaveHook->GetMeaningCode() == iCode, "pzOtherHook->GetMeaningCode() == pzHook->GetMeaningCode()",
          __LINE__, kSrc);
  st_InsertAtAnchor(pzOwner.GetPointer(), kfc::KxmSmartPtr<kfc::KxmElement>(pzSlave), iCode,
                    [pzRelation](Relation* pzAnchor) {
                      pzAnchor->GetMasterHook()->InsertMasterRelation(pzAnchor, pzRelation);
                    });
}

}  // namespace KliAttrUseListFuncs_cpp

namespace zuk {

kfc::KxmGenericRUHListRelation* KliAttrUseOwnerFuncs::GetFirst(void* pzListType) {
  using namespace KliAttrUseListFuncs_cpp;
  const kfc::KxmSmartPtr<kfc::KxmElement> pzElement = KacElementCast::GetElementForAttrUse(pzListType, false);
  if (!pzElement.IsNull()) return GetFirstOfElement(pzElement.GetPointer());
  uint8_t eType = AX_NO_ELEMENT_TYPE;
  if (ax_GetElementType(pzListType, &eType) != 0)
    throw kfc::KxuRuntimeErrorWithMsg("ax_GetElementType", kSrc, __LINE__);
  // A body that was never paired with a representation has no uses yet.
  Require(eType == AX_BODY_TYPE, "eType == AX_BODY_TYPE", 656);
  return nullptr;
}

kfc::KxmGenericRUHListRelation* KliAttrUseOwnerFuncs::GetFirstOfElement(const kfc::KxmElement* pzElement) {
  using namespace KliAttrUseListFuncs_cpp;
  kfc::KxmGenericRUHListIterator it = pzElement->GetGruhSlaveWholeListBegin();
  if (it == pzElement->GetGruhSlaveWholeListEnd()) return nullptr;
  kfc::KxmGenericRUHListRelation* pzRelation = it.GetCurrentRelation();
  Require(pzRelation != 0, "pzNextElement != 0", 542);
  for (int iLine = 544;; iLine = 553) {
    if (st_IsAttrUse(pzRelation, iLine)) return pzRelation;
    kfc::KxmGenericRUHListIterator itNext = st_WholeSlaveAt(pzRelation, 498, 501);
    ++itNext;
    pzRelation = itNext.GetCurrentRelation();
    if (pzRelation == nullptr) return nullptr;
  }
}

kfc::KxmGenericRUHListRelation* KliAttrUseOwnerFuncs::GetLastOfElement(const kfc::KxmElement* pzElement) {
  using namespace KliAttrUseListFuncs_cpp;
  const kfc::KxmGenericRUHList* const pzList = pzElement->GetGenericRUHListIfAny();
  if (pzList == nullptr) return nullptr;
  kfc::KxmGenericRUHListRelation* pzRelation = pzList->GetWholeLastSlaveRelation();
  for (int iLine = 582; pzRelation != nullptr; iLine = 591) {
    if (st_IsAttrUse(pzRelation, iLine)) return pzRelation;
    pzRelation = GetPrevInWholeList(pzRelation);
  }
  return nullptr;
}

kfc::KxmGenericRUHListRelation* KliAttrUseOwnerFuncs::GetNextAsRing(kfc::KxmGenericRUHListRelation* pzRelation) {
  using namespace KliAttrUseListFuncs_cpp;
  const kfc::KxmElement* const pzOwner = GetOwner(pzRelation);
  if (pzOwner == nullptr) return nullptr;
  for (kfc::KxmGenericRUHListRelation* pzStep = pzRelation;;) {
    kfc::KxmGenericRUHListIterator it = st_WholeSlaveAt(pzStep, 498, 501);
    ++it;
    pzStep = it.GetCurrentRelation();
    if (pzStep == nullptr) return GetFirstOfElement(pzOwner);
    if (st_IsAttrUse(pzStep, 619)) return pzStep;
  }
}

kfc::KxmGenericRUHListRelation* KliAttrUseOwnerFuncs::GetPrevAsRing(kfc::KxmGenericRUHListRelation* pzRelation) {
  using namespace KliAttrUseListFuncs_cpp;
  const kfc::KxmElement* const pzOwner = GetOwner(pzRelation);
  if (pzOwner == nullptr) return nullptr;
  for (kfc::KxmGenericRUHListRelation* pzStep = pzRelation;;) {
    kfc::KxmGenericRUHListIterator it = st_WholeSlaveAt(pzStep, 517, 520);
    --it;
    pzStep = it.GetCurrentRelation();
    if (pzStep == nullptr) return GetLastOfElement(pzOwner);
    if (st_IsAttrUse(pzStep, 641)) return pzStep;
  }
}

kfc::KxmGenericRUHListRelation* KliAttrUseOwnerFuncs::GetPrevInWholeList(kfc::KxmGenericRUHListRelation* pzRelation) {
  using namespace KliAttrUseListFuncs_cpp;
  kfc::KxmGenericRUHListIterator it = st_WholeSlaveAt(pzRelation, 517, 520);
  --it;
  return it.GetCurrentRelation();
}

kfc::KxmElement* KliAttrUseOwnerFuncs::GetOwner(const kfc::KxmGenericRUHListRelation* pzRelation) {
  return pzRelation->GetSlaveElement();
}

void KliAttrUseOwnerFuncs::PushFront(kfc::KxmGenericRUHListRelation* pzRelation, void* pzListType) {
  KliAttrUseListFuncs_cpp::st_PushOwnerSide(pzRelation, pzListType, true);
}

void KliAttrUseOwnerFuncs::PushBack(kfc::KxmGenericRUHListRelation* pzRelation, void* pzListType) {
  KliAttrUseListFuncs_cpp::st_PushOwnerSide(pzRelation, pzListType, false);
}

void KliAttrUseOwnerFuncs::InsertAfter(kfc::KxmGenericRUHListRelation* pzRelation, kfc::KxmGenericRUHListRelation* pzPos) {
  using namespace KliAttrUseListFuncs_cpp;
  const kfc::KxmElement* const pzOwner = GetOwner(pzPos);
  Hook* const pzHook = pzPos->GetSlaveHook();
  Require(pzOwner != 0 && pzHook != 0, "pzHook != 0", __LINE__, kSrc);
  st_RequireSameCode(pzRelation->GetMasterHook(), pzHook, __LINE__);
  kfc::KxmGenericRUHListRelation* const pzNext = GetNextAsRing(pzPos);
  kfc::KxmGenericRUHListRelation* const pzFirst = GetFirstOfElement(pzOwner);
  // A successor in a later hook of the owner: the end of the position's own
  // list is directly after the position among the uses.
  const bool bAtEnd = pzNext == pzFirst || pzNext->GetSlaveHook() != pzHook;
  pzHook->InsertSlaveRelation(bAtEnd ? nullptr : pzNext, pzRelation);
}

kfc::KxmGenericRUHListRelation* KliAttrUseListFuncs<28>::GetFirst(void* pzListType) {
  using namespace KliAttrUseListFuncs_cpp;
  const kfc::KxmSmartPtr<kfc::KxmElement> pzKfcList = st_AttributeOf(pzListType, 812);
  const kfc::KxmGenericRUHList* const pzList = pzKfcList->GetGenericRUHListIfAny();
  return pzList == nullptr ? nullptr : pzList->GetFirstMasterRelation(st_RelElemCode(*pzKfcList));
}

int KliAttrUseListFuncs<28>::GetCount(void* pzListType) {
  using namespace KliAttrUseListFuncs_cpp;
  const kfc::KxmSmartPtr<kfc::KxmElement> pzKfcList = st_AttributeOf(pzListType, 821);
  return static_cast<int>(pzKfcList->GetGruhListSize(st_RelElemCode(*pzKfcList), true, false));
}

kfc::KxmGenericRUHListRelation* KliAttrUseListFuncs<28>::GetNextAsRing(kfc::KxmGenericRUHListRelation* pzRelation) {
  using namespace KliAttrUseListFuncs_cpp;
  Require(pzRelation->IsLinkedAsMaster(), "pzHook != 0", 798);
  return pzRelation->kfc::KxmGenericRUHListMasterNode::GetNextAsRing();
}

kfc::KxmGenericRUHListRelation* KliAttrUseListFuncs<28>::GetPrevAsRing(kfc::KxmGenericRUHListRelation* pzRelation) {
  using namespace KliAttrUseListFuncs_cpp;
  Require(pzRelation->IsLinkedAsMaster(), "pzHook != 0", 804);
  return pzRelation->kfc::KxmGenericRUHListMasterNode::GetPrevAsRing();
}

void KliAttrUseListFuncs<28>::PushFront(kfc::KxmGenericRUHListRelation* pzRelation, void* pzListType) {
  KliAttrUseListFuncs_cpp::st_PushAttributeSide(pzRelation, pzListType, true);
}

void KliAttrUseListFuncs<28>::PushBack(kfc::KxmGenericRUHListRelation* pzRelation, void* pzListType) {
  KliAttrUseListFuncs_cpp::st_PushAttributeSide(pzRelation, pzListType, false);
}

}  // namespace zuk
