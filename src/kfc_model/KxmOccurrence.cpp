// The occurrence: tree links, derivation from base occurrences, configuration,
// the representation it uses, copies of its children, deletion and archive form.
#include "kfc_model/KxmOccurrence.h"

#include <vector>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmArchiveException.h"
#include "kfc_model/KxmAssyElement.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmElementMap.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmImportedElementBase.h"
#include "kfc_model/KxmModel.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmObjectPlugin.h"
#include "kfc_model/KxmOccBaseChain.h"
#include "kfc_model/KxmOccInst.h"
#include "kfc_model/KxmOccTree.h"
#include "kfc_model/KxmRUH1ToNWalks.h"
#include "kfc_utility/KxuException.h"

namespace KxmOccurrence_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmOccurrence";
}  // namespace KxmOccurrence_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmOccurrence, KxmElement, &KfxNewObjectOfClass<KxmOccurrence>)

KxmOccurrence::KxmOccurrence() : m_zChildOccInstRUH(this) {}

KxmOccurrence::~KxmOccurrence() = default;

// ---- archive -------------------------------------------------------------------

void KxmOccurrence::SerializeContents(KxmArchive& ar) {
  using namespace KxmOccurrence_cpp;
  try {
    KxmElement::SerializeContents(ar);
    if (ar.IsStoring()) {
      ar.WriteByte(m_bConfigured ? 1 : 0);
      return;
    }
    m_bConfigured = ar.ReadByte() != 0;
  }
  KXU_CATCH_RETHROW("KxmOccurrence::SerializeContents", kSrc)
}

void KxmOccurrence::SerializeRelations(KxmArchive& ar) {
  using namespace KxmOccurrence_cpp;
  try {
    KxmElement::SerializeRelations(ar);
    m_zOccTreeScopeRUH.DelaySerialize(ar);
    m_zRootScopeRUH.DelaySerialize(ar);
    m_zParentOccInstRUH.DelaySerialize(ar);
    m_zChildOccInstRUH.DelaySerialize(ar);
    m_zBaseOccurrenceRUH.DelaySerialize(ar);
    m_zDerivedOccurrenceRUH.DelaySerialize(ar);
    m_zRepresentationRUH.DelaySerialize(ar);
  }
  KXU_CATCH_RETHROW("KxmOccurrence::SerializeRelations", kSrc)
}

void KxmOccurrence::OnPostSerialize(KxmArchive& ar) {
  using namespace KxmOccurrence_cpp;
  try {
    KxmElement::OnPostSerialize(ar);
    KxmOccBaseChain::OnPostSerialize(
        this, ar, [](auto* pzOcc) -> auto& { return pzOcc->GetBaseOccurrenceRUH(); },
        m_zOccTreeScopeRUH, [](KxmOccTreeScope* pzScope) { return pzScope->IncrementLastOccurrenceId(); });
  }
  KXU_CATCH_RETHROW("KxmOccurrence::OnPostSerialize", kSrc)
}

KxmSmartPtr<KxmElementOwnerScope> KxmOccurrence::GetElementOwnerScope() const {
  KxmSmartPtr<KxmOccTreeScope> pzScope;
  m_zOccTreeScopeRUH.GetPairElement(pzScope);
  return pzScope;
}

