// The attribute-use list objects and their start-up registration.
#include "zuk_env/KliAttrUseListInterfaceImpl.h"

#include <cstdint>
#include <type_traits>

#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmGenericRUHList.h"
#include "kfc_model/KxmSmartPtr.h"
#include "kfc_model/KxmYrf2ElementHeadInfo.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/st_InitializeZukList.h"
#include "zuk_env/KacElementCast.h"
#include "zuk_env/KliAttrUseListFuncs.h"

namespace KliAttrUseListInterfaceImpl_cpp {
constexpr const char* kSrc = "src/zuk_env/KliAttrUseListInterfaceImpl";
// The handle checks are known by these lines of the list template.
constexpr const char* kImplSrc = "src/zuk_env/KliListInterfaceImpl";
constexpr int kUsesOfAttribute = 28;

using Relation = kfc::KxmGenericRUHListRelation;
using Hook = kfc::KxmGenericRUHListRelationHook;

void Require(bool bCondition, const char* acCondition, int iLine, const char* acSrc = kSrc) {
  if (!bCondition) throw kfc::KxuRuntimeError(acCondition, acSrc, iLine);
}

/// The relation behind a member handle. A handle of another kind would be read
/// as a relation's list nodes, so its type code is tested as well.
Relation* st_Link(void* pzLinkType) {
  Require(pzLinkType != nullptr, "pzLinkType", 158, kImplSrc);
  auto* const pzHead = static_cast<kfc::KxmYrf2ElementHeadInfo*>(pzLinkType);
  Require(pzHead->m_eTypeSelf == Relation::kElementTypeCode,
          "pzHead->m_eTypeSelf == KxmGenericRUHListRelation::kElementTypeCode", __LINE__);
  return static_cast<Relation*>(pzHead);
}

void st_RequireOwner(void* pzListType) { Require(pzListType != nullptr, "pzListType", 149, kImplSrc); }

void* st_Handle(Relation* pzRelation) {
  return pzRelation == nullptr ? nullptr : static_cast<kfc::KxmYrf2ElementHeadInfo*>(pzRelation);
}

void* st_KernelHandle(kfc::KxmElement* pzElement) {
  return zuk::KacElementCast::GetYrf2PointerForAttrUse(kfc::KxmSmartPtr<kfc::KxmElement>(pzElement));
}

/// The other side's hook of a member must have the code of the hook it joins.
void st_RequireSameCode(const Hook* pzOtherSide, const Hook* pzTarget) {
  if (pzOtherSide == nullptr) return;
  Require(pzOtherSide->GetMeaningCode() == pzTarget->GetMeaningCode(),
          "pzOtherHook->GetMeaningCode() == pzHook->GetMeaningCode()", __LINE__);
}

/// After a detach: true when the hook holds nothing on the walked side; a hook
/// empty on both sides goes. The hook's element is held meanwhile, since the
/// detached relation may have been its last holder.
bool st_DetachAndClean(Relation* pzRelation, Hook* pzHook, bool bMasterSide) {
  const kfc::KxmSmartPtr<kfc::KxmElement> pzKeep(pzHook->GetOwnerElement());
  if (bMasterSide)
    pzHook->DetachMasterRelation(pzRelation);
  else
    pzHook->DetachSlaveRelation(pzRelation);
  const uint64_t nLeft = bMasterSide ? pzHook->GetMasterCount() : pzHook->GetSlaveCount();
  if (nLeft != 0) return false;
  const uint64_t nOther = bMasterSide ? pzHook->GetSlaveCount() : pzHook->GetMasterCount();
  if (nOther == 0) pzHook->GetGenericRUHList()->CleanHook(pzHook);
  return true;
}

/// The uses of one described element (17 to 27, 32 to 34, 39, 40).
struct OwnerSide {
  using F = zuk::KliAttrUseOwnerFuncs;
  static void* Parent(Relation* pzRelation) { return st_KernelHandle(F::GetOwner(pzRelation)); }
  static void* Next(Relation* pzRelation) { return st_Handle(F::GetNextAsRing(pzRelation)); }
  static void* Prev(Relation* pzRelation) { return st_Handle(F::GetPrevAsRing(pzRelation)); }
  static void* First(void* pOwner) { return st_Handle(F::GetFirst(pOwner)); }
  static int Count(void* pOwner) {
    Relation* const pzFirst = F::GetFirst(pOwner);
    if (pzFirst == nullptr) return 0;
    int nCount = 1;
    for (Relation* pzStep = F::GetNextAsRing(pzFirst); pzStep != pzFirst; pzStep = F::GetNextAsRing(pzStep))
      ++nCount;
    return nCount;
  }
  static void PushFront(Relation* pzRelation, void* pOwner) { F::PushFront(pzRelation, pOwner); }
  static void PushBack(Relation* pzRelation, void* pOwner) { F::PushBack(pzRelation, pOwner); }
  static void InsertBefore(Relation* pzRelation, Relation* pzPos) {
    Hook* const pzHook = pzPos->GetSlaveHook();
    Require(pzHook != nullptr, "pzHook != 0", __LINE__);
    st_RequireSameCode(pzRelation->GetMasterHook(), pzHook);
    pzHook->InsertSlaveRelation(pzPos, pzRelation);
  }
  static void InsertAfter(Relation* pzRelation, Relation* pzPos) { F::InsertAfter(pzRelation, pzPos); }
  static bool Remove(Relation* pzRelation) {
    Hook* const pzHook = pzRelation->GetSlaveHook();
    if (pzHook == nullptr) return false;
    return st_DetachAndClean(pzRelation, pzHook, false);
  }
};

/// The uses of one attribute (28).
struct AttributeSide {
  using F = zuk::KliAttrUseListFuncs<kUsesOfAttribute>;
  static void* Parent(Relation* pzRelation) { return st_KernelHandle(pzRelation->GetMasterElement()); }
  static void* Next(Relation* pzRelation) { return st_Handle(F::GetNextAsRing(pzRelation)); }
  static void* Prev(Relation* pzRelation) { return st_Handle(F::GetPrevAsRing(pzRelation)); }
  static void* First(void* pOwner) { return st_Handle(F::GetFirst(pOwner)); }
  static int Count(void* pOwner) { return F::GetCount(pOwner); }
  static void PushFront(Relation* pzRelation, void* pOwner) { F::PushFront(pzRelation, pOwner); }
  static void PushBack(Relation* pzRelation, void* pOwner) { F::PushBack(pzRelation, pOwner); }
  static Hook* PositionHook(Relation* pzPos, Relation* pzRelation) {
    Hook* const pzHook = pzPos->GetMasterHook();
    Require(pzHook != nullptr, "pzHook != 0", __LINE__);
    st_RequireSameCode(pzRelation->GetSlaveHook(), pzHook);
    return pzHook;
  }
  static void InsertBefore(Relation* pzRelation, Relation* pzPos) {
    PositionHook(pzPos, pzRelation)->InsertMasterRelation(pzPos, pzRelation);
  }
  static void InsertAfter(Relation* pzRelation, Relation* pzPos) {
    Hook* const pzHook = PositionHook(pzPos, pzRelation);
    Relation* const pzNext = F::GetNextAsRing(pzPos);
    pzHook->InsertMasterRelation(pzNext == pzHook->GetFirstMasterRelation() ? nullptr : pzNext, pzRelation);
  }
  static bool Remove(Relation* pzRelation) {
    Hook* const pzHook = pzRelation->GetMasterHook();
    if (pzHook == nullptr) return false;
    return st_DetachAndClean(pzRelation, pzHook, true);
  }
};

template <int N>
using Side = std::conditional_t<N == kUsesOfAttribute, AttributeSide, OwnerSide>;

}  // namespace KliAttrUseListInterfaceImpl_cpp

