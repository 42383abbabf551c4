// The list objects of list types 31, 35, 36, 37 and 38.
#include "zuk_env/KacAssemblyLists.h"

#include "kfc_assembly/KxmAsmInst.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_AssemblyRecord.h"
#include "zuk_access/ax_BodyRecord.h"
#include "zuk_access/st_InitializeZukList.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace KacAssemblyLists_cpp {
constexpr const char* kSrc = "src/zuk_env/KacAssemblyLists";
constexpr int kModelBodyList = 31;
constexpr int kModelAssemblyList = 35;
constexpr int kChildInstanceList = 36;
constexpr int kAssemblyContentList = 37;
constexpr int kBodyContentList = 38;

void Require(bool bCondition, const char* acCondition, int iLine) {
  if (!bCondition) throw kfc::KxuRuntimeError(acCondition, kSrc, iLine);
}

// ---- instance lists ------------------------------------------------------------

kfc::KxmAsmInst* AsmInstOf(void* pElement) {
  Require(pElement != nullptr, "pzLinkType", __LINE__);
  kfc::KxmObject* const pzObject = static_cast<kfc::KxmObjectHeader*>(pElement)->GetObject();
  kfc::KxmAsmInst* const pzAsmInst = pzObject == nullptr ? nullptr : kfc::KfxDynamicCast<kfc::KxmAsmInst>(pzObject);
  Require(pzAsmInst != nullptr, "pzAsmInst != NULL", __LINE__);
  return pzAsmInst;
}

void* HandleOf(kfc::KxmObject* pzObject) {
  return pzObject == nullptr ? nullptr : pzObject->CreateObjectHeader(false);
}

kfc::KxmAssembly* AssemblyOf(void* pOwner) {
  Require(pOwner != nullptr, "pzListType", __LINE__);
  auto* const pzRecord = static_cast<_AX_ASSEMBLY*>(pOwner);
  Require(pzRecord->zHead.m_eTypeSelf == AX_ASSEMBLY_TYPE, "eType == AX_ASSEMBLY_TYPE", __LINE__);
  Require(!pzRecord->pzKxmAssembly.IsNull(), "!pzKxmAssembly.IsNull()", __LINE__);
  return pzRecord->pzKxmAssembly.GetPointer();
}

kfc::KxmBody* BodyOf(void* pOwner) {
  Require(pOwner != nullptr, "pzListType", __LINE__);
  auto* const pzRecord = static_cast<_AX_BODY*>(pOwner);
  Require(pzRecord->zHead.m_eTypeSelf == AX_BODY_TYPE, "eType == AX_BODY_TYPE", __LINE__);
  Require(pzRecord->pzYrf3Link != nullptr && !pzRecord->pzYrf3Link->pzKxmBody.IsNull(), "!pzKxmBody.IsNull()",
          __LINE__);
  return pzRecord->pzYrf3Link->pzKxmBody.GetPointer();
}

// The member handler of the instance in the relation of the list type.
template <class Fn>
auto WithMemberRUH(int iListType, kfc::KxmAsmInst* pzAsmInst, Fn fn) {
  if (iListType == kChildInstanceList) return fn(pzAsmInst->GetParentAssemblyRUH());
  if (iListType == kAssemblyContentList) return fn(pzAsmInst->GetChildAssemblyRUH());
  return fn(pzAsmInst->GetChildBodyRUH());
}

template <class Fn>
auto WithOwnerRUH(int iListType, void* pOwner, Fn fn) {
  if (iListType == kChildInstanceList) return fn(AssemblyOf(pOwner)->GetChildAsmInstRUH());
  if (iListType == kAssemblyContentList) return fn(AssemblyOf(pOwner)->GetParentAsmInstRUH());
  return fn(BodyOf(pOwner)->GetAsmInstRUH());
}

// The kernel record that mirrors the owner at the far end of a member handler.
template <class MemberRUH>
void* OwnerRecordOf(const MemberRUH& zRUH) {
  const auto* const pzPair = zRUH.GetPairRUH();
  if (pzPair == nullptr) return nullptr;
  return pzPair->GetOwner()->GetYrf2Record();
}

// The ring neighbour of an instance; null for one without owner.
void* NeighbourInstance(int iListType, void* pElement, bool bNext) {
  return WithMemberRUH(iListType, AsmInstOf(pElement), [bNext](auto& zRUH) -> void* {
    if (zRUH.GetPairRUH() == nullptr) return nullptr;
    kfc::KxmSmartPtr<kfc::KxmAsmInst> pzNeighbour;
    if (bNext)
      zRUH.GetNextElementAsRing(pzNeighbour);
    else
      zRUH.GetPrevElementAsRing(pzNeighbour);
    return HandleOf(pzNeighbour.GetPointer());
  });
}

