// The occurrence-tree scope: creation and numbering of occurrences and
// occurrence instances, the root occurrence, the deletion cascade and the
// scope's archive form.
#include "kfc_model/KxmOccTreeScope.h"

#include <vector>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmAssyElement.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmElementAlias.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmOccInst.h"
#include "kfc_model/KxmOccTree.h"
#include "kfc_model/KxmOccurrence.h"
#include "kfc_utility/KxuException.h"

namespace KxmOccTreeScope_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmOccTreeScope";
}  // namespace KxmOccTreeScope_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmOccTreeScope, KxmElementOwnerScope, &KfxNewObjectOfClass<KxmOccTreeScope>)

KxmOccTreeScope::KxmOccTreeScope()
    : m_zOccTreeRUH(this), m_zRootOccurrenceRUH(this), m_zOccurrenceRUH(this), m_zOccInstRUH(this) {}

// The members go in reverse order: instances, occurrences, root link, tree link.
KxmOccTreeScope::~KxmOccTreeScope() = default;

void KxmOccTreeScope::SerializeContents(KxmArchive& ar) {
  using namespace KxmOccTreeScope_cpp;
  try {
    KxmElementOwnerScope::SerializeContents(ar);
    // Plain 32-bit integers: the form every reader and writer of the scope shares.
    if (ar.IsStoring()) {
      ar.WriteValue<int32_t>(m_nLastOccurrenceId);
      ar.WriteValue<int32_t>(m_nLastOccInstId);
      return;
    }
    m_nLastOccurrenceId = ar.ReadValue<int32_t>();
    m_nLastOccInstId = ar.ReadValue<int32_t>();
  }
  KXU_CATCH_RETHROW("KxmOccTreeScope::SerializeContents", kSrc)
}

void KxmOccTreeScope::SerializeRelations(KxmArchive& ar) {
  using namespace KxmOccTreeScope_cpp;
  try {
    KxmElementOwnerScope::SerializeRelations(ar);
    m_zOccTreeRUH.DelaySerialize(ar);
    m_zRootOccurrenceRUH.DelaySerialize(ar);
    m_zOccurrenceRUH.DelaySerialize(ar);
    m_zOccInstRUH.DelaySerialize(ar);
  }
  KXU_CATCH_RETHROW("KxmOccTreeScope::SerializeRelations", kSrc)
}

KxmSmartPtr<KxmElementOwner> KxmOccTreeScope::OnGetOwnerElement() const { return GetOccTree(); }

bool KxmOccTreeScope::HasSerializableExtraElements() const { return true; }

KxmSmartPtr<KxmOccTree> KxmOccTreeScope::GetOccTree() const {
  KxmSmartPtr<KxmOccTree> pzTree;
  m_zOccTreeRUH.GetPairElement(pzTree);
  return pzTree;
}

int32_t KxmOccTreeScope::IncrementLastOccurrenceId() {
  NotifyChanged();
  return ++m_nLastOccurrenceId;
}

int32_t KxmOccTreeScope::IncrementLastOccInstId() {
  NotifyChanged();
  return ++m_nLastOccInstId;
}

KxmSmartPtr<KxmOccurrence> KxmOccTreeScope::CreateOccurrence(const KxmSmartPtr<KxmOccurrence>& pzBase) {
  using namespace KxmOccTreeScope_cpp;
  try {
    const int32_t nId = IncrementLastOccurrenceId();
    const KxmSmartPtr<KxmOccurrence> pzOcc = KfxCreateObject<KxmOccurrence>(GetObjectFamily());
    if (!pzBase.IsNull()) pzOcc->SetBaseOccurrenceForZukInternalUse(pzBase);
    pzOcc->NotifyChanged();
    pzOcc->SetElementId(nId);
    m_zOccurrenceRUH.Add(&pzOcc->GetOccTreeScopeRUH());
    return pzOcc;
  }
  KXU_CATCH_RETHROW("KxmOccTreeScope::CreateOccurrence", kSrc)
}

KxmSmartPtr<KxmOccInst> KxmOccTreeScope::CreateOccInst(const KxmSmartPtr<KxmOccInst>& pzBase) {
  using namespace KxmOccTreeScope_cpp;
  try {
    const KxmSmartPtr<KxmOccInst> pzInst = KfxCreateObject<KxmOccInst>(GetObjectFamily());
    if (!pzBase.IsNull()) pzInst->SetBaseInstanceForZukInternalUse(pzBase);
    // Numbers run per scope in creation order and are never given again.
    const int32_t nId = IncrementLastOccInstId();
    pzInst->NotifyChanged();
    pzInst->SetElementId(nId);
    m_zOccInstRUH.Add(&pzInst->GetOwnerScopeRUH());
    return pzInst;
  }
  KXU_CATCH_RETHROW("KxmOccTreeScope::CreateOccInst", kSrc)
}