namespace zuk {

#define KLI_ATTR_USE_CATCH(op) \
  KXU_CATCH_RETHROW("KliAttrUseListInterfaceImpl::" op, KliAttrUseListInterfaceImpl_cpp::kSrc)

template <int N>
void* KliAttrUseListInterfaceImpl<N>::GetParentElement(void* pElement) const {
  using namespace KliAttrUseListInterfaceImpl_cpp;
  try {
    return Side<N>::Parent(st_Link(pElement));
  }
  KLI_ATTR_USE_CATCH("GetParentElement")
}

template <int N>
void* KliAttrUseListInterfaceImpl<N>::GetNextElement(void* pElement) const {
  using namespace KliAttrUseListInterfaceImpl_cpp;
  try {
    return Side<N>::Next(st_Link(pElement));
  }
  KLI_ATTR_USE_CATCH("GetNextElement")
}

template <int N>
void* KliAttrUseListInterfaceImpl<N>::GetPrevElement(void* pElement) const {
  using namespace KliAttrUseListInterfaceImpl_cpp;
  try {
    return Side<N>::Prev(st_Link(pElement));
  }
  KLI_ATTR_USE_CATCH("GetPrevElement")
}

template <int N>
void* KliAttrUseListInterfaceImpl<N>::GetFirstElement(void* pOwner) const {
  using namespace KliAttrUseListInterfaceImpl_cpp;
  try {
    st_RequireOwner(pOwner);
    return Side<N>::First(pOwner);
  }
  KLI_ATTR_USE_CATCH("GetFirstElement")
}

template <int N>
int KliAttrUseListInterfaceImpl<N>::GetElementNumber(void* pOwner) const {
  using namespace KliAttrUseListInterfaceImpl_cpp;
  try {
    st_RequireOwner(pOwner);
    return Side<N>::Count(pOwner);
  }
  KLI_ATTR_USE_CATCH("GetElementNumber")
}

template <int N>
void KliAttrUseListInterfaceImpl<N>::PushFront(void* pElement, void* pOwner) const {
  using namespace KliAttrUseListInterfaceImpl_cpp;
  try {
    st_RequireOwner(pOwner);
    Side<N>::PushFront(st_Link(pElement), pOwner);
  }
  KLI_ATTR_USE_CATCH("PushFront")
}

template <int N>
void KliAttrUseListInterfaceImpl<N>::PushBack(void* pElement, void* pOwner) const {
  using namespace KliAttrUseListInterfaceImpl_cpp;
  try {
    st_RequireOwner(pOwner);
    Side<N>::PushBack(st_Link(pElement), pOwner);
  }
  KLI_ATTR_USE_CATCH("PushBack")
}

template <int N>
void KliAttrUseListInterfaceImpl<N>::InsertBefore(void* pElement, void* pReference) const {
  using namespace KliAttrUseListInterfaceImpl_cpp;
  try {
    Relation* const pzPos = st_Link(pReference);
    Side<N>::InsertBefore(st_Link(pElement), pzPos);
  }
  KLI_ATTR_USE_CATCH("InsertBefore")
}

template <int N>
void KliAttrUseListInterfaceImpl<N>::InsertAfter(void* pElement, void* pReference) const {
  using namespace KliAttrUseListInterfaceImpl_cpp;
  try {
    Relation* const pzPos = st_Link(pReference);
    Side<N>::InsertAfter(st_Link(pElement), pzPos);
  }
  KLI_ATTR_USE_CATCH("InsertAfter")
}

template <int N>
void KliAttrUseListInterfaceImpl<N>::SetFirstElement(void* pElement) const {
  using namespace KliAttrUseListInterfaceImpl_cpp;
  try {
    st_Link(pElement);
  }
  KLI_ATTR_USE_CATCH("SetFirstElement")
}

template <int N>
bool KliAttrUseListInterfaceImpl<N>::RemoveFromList(void* pElement) const {
  using namespace KliAttrUseListInterfaceImpl_cpp;
  try {
    return Side<N>::Remove(st_Link(pElement));
  }
  KLI_ATTR_USE_CATCH("RemoveFromList")
}

template <int N>
void KliAttrUseListInterfaceImpl<N>::Swap(void* pzLink0, void* pzLink1) const {
  KliListInterface::Swap(pzLink0, pzLink1);
}

#undef KLI_ATTR_USE_CATCH

template class KliAttrUseListInterfaceImpl<17>;
template class KliAttrUseListInterfaceImpl<18>;
template class KliAttrUseListInterfaceImpl<19>;
template class KliAttrUseListInterfaceImpl<20>;
template class KliAttrUseListInterfaceImpl<21>;
template class KliAttrUseListInterfaceImpl<22>;
template class KliAttrUseListInterfaceImpl<23>;
template class KliAttrUseListInterfaceImpl<24>;
template class KliAttrUseListInterfaceImpl<25>;
template class KliAttrUseListInterfaceImpl<26>;
template class KliAttrUseListInterfaceImpl<27>;
template class KliAttrUseListInterfaceImpl<28>;
template class KliAttrUseListInterfaceImpl<32>;
template class KliAttrUseListInterfaceImpl<33>;
template class KliAttrUseListInterfaceImpl<34>;
template class KliAttrUseListInterfaceImpl<39>;
template class KliAttrUseListInterfaceImpl<40>;

}  // namespace zuk