const zuk::KacModelContentList g_zModelBodies(kModelBodyList);
const zuk::KacModelContentList g_zModelAssemblies(kModelAssemblyList);
const zuk::KacAsmInstList g_zChildInstances(kChildInstanceList);
const zuk::KacAsmInstList g_zAssemblyContent(kAssemblyContentList);
const zuk::KacAsmInstList g_zBodyContent(kBodyContentList);
const zuk::KliListSingletonRegistrar g_zRegModelBodies(&g_zModelBodies);
const zuk::KliListSingletonRegistrar g_zRegModelAssemblies(&g_zModelAssemblies);
const zuk::KliListSingletonRegistrar g_zRegChildInstances(&g_zChildInstances);
const zuk::KliListSingletonRegistrar g_zRegAssemblyContent(&g_zAssemblyContent);
const zuk::KliListSingletonRegistrar g_zRegBodyContent(&g_zBodyContent);
}  // namespace KacAssemblyLists_cpp

namespace zuk {

// ---- KacAsmInstList --------------------------------------------------------------

void* KacAsmInstList::GetParentElement(void* pElement) const {
  using namespace KacAssemblyLists_cpp;
  try {
    return WithMemberRUH(m_iListType, AsmInstOf(pElement), [](const auto& zRUH) { return OwnerRecordOf(zRUH); });
  }
  KXU_CATCH_RETHROW("KacAsmInstList::GetParentElement", kSrc)
}

void* KacAsmInstList::GetNextElement(void* pElement) const {
  try {
    return KacAssemblyLists_cpp::NeighbourInstance(m_iListType, pElement, true);
  }
  KXU_CATCH_RETHROW("KacAsmInstList::GetNextElement", KacAssemblyLists_cpp::kSrc)
}

void* KacAsmInstList::GetPrevElement(void* pElement) const {
  try {
    return KacAssemblyLists_cpp::NeighbourInstance(m_iListType, pElement, false);
  }
  KXU_CATCH_RETHROW("KacAsmInstList::GetPrevElement", KacAssemblyLists_cpp::kSrc)
}

void* KacAsmInstList::GetFirstElement(void* pOwner) const {
  using namespace KacAssemblyLists_cpp;
  try {
    return WithOwnerRUH(m_iListType, pOwner, [](auto& zRUH) -> void* {
      const auto* const pzFirst = zRUH.GetFirstRUH();
      return pzFirst == nullptr ? nullptr : HandleOf(pzFirst->GetObject());
    });
  }
  KXU_CATCH_RETHROW("KacAsmInstList::GetFirstElement", kSrc)
}

int KacAsmInstList::GetElementNumber(void* pOwner) const {
  using namespace KacAssemblyLists_cpp;
  try {
    return WithOwnerRUH(m_iListType, pOwner, [](auto& zRUH) { return static_cast<int>(zRUH.GetSize()); });
  }
  KXU_CATCH_RETHROW("KacAsmInstList::GetElementNumber", kSrc)
}

void KacAsmInstList::PushBack(void* pElement, void* pOwner) const {
  using namespace KacAssemblyLists_cpp;
  try {
    const kfc::KxmSmartPtr<kfc::KxmAsmInst> pzAsmInst(AsmInstOf(pElement));
    if (m_iListType == kChildInstanceList)
      AssemblyOf(pOwner)->AddChildAsmInst(pzAsmInst);
    else if (m_iListType == kAssemblyContentList)
      AssemblyOf(pOwner)->AddParentAsmInst(pzAsmInst);
    else
      BodyOf(pOwner)->AddAsmInst(pzAsmInst);
  }
  KXU_CATCH_RETHROW("KacAsmInstList::PushBack", kSrc)
}

void KacAsmInstList::ReportNotSupported(const char* acName) const {
  ax_ReportCalleeError(acName, 0, "not supported now", KacAssemblyLists_cpp::kSrc, __LINE__);
}

void KacAsmInstList::PushFront(void* pElement, void* pOwner) const {
  ReportNotSupported("PushFront");
  PushBack(pElement, pOwner);
}

void KacAsmInstList::InsertBefore(void* pElement, void* pReference) const {
  ReportNotSupported("InsertBefore");
  PushBack(pElement, GetParentElement(pReference));
}

void KacAsmInstList::InsertAfter(void* pElement, void* pReference) const {
  ReportNotSupported("InsertAfter");
  PushBack(pElement, GetParentElement(pReference));
}

void KacAsmInstList::SetFirstElement(void*) const { ReportNotSupported("SetFirstElement"); }

bool KacAsmInstList::RemoveFromList(void* pElement) const {
  using namespace KacAssemblyLists_cpp;
  try {
    void* const pOwner = GetParentElement(pElement);
    if (pOwner == nullptr) return false;
    const kfc::KxmSmartPtr<kfc::KxmAsmInst> pzAsmInst(AsmInstOf(pElement));
    if (m_iListType == kChildInstanceList)
      AssemblyOf(pOwner)->RemoveChildAsmInst(pzAsmInst);
    else if (m_iListType == kAssemblyContentList)
      AssemblyOf(pOwner)->RemoveParentAsmInst(pzAsmInst);
    else
      BodyOf(pOwner)->RemoveAsmInst(pzAsmInst);
    return GetElementNumber(pOwner) == 0;
  }
  KXU_CATCH_RETHROW("KacAsmInstList::RemoveFromList", kSrc)
}

}  // namespace zuk