void KxmOccurrence::OnDeleteElement() {
  using namespace KxmOccurrence_cpp;
  try {
    const KxmSmartPtr<KxmOccTree> pzTree = GetOwnerOccTree();
    if (!pzTree.IsNull()) {
      const KxmSmartPtr<KxmElementOwnerScope> pzScope = pzTree->OnGetChildScope();
      std::vector<KxmSmartPtr<KxmImportedElementBase>> vecSpecifying;
      for (const KxmSmartPtr<KxmImportedElementBase>& pzImported : pzScope->GetAllImportedElement()) {
        KxmAssyElement* const pzAssy = KfxDynamicCast<KxmAssyElement>(pzImported.GetPointer());
        if (pzAssy != nullptr && pzAssy->GetSpecifyingOcc().GetPointer() == this) vecSpecifying.push_back(pzImported);
      }
      for (const KxmSmartPtr<KxmImportedElementBase>& pzAssy : vecSpecifying) pzAssy->DeleteElement();
    }
    for (const KxmSmartPtr<KxmOccInst>& pzChild : KfxCollectAllChildren(m_zChildOccInstRUH)) {
      if (!pzChild->IsDeletedObject()) pzChild->DeleteElement();
    }
    for (const KxmSmartPtr<KxmOccurrence>& pzDerived : KfxCollectAllChildren(m_zDerivedOccurrenceRUH)) {
      if (!pzDerived->IsDeletedObject()) pzDerived->DeleteElement();
    }
    m_zBaseOccurrenceRUH.Detach(true);
    m_zRepresentationRUH.Detach(true);
    m_zParentOccInstRUH.Detach(true);
    m_zRootScopeRUH.Detach(true);
    m_zOccTreeScopeRUH.Detach(true);
    KxmElement::OnDeleteElement();
  }
  KXU_CATCH_RETHROW("KxmOccurrence::OnDeleteElement", kSrc)
}

// ---- tree links ------------------------------------------------------------------

KxmSmartPtr<KxmOccTree> KxmOccurrence::GetOwnerOccTree() const {
  if (!m_zOccTreeScopeRUH.IsPairSet()) return nullptr;
  return m_zOccTreeScopeRUH.GetPairRUH()->GetOwner()->GetOccTree();
}

KxmSmartPtr<KxmComponent> KxmOccurrence::GetComponent() const {
  using namespace KxmOccurrence_cpp;
  try {
    const KxmSmartPtr<KxmOccTree> pzTree = GetOwnerOccTree();
    return pzTree.IsNull() ? nullptr : pzTree->GetOwnerComponent();
  }
  KXU_CATCH_RETHROW("KxmOccurrence::GetComponent", kSrc)
}

bool KxmOccurrence::IsRoot() const {
  using namespace KxmOccurrence_cpp;
  try {
    const KxmSmartPtr<KxmElementOwnerScope> pTreeScope = GetElementOwnerScope();
    if (pTreeScope.IsNull()) throw KxuRuntimeError("!pTreeScope.IsNull()", kSrc, __LINE__);
    return m_zRootScopeRUH.IsSet();
  }
  KXU_CATCH_RETHROW("KxmOccurrence::IsRoot", kSrc)
}

KxmSmartPtr<KxmOccInst> KxmOccurrence::GetParentOccInst() const {
  KxmSmartPtr<KxmOccInst> pzParent;
  m_zParentOccInstRUH.GetPairElement(pzParent);
  return pzParent;
}

void KxmOccurrence::AttachParentOccInst(const KxmSmartPtr<KxmOccInst>& pParent) {
  using namespace KxmOccurrence_cpp;
  try {
    if (pParent.IsNull()) throw KxuRuntimeError("!pParent.IsNull()", kSrc, __LINE__);
    if (IsRoot()) throw KxuRuntimeError("!IsRoot()", kSrc, __LINE__);
    pParent->GetChildRUH().Attach(&m_zParentOccInstRUH);
  }
  KXU_CATCH_RETHROW("KxmOccurrence::AttachParentOccInst", kSrc)
}

void KxmOccurrence::DetachParentOccInst() {
  using namespace KxmOccurrence_cpp;
  try {
    const KxmSmartPtr<KxmOccurrence> pzKeep(this);
    m_zParentOccInstRUH.Detach(true);
  }
  KXU_CATCH_RETHROW("KxmOccurrence::DetachParentOccInst", kSrc)
}