namespace KliAttrUseListInterfaceImpl_cpp {
const zuk::KliAttrUseListInterfaceImpl<17> g_zList17;
const zuk::KliAttrUseListInterfaceImpl<18> g_zList18;
const zuk::KliAttrUseListInterfaceImpl<19> g_zList19;
const zuk::KliAttrUseListInterfaceImpl<20> g_zList20;
const zuk::KliAttrUseListInterfaceImpl<21> g_zList21;
const zuk::KliAttrUseListInterfaceImpl<22> g_zList22;
const zuk::KliAttrUseListInterfaceImpl<23> g_zList23;
const zuk::KliAttrUseListInterfaceImpl<24> g_zList24;
const zuk::KliAttrUseListInterfaceImpl<25> g_zList25;
const zuk::KliAttrUseListInterfaceImpl<26> g_zList26;
const zuk::KliAttrUseListInterfaceImpl<27> g_zList27;
const zuk::KliAttrUseListInterfaceImpl<28> g_zList28;
const zuk::KliAttrUseListInterfaceImpl<32> g_zList32;
const zuk::KliAttrUseListInterfaceImpl<33> g_zList33;
const zuk::KliAttrUseListInterfaceImpl<34> g_zList34;
const zuk::KliAttrUseListInterfaceImpl<39> g_zList39;
const zuk::KliAttrUseListInterfaceImpl<40> g_zList40;
const zuk::KliListSingletonRegistrar g_azReg[] = {
    zuk::KliListSingletonRegistrar(&g_zList17), zuk::KliListSingletonRegistrar(&g_zList18),
    zuk::KliListSingletonRegistrar(&g_zList19), zuk::KliListSingletonRegistrar(&g_zList20),
    zuk::KliListSingletonRegistrar(&g_zList21), zuk::KliListSingletonRegistrar(&g_zList22),
    zuk::KliListSingletonRegistrar(&g_zList23), zuk::KliListSingletonRegistrar(&g_zList24),
    zuk::KliListSingletonRegistrar(&g_zList25), zuk::KliListSingletonRegistrar(&g_zList26),
    zuk::KliListSingletonRegistrar(&g_zList27), zuk::KliListSingletonRegistrar(&g_zList28),
    zuk::KliListSingletonRegistrar(&g_zList32), zuk::KliListSingletonRegistrar(&g_zList33),
    zuk::KliListSingletonRegistrar(&g_zList34), zuk::KliListSingletonRegistrar(&g_zList39),
    zuk::KliListSingletonRegistrar(&g_zList40),
};
}  // namespace KliAttrUseListInterfaceImpl_cpp
