// The occurrence tree: its scope on first use, its root, deletion, cloning into
// another component, merging of another tree and moving instances between trees.
#include "kfc_model/KxmOccTree.h"

#include <vector>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmElementMap.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmOccInst.h"
#include "kfc_model/KxmOccurrence.h"
#include "kfc_utility/KxuException.h"

namespace KxmOccTree_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmOccTree";
}  // namespace KxmOccTree_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmOccTree, KxmElementOwner, &KfxNewObjectOfClass<KxmOccTree>)

KxmOccTree::KxmOccTree() = default;

KxmOccTree::~KxmOccTree() = default;

void KxmOccTree::SerializeRelations(KxmArchive& ar) {
  using namespace KxmOccTree_cpp;
  try {
    KxmElementOwner::SerializeRelations(ar);
    m_zOwnerScopeRUH.DelaySerialize(ar);
    m_zScopeRUH.DelaySerialize(ar);
  }
  KXU_CATCH_RETHROW("KxmOccTree::SerializeRelations", kSrc)
}

void KxmOccTree::OnPostSerialize(KxmArchive& ar) {
  using namespace KxmOccTree_cpp;
  try {
    KxmElementOwner::OnPostSerialize(ar);
    if (GetElementId() >= 0 || !m_zOwnerScopeRUH.IsPairSet()) return;
    const int32_t nId = m_zOwnerScopeRUH.GetPairRUH()->GetOwner()->IncrementLastOccTreeId();
    NotifyChanged();
    SetElementId(nId);
  }
  KXU_CATCH_RETHROW("KxmOccTree::OnPostSerialize", kSrc)
}

KxmSmartPtr<KxmElementOwnerScope> KxmOccTree::GetElementOwnerScope() const {
  KxmSmartPtr<KxmComponentScope> pzScope;
  m_zOwnerScopeRUH.GetPairElement(pzScope);
  return pzScope;
}

void KxmOccTree::OnDeleteElement() {
  using namespace KxmOccTree_cpp;
  try {
    if (m_zScopeRUH.IsSet()) {
      KxmSmartPtr<KxmOccTreeScope> pzScope;
      m_zScopeRUH.GetPairElement(pzScope);
      pzScope->OnDeleteElement();
    }
    const KxmSmartPtr<KxmComponent> pzComponent = GetOwnerComponent();
    m_zOwnerScopeRUH.Detach(true);
    // A component whose current tree this was chooses another one now.
    if (!pzComponent.IsNull() && !pzComponent->IsDeletedObject()) pzComponent->GetCurrentOccTree();
    KxmElementOwner::OnDeleteElement();
  }
  KXU_CATCH_RETHROW("KxmOccTree::OnDeleteElement", kSrc)
}

KxmSmartPtr<KxmOccTreeScope> KxmOccTree::GetOccTreeScope() const {
  using namespace KxmOccTree_cpp;
  try {
    if (!m_zScopeRUH.IsSet()) {
      const KxmSmartPtr<KxmOccTreeScope> pzNewScope = KfxCreateObject<KxmOccTreeScope>(GetObjectFamily());
      m_zScopeRUH.Attach(&pzNewScope->GetOccTreeRUH());
    }
    KxmSmartPtr<KxmOccTreeScope> pzScope;
    m_zScopeRUH.GetPairElement(pzScope);
    return pzScope;
  }
  KXU_CATCH_RETHROW("KxmOccTree::GetOccTreeScope", kSrc)
}

KxmSmartPtr<KxmElementOwnerScope> KxmOccTree::OnGetChildScope() {
  using namespace KxmOccTree_cpp;
  try {
    return GetOccTreeScope();
  }
  KXU_CATCH_RETHROW("KxmOccTree::OnGetChildScope", kSrc)
}

KxmSmartPtr<KxmOccurrence> KxmOccTree::GetRootOccurrence() { return GetOccTreeScope()->GetRootOccurrence(); }

KxmSmartPtr<KxmOccurrence> KxmOccTree::GetRootOccurrenceNoThrow() { return GetOccTreeScope()->GetRootOccurrence(); }

KxmSmartPtr<KxmOccurrence> KxmOccTree::CreateRootOccurrence(const KxmSmartPtr<KxmCompRep>& pzRep) {
  using namespace KxmOccTree_cpp;
  try {
    return GetOccTreeScope()->CreateRootOccurrence(pzRep);
  }
  KXU_CATCH_RETHROW("KxmOccTree::CreateRootOccurrence", kSrc)
}