void KxmOccurrence::AttachChildOccInst(const KxmSmartPtr<KxmOccInst>& pChild, bool bReaderForm) {
  using namespace KxmOccurrence_cpp;
  try {
    if (pChild.IsNull()) throw KxuRuntimeError("!pChild.IsNull()", kSrc, __LINE__);
    if (!(pChild->GetOwnerOccTree() == GetOwnerOccTree()))
      throw KxuRuntimeError("pChild->GetOwnerOccTree() == GetOwnerOccTree()", kSrc, __LINE__);
    if (pChild->GetChildOccurrence().IsNull())
      throw KxuRuntimeError("!pChild->GetChildOccurrence().IsNull()", kSrc, __LINE__);
    if (!bReaderForm) Configure();
    InsertChildOccInst(pChild);
  }
  KXU_CATCH_RETHROW("KxmOccurrence::AttachChildOccInst", kSrc)
}

void KxmOccurrence::InsertChildOccInst(const KxmSmartPtr<KxmOccInst>& pChild) {
  using namespace KxmOccurrence_cpp;
  try {
    if (pChild.IsNull()) throw KxuRuntimeError("!pChild.IsNull()", kSrc, __LINE__);
    m_zChildOccInstRUH.Add(&pChild->GetParentRUH());
    // Derived occurrences with an omitted list build the child when they materialise.
    for (const KxmSmartPtr<KxmOccurrence>& pzDerived : KfxCollectAllChildren(m_zDerivedOccurrenceRUH)) {
      if (!pzDerived->IsChildOccInstListOmitted()) pzDerived->InsertChildOccInstForBaseOccInst(pChild);
    }
  }
  KXU_CATCH_RETHROW("KxmOccurrence::InsertChildOccInst", kSrc)
}

KxmSmartPtr<KxmOccInst> KxmOccurrence::InsertChildOccInstForBaseOccInst(const KxmSmartPtr<KxmOccInst>& pzBaseInst) {
  using namespace KxmOccurrence_cpp;
  try {
    const KxmSmartPtr<KxmOccTree> pzTree = GetOwnerOccTree();
    if (pzTree.IsNull()) throw KxuRuntimeError("!pzTree.IsNull()", kSrc, __LINE__);
    const KxmSmartPtr<KxmOccInst> pzNewInst = pzTree->CreateOccInst(pzBaseInst);
    const KxmSmartPtr<KxmOccurrence> pzNewOcc = pzTree->CreateOccurrence(pzBaseInst->GetChildOccurrence());
    pzNewOcc->AttachParentOccInst(pzNewInst);
    InsertChildOccInst(pzNewInst);
    return pzNewInst;
  }
  KXU_CATCH_RETHROW("KxmOccurrence::InsertChildOccInstForBaseOccInst", kSrc)
}

KxmSmartPtr<KxmOccInst> KxmOccurrence::AttachChildOccFromChildBase(const KxmSmartPtr<KxmOccurrence>& pzChildBaseOcc) {
  using namespace KxmOccurrence_cpp;
  try {
    if (pzChildBaseOcc.IsNull()) throw KxuRuntimeError("!pzChildBaseOcc.IsNull()", kSrc, __LINE__);
    const KxmSmartPtr<KxmOccTree> pzTree = GetOwnerOccTree();
    if (pzTree.IsNull()) throw KxuRuntimeError("!pzTree.IsNull()", kSrc, __LINE__);
    const KxmSmartPtr<KxmOccInst> pzNewInst = pzTree->CreateOccInst(nullptr);
    const KxmSmartPtr<KxmOccurrence> pzNewOcc = pzTree->CreateOccurrence(pzChildBaseOcc);
    try {
      pzNewOcc->AttachParentOccInst(pzNewInst);
      AttachChildOccInst(pzNewInst);
    } catch (...) {
      // Undo the half-made attachment; the instance takes its child with it.
      if (!pzNewInst->IsDeletedObject()) pzNewInst->DeleteElement();
      if (!pzNewOcc->IsDeletedObject()) pzNewOcc->DeleteElement();
      throw;
    }
    const KxmSmartPtr<KxmComponent> pzComponent = pzTree->GetOwnerComponent();
    if (!pzComponent.IsNull() && pzComponent->GetType() == KXM_COMPONENT_TYPE_MODEL &&
        !pzComponent->IsTemporaryComponentForKfcInternalUse()) {
      KxmModelSession* const pzSession = GetModelSessionRaw();
      const KxmSmartPtr<KxmModel> pzModel = pzSession != nullptr ? pzSession->GetModel() : nullptr;
      if (!pzModel.IsNull()) pzModel->AddAttachOccTreeData(pzChildBaseOcc->GetOwnerOccTree(), pzNewInst);
    }
    return pzNewInst;
  }
  KXU_CATCH_RETHROW("KxmOccurrence::AttachChildOccFromChildBase", kSrc)
}