KxmSmartPtr<KxmOccurrence> KxmOccTreeScope::CreateRootOccurrence(const KxmSmartPtr<KxmCompRep>& pzRep) {
  using namespace KxmOccTreeScope_cpp;
  try {
    const KxmSmartPtr<KxmOccurrence> pzRoot = CreateOccurrence(nullptr);
    if (!pzRep.IsNull()) pzRoot->SetRepresentation(pzRep);
    m_zRootOccurrenceRUH.Attach(&pzRoot->GetRootScopeRUH());
    pzRoot->Configure();
    return pzRoot;
  }
  KXU_CATCH_RETHROW("KxmOccTreeScope::CreateRootOccurrence", kSrc)
}

KxmSmartPtr<KxmOccurrence> KxmOccTreeScope::GetRootOccurrence() {
  using namespace KxmOccTreeScope_cpp;
  try {
    if (!m_zRootOccurrenceRUH.IsSet()) CreateRootOccurrence(nullptr);
    KxmSmartPtr<KxmOccurrence> pzRoot;
    m_zRootOccurrenceRUH.GetPairElement(pzRoot);
    return pzRoot;
  }
  KXU_CATCH_RETHROW("KxmOccTreeScope::GetRootOccurrence", kSrc)
}

void KxmOccTreeScope::SetRootOccurrence(const KxmSmartPtr<KxmOccurrence>& pzRoot) {
  using namespace KxmOccTreeScope_cpp;
  try {
    if (!pzRoot.IsNull() && !pzRoot->GetParentOccInst().IsNull())
      throw KxuRuntimeError("pzRoot->GetParentOccInst().IsNull()", kSrc, __LINE__);
    m_zRootOccurrenceRUH.Attach(pzRoot.IsNull() ? nullptr : &pzRoot->GetRootScopeRUH());
    if (!pzRoot.IsNull()) pzRoot->Configure();
  }
  KXU_CATCH_RETHROW("KxmOccTreeScope::SetRootOccurrence", kSrc)
}

KxmSmartPtr<KxmAssyElement> KxmOccTreeScope::CreateAssyElement(const KxmSmartPtr<KxmOccurrence>& pzOcc,
                                                               const KxmSmartPtr<KxmElementAlias>& pzAlias) {
  using namespace KxmOccTreeScope_cpp;
  try {
    const KxmSmartPtr<KxmAssyElement> pzElement = KfxCreateObject<KxmAssyElement>(GetObjectFamily());
    AddImportedElement(pzElement);
    pzElement->SetLoadedAssyElementData(pzOcc, pzAlias);
    return pzElement;
  }
  KXU_CATCH_RETHROW("KxmOccTreeScope::CreateAssyElement", kSrc)
}

void KxmOccTreeScope::OnDeleteElement() {
  using namespace KxmOccTreeScope_cpp;
  try {
    // Leaving the tree gives up the link's reference on this scope.
    const KxmSmartPtr<KxmOccTreeScope> pzKeep(this);
    const KxmSmartPtr<KxmOccurrence> pzRoot = GetRootOccurrence();
    // Every place in another tree that uses this tree as a sub-assembly goes.
    for (const KxmSmartPtr<KxmOccurrence>& pzDerived : pzRoot->GetDerivedOccurrenceList()) {
      const KxmSmartPtr<KxmOccInst> pzPlace = pzDerived->GetParentOccInst();
      if (!pzPlace.IsNull() && !pzPlace->IsDeletedObject()) pzPlace->DeleteElement();
    }
    std::vector<KxmSmartPtr<KxmOccurrence>> vecOcc(m_zOccurrenceRUH.Begin(), m_zOccurrenceRUH.End());
    for (const KxmSmartPtr<KxmOccurrence>& pzOcc : vecOcc) {
      if (pzOcc->GetOccTreeScopeRUH().GetPairRUH() == &m_zOccurrenceRUH) pzOcc->DeleteElement();
    }
    std::vector<KxmSmartPtr<KxmOccInst>> vecInst(m_zOccInstRUH.Begin(), m_zOccInstRUH.End());
    for (const KxmSmartPtr<KxmOccInst>& pzInst : vecInst) {
      if (pzInst->GetOwnerScopeRUH().GetPairRUH() == &m_zOccInstRUH) pzInst->DeleteElement();
    }
    m_zOccTreeRUH.Detach(true);
    KxmElementOwnerScope::OnDeleteElement();
  }
  KXU_CATCH_RETHROW("KxmOccTreeScope::OnDeleteElement", kSrc)
}

}  // namespace kfc

namespace KxmOccTreeScope_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegisterOccTreeScope(&kfc::KxmOccTreeScope::StaticRuntimeClass);
}  // namespace KxmOccTreeScope_cpp