KxmSmartPtr<KxmOccurrence> KxmOccTree::CreateOccurrence(const KxmSmartPtr<KxmOccurrence>& pzBase) {
  using namespace KxmOccTree_cpp;
  try {
    return GetOccTreeScope()->CreateOccurrence(pzBase);
  }
  KXU_CATCH_RETHROW("KxmOccTree::CreateOccurrence", kSrc)
}

KxmSmartPtr<KxmOccInst> KxmOccTree::CreateOccInst(const KxmSmartPtr<KxmOccInst>& pzBase) {
  using namespace KxmOccTree_cpp;
  try {
    return GetOccTreeScope()->CreateOccInst(pzBase);
  }
  KXU_CATCH_RETHROW("KxmOccTree::CreateOccInst", kSrc)
}

KxmSmartPtr<KxmComponent> KxmOccTree::GetOwnerComponent() const {
  using namespace KxmOccTree_cpp;
  try {
    if (!m_zOwnerScopeRUH.IsPairSet()) return nullptr;
    return m_zOwnerScopeRUH.GetPairRUH()->GetOwner()->GetOwnerComponent();
  }
  KXU_CATCH_RETHROW("KxmOccTree::GetOwnerComponent", kSrc)
}

KxmSmartPtr<KxmOccTree> KxmOccTree::CreateCloneIntoComponent(const KxmSmartPtr<KxmComponent>& pzNewOwner,
                                                             const KxmSmartPtr<KxmCompRep>& pzCompRep,
                                                             KxmElementMap* pmapCopy, bool bCopyChildren) {
  using namespace KxmOccTree_cpp;
  try {
    if (pmapCopy == nullptr) {
      KxmElementMap zLocalMap;
      return CreateCloneIntoComponent(pzNewOwner, pzCompRep, &zLocalMap, bCopyChildren);
    }
    if (pzNewOwner.IsNull()) throw KxuRuntimeError("!pzNewOwner.IsNull()", kSrc, __LINE__);
    if (pzCompRep.IsNull()) throw KxuRuntimeError("!pzCompRep.IsNull()", kSrc, __LINE__);
    if (!(pzCompRep->GetOwnerComponent() == pzNewOwner))
      throw KxuRuntimeError("pzCompRep->GetOwnerComponent() == pzNewOwner", kSrc, __LINE__);
    const KxmSmartPtr<KxmOccTree> pzNewTree = pzNewOwner->GetComponentScope()->CreateOccTree(nullptr);
    pzNewTree->CopyPropertiesFrom(KxmSmartPtr<KxmElement>(this));
    const KxmSmartPtr<KxmOccurrence> pzSourceRoot = GetRootOccurrence();
    const KxmSmartPtr<KxmOccurrence> pzNewRoot = pzNewTree->CreateRootOccurrence(pzCompRep);
    pmapCopy->InsertOccurrence(pzSourceRoot, pzNewRoot);
    pzNewRoot->CopyPropertiesFrom(pzSourceRoot);
    if (bCopyChildren) pzNewRoot->CopyChildrenFrom(pzSourceRoot, pmapCopy);
    return pzNewTree;
  }
  KXU_CATCH_RETHROW("KxmOccTree::CreateCloneIntoComponent", kSrc)
}