KxmSmartPtr<KxmOccInst> KxmOccurrence::AddChildOccurrenceFromOccTree(const KxmSmartPtr<KxmOccTree>& pzSubTree) {
  using namespace KxmOccurrence_cpp;
  try {
    if (pzSubTree.IsNull()) throw KxuRuntimeError("!pzSubTree.IsNull()", kSrc, __LINE__);
    if (pzSubTree == GetOwnerOccTree()) throw KxuRuntimeError("pzSubTree != GetOwnerOccTree()", kSrc, __LINE__);
    const KxmSmartPtr<KxmOccInst> pzNewInst = AttachChildOccFromChildBase(pzSubTree->GetRootOccurrenceNoThrow());
    pzNewInst->Configure();
    return pzNewInst;
  }
  KXU_CATCH_RETHROW("KxmOccurrence::AddChildOccurrenceFromOccTree", kSrc)
}

void KxmOccurrence::DetachChildOccInst(const KxmSmartPtr<KxmOccInst>& pChild) {
  using namespace KxmOccurrence_cpp;
  try {
    if (pChild.IsNull()) throw KxuRuntimeError("!pChild.IsNull()", kSrc, __LINE__);
    pChild->GetParentRUH().Detach(true);
    Configure();
  }
  KXU_CATCH_RETHROW("KxmOccurrence::DetachChildOccInst", kSrc)
}

std::vector<KxmSmartPtr<KxmOccInst>> KxmOccurrence::GetChildOccInstList() {
  using namespace KxmOccurrence_cpp;
  try {
    BuildChildOccInstFromBaseOccurrence();
    return KfxCollectAllChildren(m_zChildOccInstRUH);
  }
  KXU_CATCH_RETHROW("KxmOccurrence::GetChildOccInstList", kSrc)
}

KxmOccurrence::ChildOccInstRUH* KxmOccurrence::GetChildOccInstRuhList(bool bBuild) {
  using namespace KxmOccurrence_cpp;
  try {
    if (bBuild) BuildChildOccInstFromBaseOccurrence();
    return &m_zChildOccInstRUH;
  }
  KXU_CATCH_RETHROW("KxmOccurrence::GetChildOccInstRuhList", kSrc)
}

KxmSmartPtr<KxmOccInst> KxmOccurrence::GetFirstChildOccInst() {
  using namespace KxmOccurrence_cpp;
  try {
    if (!m_bConfigured) BuildChildOccInstFromBaseOccurrence();
    if (m_zChildOccInstRUH.IsEmpty()) return nullptr;
    return *m_zChildOccInstRUH.Begin();
  }
  KXU_CATCH_RETHROW("KxmOccurrence::GetFirstChildOccInst", kSrc)
}

bool KxmOccurrence::IsChildOccInstListOmitted() const { return !m_bConfigured && m_zChildOccInstRUH.IsEmpty(); }

bool KxmOccurrence::IsChildOccInstListOmittedActually() const {
  if (!IsChildOccInstListOmitted()) return false;
  for (const KxmOccurrence* pzOcc = this; pzOcc != nullptr;) {
    if (!pzOcc->m_zChildOccInstRUH.IsEmpty()) return true;
    if (pzOcc->m_bConfigured) return false;
    const auto* const pzBaseRUH = pzOcc->m_zBaseOccurrenceRUH.GetPairRUH();
    pzOcc = pzBaseRUH != nullptr ? pzBaseRUH->GetOwner() : nullptr;
  }
  return false;
}

// ---- derivation, configuration, representation --------------------------------

KxmSmartPtr<KxmOccurrence> KxmOccurrence::GetBaseOccurrence() const {
  KxmSmartPtr<KxmOccurrence> pzBase;
  m_zBaseOccurrenceRUH.GetPairElement(pzBase);
  return pzBase;
}

std::vector<KxmSmartPtr<KxmOccurrence>> KxmOccurrence::GetDerivedOccurrenceList() {
  using namespace KxmOccurrence_cpp;
  try {
    BuildDerivedOccFromParentOccurrence();
    return KfxCollectAllChildren(m_zDerivedOccurrenceRUH);
  }
  KXU_CATCH_RETHROW("KxmOccurrence::GetDerivedOccurrenceList", kSrc)
}

KxmOccurrence::DerivedOccurrenceRUH* KxmOccurrence::GetDerivedOccurrenceRuhList(bool bBuild) {
  using namespace KxmOccurrence_cpp;
  try {
    if (bBuild) BuildDerivedOccFromParentOccurrence();
    return &m_zDerivedOccurrenceRUH;
  }
  KXU_CATCH_RETHROW("KxmOccurrence::GetDerivedOccurrenceRuhList", kSrc)
}

KxmSmartPtr<KxmOccurrence> KxmOccurrence::GetOriginalOccurrence() {
  KxmOccurrence* pzOcc = this;
  while (pzOcc->m_zBaseOccurrenceRUH.IsPairSet()) pzOcc = pzOcc->m_zBaseOccurrenceRUH.GetPairRUH()->GetOwner();
  return KxmSmartPtr<KxmOccurrence>(pzOcc);
}

KxmSmartPtr<KxmOccurrence> KxmOccurrence::GetOriginalConfiguredOccurrence() {
  KxmOccurrence* pzOcc = this;
  while (!pzOcc->m_bConfigured && pzOcc->m_zBaseOccurrenceRUH.IsPairSet())
    pzOcc = pzOcc->m_zBaseOccurrenceRUH.GetPairRUH()->GetOwner();
  return KxmSmartPtr<KxmOccurrence>(pzOcc);
}

KxmSmartPtr<KxmComponent> KxmOccurrence::GetOriginalComponent() {
  using namespace KxmOccurrence_cpp;
  try {
    return GetOriginalOccurrence()->GetComponent();
  }
  KXU_CATCH_RETHROW("KxmOccurrence::GetOriginalComponent", kSrc)
}

void KxmOccurrence::BuildChildOccInstFromBaseOccurrence() {
  using namespace KxmOccurrence_cpp;
  try {
    if (!IsChildOccInstListOmitted()) return;
    const KxmSmartPtr<KxmOccurrence> pzBase = GetBaseOccurrence();
    // Without a base there is nothing the omitted list could stand for.
    if (pzBase.IsNull()) return;
    for (const KxmSmartPtr<KxmOccInst>& pzBaseInst : KfxCollectAllChildren(*pzBase->GetChildOccInstRuhList(true)))
      InsertChildOccInstForBaseOccInst(pzBaseInst);
  }
  KXU_CATCH_RETHROW("KxmOccurrence::BuildChildOccInstFromBaseOccurrence", kSrc)
}

void KxmOccurrence::BuildDerivedOccFromParentOccurrence() {
  using namespace KxmOccurrence_cpp;
  try {
    const KxmSmartPtr<KxmOccInst> pzParentInst = GetParentOccInst();
    if (pzParentInst.IsNull()) return;
    const KxmSmartPtr<KxmOccurrence> pzParent = pzParentInst->GetParentOccurrence();
    if (pzParent.IsNull()) return;
    for (const KxmSmartPtr<KxmOccurrence>& pzDerived : KfxCollectAllChildren(*pzParent->GetDerivedOccurrenceRuhList(true)))
      pzDerived->BuildChildOccInstFromBaseOccurrence();
  }
  KXU_CATCH_RETHROW("KxmOccurrence::BuildDerivedOccFromParentOccurrence", kSrc)
}