void KxmOccTree::MergeOccTreeWith(KxmSmartPtr<KxmOccTree>* ppzTreeToBeDeleted) {
  using namespace KxmOccTree_cpp;
  try {
    if (ppzTreeToBeDeleted == nullptr) throw KxuRuntimeError("ppzTreeToBeDeleted != NULL", kSrc, __LINE__);
    KxmSmartPtr<KxmOccTree>& rpzOther = *ppzTreeToBeDeleted;
    if (rpzOther.IsNull()) return;
    if (rpzOther.GetPointer() == nullptr) {
      rpzOther = nullptr;
      return;
    }
    if (rpzOther->IsDeletedObject()) {
      rpzOther = nullptr;
      return;
    }
    if (rpzOther.GetPointer() == this) return;
    const KxmSmartPtr<KxmOccTree> pzOther = rpzOther;
    // Attribute uses stay within a component; taken before anything moves.
    const bool bSameComponent = GetOwnerComponent() == pzOther->GetOwnerComponent();
    const KxmSmartPtr<KxmOccurrence> pzRoot = GetRootOccurrence();
    const KxmSmartPtr<KxmOccurrence> pzOtherRoot = pzOther->GetRootOccurrence();

    for (const KxmSmartPtr<KxmOccInst>& pzInst : pzOtherRoot->GetChildOccInstList()) {
      if (!(pzInst->GetOwnerOccTree() == pzOther)) continue;
      ImmigrateOccInst(pzInst);
      pzInst->GetParentRUH().Detach(true);
      pzRoot->AttachChildOccInst(pzInst);
    }

    const KxmSmartPtr<KxmCompRep> pzRep = pzRoot->GetRepresentation();
    KxmSmartPtr<KxmCompRep> pzOtherRep = pzOtherRoot->GetRepresentation();
    if (!(pzRep == pzOtherRep)) {
      if (pzRep.IsNull()) {
        pzRoot->SetRepresentation(pzOtherRep);
      } else {
        pzRep->MergeCompRepWith(&pzOtherRep);
      }
    }

    for (const KxmSmartPtr<KxmOccurrence>& pzDerived : pzOtherRoot->GetDerivedOccurrenceList()) {
      const KxmSmartPtr<KxmElementOwner> pzOwner = pzDerived->GetElementOwner();
      if (pzOwner.IsNull() || pzOwner.GetPointer() == this) continue;
      pzDerived->GetBaseOccurrenceRUH().Detach(true);
      pzRoot->GetDerivedOccurrenceRUH().Add(&pzDerived->GetBaseOccurrenceRUH());
    }

    GetOccTreeScope()->MoveAllElementsInElementOwnerFrom(pzOther->GetOccTreeScope());
    if (bSameComponent) CopyAttrUseFrom(KxmSmartPtr<KxmElement>(pzOther), false);
    CopyPropertiesFrom(KxmSmartPtr<KxmElement>(pzOther));
    pzOther->DeleteElement();
    if (rpzOther.IsNull() || rpzOther.GetPointer() == nullptr || rpzOther->IsDeletedObject()) rpzOther = nullptr;
  }
  KXU_CATCH_RETHROW("KxmOccTree::MergeOccTreeWith", kSrc)
}

void KxmOccTree::ImmigrateOccInst(const KxmSmartPtr<KxmOccInst>& pzOccInst) {
  using namespace KxmOccTree_cpp;
  try {
    if (pzOccInst.IsNull()) throw KxuRuntimeError("!pzOccInst.IsNull()", kSrc, __LINE__);
    const KxmSmartPtr<KxmOccTreeScope> pzScope = GetOccTreeScope();
    // Held while it changes lists: neither list may free it on the way.
    const KxmSmartPtr<KxmOccInst> pzKeep = pzOccInst;
    pzOccInst->GetOwnerScopeRUH().Detach(true);
    pzScope->GetOccInstRUH().Add(&pzOccInst->GetOwnerScopeRUH());
    const int32_t nInstId = pzScope->IncrementLastOccInstId();
    pzOccInst->NotifyChanged();
    pzOccInst->SetElementId(nInstId);

    const KxmSmartPtr<KxmOccurrence> pzChild = pzOccInst->GetChildOccurrence();
    if (pzChild.IsNull()) return;
    pzChild->GetOccTreeScopeRUH().Detach(true);
    pzScope->GetOccurrenceRUH().Add(&pzChild->GetOccTreeScopeRUH());
    const int32_t nOccId = pzScope->IncrementLastOccurrenceId();
    pzChild->NotifyChanged();
    pzChild->SetElementId(nOccId);

    if (pzChild->IsChildOccInstListOmitted()) return;
    KxmOccurrence::ChildOccInstRUH& zList = pzChild->GetChildOccInstRUH();
    const std::vector<KxmSmartPtr<KxmOccInst>> vecChildren(zList.Begin(), zList.End());
    for (const KxmSmartPtr<KxmOccInst>& pzGrandChild : vecChildren) ImmigrateOccInst(pzGrandChild);
  }
  KXU_CATCH_RETHROW("KxmOccTree::ImmigrateOccInst", kSrc)
}

void KxmOccTree::TransformOccTree(double dZeroTol, const double adTransform[16]) {
  TransformProperties(dZeroTol, adTransform);
  OnPostTransformProperties(dZeroTol, adTransform);
  GetOccTreeScope()->TransformElementOwnerScope(dZeroTol, adTransform);
}

}  // namespace kfc

namespace KxmOccTree_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegisterOccTree(&kfc::KxmOccTree::StaticRuntimeClass);
}  // namespace KxmOccTree_cpp