void KxmOccurrence::Configure() {
  using namespace KxmOccurrence_cpp;
  try {
    if (m_bConfigured) return;
    if (m_zBaseOccurrenceRUH.IsPairSet()) BuildChildOccInstFromBaseOccurrence();
    const KxmSmartPtr<KxmOccInst> pzParentInst = GetParentOccInst();
    if (!pzParentInst.IsNull()) pzParentInst->Configure();
    NotifyChanged();
    m_bConfigured = true;
  }
  KXU_CATCH_RETHROW("KxmOccurrence::Configure", kSrc)
}

void KxmOccurrence::Unconfigure() {
  using namespace KxmOccurrence_cpp;
  try {
    if (IsRoot()) throw KxuRuntimeError("!IsRoot()", kSrc, __LINE__);
    if (!m_bConfigured) return;
    m_zRepresentationRUH.Detach(true);
    for (const KxmSmartPtr<KxmOccInst>& pzChild : KfxCollectAllChildren(m_zChildOccInstRUH)) pzChild->Unconfigure();
    NotifyChanged();
    m_bConfigured = false;
  }
  KXU_CATCH_RETHROW("KxmOccurrence::Unconfigure", kSrc)
}

KxmSmartPtr<KxmCompRep> KxmOccurrence::GetRepresentation() const {
  KxmSmartPtr<KxmCompRep> pzRep;
  m_zRepresentationRUH.GetPairElement(pzRep);
  return pzRep;
}

KxmSmartPtr<KxmCompRep> KxmOccurrence::GetUsedRepresentation() const {
  for (const KxmOccurrence* pzOcc = this; pzOcc != nullptr;) {
    if (pzOcc->m_zRepresentationRUH.IsPairSet()) return pzOcc->GetRepresentation();
    const auto* const pzBaseRUH = pzOcc->m_zBaseOccurrenceRUH.GetPairRUH();
    pzOcc = pzBaseRUH != nullptr ? pzBaseRUH->GetOwner() : nullptr;
  }
  return nullptr;
}

void KxmOccurrence::SetRepresentation(const KxmSmartPtr<KxmCompRep>& pzRep, bool bReaderForm) {
  using namespace KxmOccurrence_cpp;
  try {
    if (pzRep == GetRepresentation()) return;
    if (!bReaderForm) Configure();
    if (pzRep.IsNull()) {
      m_zRepresentationRUH.Detach(true);
      return;
    }
    // Add takes the node out of another representation's list first.
    pzRep->GetUsingOccurrenceRUH().Add(&m_zRepresentationRUH);
  }
  KXU_CATCH_RETHROW("KxmOccurrence::SetRepresentation", kSrc)
}

bool KxmOccurrence::IsIndependent(const KxmSmartPtr<KxmOccurrence>& pzOther) {
  using namespace KxmOccurrence_cpp;
  try {
    if (pzOther.IsNull()) return true;
    const KxmSmartPtr<KxmOccurrence> pzOriginal = GetOriginalOccurrence();
    if (pzOriginal == pzOther->GetOriginalOccurrence()) return false;
    for (const KxmSmartPtr<KxmOccInst>& pzInst : KfxCollectAllChildren(*pzOther->GetChildOccInstRuhList(true))) {
      const KxmSmartPtr<KxmOccurrence> pzChild = pzInst->GetChildOccurrence();
      if (pzChild.IsNull()) continue;
      if (pzChild->GetOriginalOccurrence() == pzOriginal) return false;
      if (!IsIndependent(pzChild)) return false;
    }
    return true;
  }
  KXU_CATCH_RETHROW("KxmOccurrence::IsIndependent", kSrc)
}

bool KxmOccurrence::IsInBaseChain(const KxmSmartPtr<KxmOccurrence>& pzOcc) const {
  for (const KxmOccurrence* pzStep = this; pzStep != nullptr;) {
    if (pzStep == pzOcc.GetPointer()) return true;
    const auto* const pzBaseRUH = pzStep->m_zBaseOccurrenceRUH.GetPairRUH();
    pzStep = pzBaseRUH != nullptr ? pzBaseRUH->GetOwner() : nullptr;
  }
  return false;
}

void KxmOccurrence::SetBaseOccurrenceForZukInternalUse(const KxmSmartPtr<KxmOccurrence>& pzNewBase) {
  using namespace KxmOccurrence_cpp;
  try {
    if (pzNewBase.IsNull()) throw KxuRuntimeError("!pzNewBase.IsNull()", kSrc, __LINE__);
    // A circle would make every walk up the chain endless.
    if (pzNewBase->IsInBaseChain(KxmSmartPtr<KxmOccurrence>(this)))
      throw KxuRuntimeError("!pzNewBase->IsInBaseChain(this)", kSrc, __LINE__);
    m_zBaseOccurrenceRUH.Detach(true);
    pzNewBase->m_zDerivedOccurrenceRUH.Add(&m_zBaseOccurrenceRUH);
    m_zChildOccInstRUH.RemoveAll(true);
  }
  KXU_CATCH_RETHROW("KxmOccurrence::SetBaseOccurrenceForZukInternalUse", kSrc)
}

// ---- copies ----------------------------------------------------------------------

void KxmOccurrence::CopyChildrenFrom(const KxmSmartPtr<KxmOccurrence>& pzSource, KxmElementMap* pmapCopy) {
  using namespace KxmOccurrence_cpp;
  try {
    if (pzSource.IsNull()) throw KxuRuntimeError("!pzSource.IsNull()", kSrc, 795);
    if (!(GetBaseOccurrence() == pzSource->GetBaseOccurrence()))
      throw KxuRuntimeError("GetBaseOccurrence() == pzSource->GetBaseOccurrence()", kSrc, 796);
    for (const KxmSmartPtr<KxmOccInst>& pzOld : KfxCollectAllChildren(m_zChildOccInstRUH)) {
      if (!pzOld->IsDeletedObject()) pzOld->DeleteElement();
    }
    if (pzSource->IsChildOccInstListOmitted() && IsChildOccInstListOmitted()) return;
    for (const KxmSmartPtr<KxmOccInst>& pzSrcInst : pzSource->GetChildOccInstList()) {
      const KxmSmartPtr<KxmOccurrence> pzSrcChildOcc = pzSrcInst->GetChildOccurrence();
      if (pzSrcChildOcc.IsNull()) throw KxuRuntimeError("!pzSrcChildOcc.IsNull()", kSrc, 812);
      const KxmSmartPtr<KxmOccInst> pzBaseInst = pzSrcInst->GetBaseInstance();
      const KxmSmartPtr<KxmOccInst> pzNewInst =
          !pzBaseInst.IsNull() ? InsertChildOccInstForBaseOccInst(pzBaseInst)
                               : AttachChildOccFromChildBase(pzSrcChildOcc->GetBaseOccurrence());
      const KxmSmartPtr<KxmOccurrence> pzNewChildOcc = pzNewInst->GetChildOccurrence();
      if (pmapCopy != nullptr) pmapCopy->InsertOccurrence(pzSrcChildOcc, pzNewChildOcc);
      pzNewInst->CopyOccInstPropertiesFrom(pzSrcInst.GetPointer());
      pzNewChildOcc->CopyPropertiesFrom(pzSrcChildOcc);
      if (!pzSrcChildOcc->IsChildOccInstListOmitted()) pzNewChildOcc->CopyChildrenFrom(pzSrcChildOcc, pmapCopy);
    }
  }
  KXU_CATCH_RETHROW("KxmOccurrence::CopyChildrenFrom", kSrc)
}

}  // namespace kfc

namespace KxmOccurrence_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegisterOccurrence(&kfc::KxmOccurrence::StaticRuntimeClass);
}  // namespace KxmOccurrence_cpp
