// The component scope: representations and occurrence trees with their
// numbering, the current tree, trees taken over from other components and the
// alias ids their cloned representations were given.
#include "kfc_model/KxmComponentScope.h"

#include <cstdint>

#include <vector>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmModel.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmOccTree.h"
#include "kfc_model/KxmOccurrence.h"
#include "kfc_utility/KxuException.h"

namespace KxmComponentScope_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmComponentScope";

// True when no representation of the list is used by an occurrence.
bool st_IsSetOfUnusedCompRep(const std::vector<kfc::KxmSmartPtr<kfc::KxmCompRep>>& vecReps) {
  try {
    for (const kfc::KxmSmartPtr<kfc::KxmCompRep>& pzRep : vecReps) {
      if (pzRep->GetUsingOccurrenceRUH().GetSize() != 0) return false;
    }
    return true;
  }
  KXU_CATCH_RETHROW("st_IsSetOfUnusedCompRep", kSrc)
}

// Brings the representation a tree uses (and those equal to it) into
// pzDestination: moved when nothing else uses them, else cloned. The result is
// the representation the tree uses from now on; null for a null one.
kfc::KxmSmartPtr<kfc::KxmCompRep> st_ImmigrateCompReps(const kfc::KxmSmartPtr<kfc::KxmComponent>& pzDestination,
                                                       const kfc::KxmSmartPtr<kfc::KxmCompRep>& pzUsedRep,
                                                       const kfc::KxmCloningPolicy* pzCloningPolicy,
                                                       kfc::KxmReferredIdMap* pmapReferredId) {
  try {
    if (pzUsedRep.IsNull()) return nullptr;
    std::vector<kfc::KxmSmartPtr<kfc::KxmCompRep>> vecEqual;
    pzUsedRep->GetAllEqualCompRep(&vecEqual);
    if (pzUsedRep->GetUsingOccurrenceRUH().GetSize() < 2 && st_IsSetOfUnusedCompRep(vecEqual)) {
      const kfc::KxmSmartPtr<kfc::KxmComponentScope> pzScope = pzDestination->GetComponentScope();
      pzUsedRep->GetOwnerScopeRUH().Detach(true);
      pzScope->AddRepresentation(pzUsedRep);
      for (const kfc::KxmSmartPtr<kfc::KxmCompRep>& pzEqual : vecEqual) {
        pzEqual->GetOwnerScopeRUH().Detach(true);
        pzScope->AddRepresentation(pzEqual);
      }
      return pzUsedRep;
    }
    // Another occurrence still uses it where it is: the tree gets copies.
    const kfc::KxmSmartPtr<kfc::KxmCompRep> pzClone =
        pzUsedRep->CreateClone(pzDestination, pzCloningPolicy, pmapReferredId);
    for (const kfc::KxmSmartPtr<kfc::KxmCompRep>& pzEqual : vecEqual)
      pzClone->AddEqualCompRep(pzEqual->CreateClone(pzDestination, pzCloningPolicy, pmapReferredId));
    return pzClone;
  }
  KXU_CATCH_RETHROW("st_ImmigrateCompReps", kSrc)
}
}  // namespace KxmComponentScope_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmComponentScope, KxmElementOwnerScope, &KfxNewObjectOfClass<KxmComponentScope>)

KxmComponentScope::KxmComponentScope() : m_zOccTreeRUH(this), m_zCompRepRUH(this) {}

KxmComponentScope::~KxmComponentScope() = default;

void KxmComponentScope::SerializeContents(KxmArchive& ar) {
  using namespace KxmComponentScope_cpp;
  try {
    KxmElementOwnerScope::SerializeContents(ar);
    if (ar.IsStoring()) {
      ar.WriteCompactCount(static_cast<uint32_t>(m_nLastCompRepId));
      ar.WriteCompactCount(static_cast<uint32_t>(m_nLastOccTreeId));
      return;
    }
    m_nLastCompRepId = static_cast<int32_t>(ar.ReadCompactCount());
    m_nLastOccTreeId = static_cast<int32_t>(ar.ReadCompactCount());
  }
  KXU_CATCH_RETHROW("KxmComponentScope::SerializeContents", kSrc)
}

void KxmComponentScope::SerializeRelations(KxmArchive& ar) {
  using namespace KxmComponentScope_cpp;
  try {
    KxmElementOwnerScope::SerializeRelations(ar);
    m_zOwnerRUH.DelaySerialize(ar);
    m_zCompRepRUH.DelaySerialize(ar);
    m_zOccTreeRUH.DelaySerialize(ar);
  }
  KXU_CATCH_RETHROW("KxmComponentScope::SerializeRelations", kSrc)
}

KxmSmartPtr<KxmElementOwner> KxmComponentScope::OnGetOwnerElement() const { return GetOwnerComponent(); }

KxmSmartPtr<KxmComponent> KxmComponentScope::GetOwnerComponent() const {
  KxmSmartPtr<KxmComponent> pzComponent;
  m_zOwnerRUH.GetPairElement(pzComponent);
  return pzComponent;
}

void KxmComponentScope::OnDeleteElement() {
  using namespace KxmComponentScope_cpp;
  try {
    // Leaving the component gives up the link's reference on this scope.
    const KxmSmartPtr<KxmComponentScope> pzKeep(this);
    std::vector<KxmSmartPtr<KxmCompRep>> vecReps(m_zCompRepRUH.Begin(), m_zCompRepRUH.End());
    for (const KxmSmartPtr<KxmCompRep>& pzRep : vecReps) pzRep->DeleteElement();
    std::vector<KxmSmartPtr<KxmOccTree>> vecTrees(m_zOccTreeRUH.Begin(), m_zOccTreeRUH.End());
    for (const KxmSmartPtr<KxmOccTree>& pzTree : vecTrees) pzTree->DeleteElement();
    m_pzCurrentOccTree = nullptr;
    m_zOwnerRUH.Detach(true);
    KxmElementOwnerScope::OnDeleteElement();
  }
  KXU_CATCH_RETHROW("KxmComponentScope::OnDeleteElement", kSrc)
}

void KxmComponentScope::AddRepresentation(const KxmSmartPtr<KxmCompRep>& pzRep) {
  using namespace KxmComponentScope_cpp;
  try {
    if (pzRep.IsNull()) throw KxuRuntimeError("!pzRep.IsNull()", kSrc, __LINE__);
    m_zCompRepRUH.Add(&pzRep->GetOwnerScopeRUH());
    NotifyChanged();
    ++m_nLastCompRepId;
    pzRep->NotifyChanged();
    pzRep->SetElementId(m_nLastCompRepId);
  }
  KXU_CATCH_RETHROW("KxmComponentScope::AddRepresentation", kSrc)
}

int32_t KxmComponentScope::IncrementLastCompRepId() {
  using namespace KxmComponentScope_cpp;
  if (m_nLastCompRepId == INT32_MAX) throw KxuRuntimeError("m_nLastCompRepId < INT32_MAX", kSrc, __LINE__);
  NotifyChanged();
  return ++m_nLastCompRepId;
}

int32_t KxmComponentScope::IncrementLastOccTreeId() {
  NotifyChanged();
  return ++m_nLastOccTreeId;
}

KxmSmartPtr<KxmOccTree> KxmComponentScope::CreateOccTree(const KxmSmartPtr<KxmCompRep>& pzUsedRep) {
  using namespace KxmComponentScope_cpp;
  try {
    const KxmSmartPtr<KxmOccTree> pzTree = KfxCreateObject<KxmOccTree>(GetObjectFamily());
    const int32_t nId = IncrementLastOccTreeId();
    pzTree->NotifyChanged();
    pzTree->SetElementId(nId);
    m_zOccTreeRUH.Add(&pzTree->GetOwnerScopeRUH());
    if (!pzUsedRep.IsNull()) pzTree->GetOccTreeScope()->CreateRootOccurrence(pzUsedRep);
    return pzTree;
  }
  KXU_CATCH_RETHROW("KxmComponentScope::CreateOccTree", kSrc)
}

void KxmComponentScope::ImmigrateOccTree(const KxmSmartPtr<KxmOccTree>& pzOccTree,
                                         const KxmCloningPolicy* pzCloningPolicy, KxmAliasMap* pmapAlias) {
  using namespace KxmComponentScope_cpp;
  try {
    if (pzOccTree.IsNull()) throw KxuRuntimeError("!pzOccTree.IsNull()", kSrc, __LINE__);
    if (pzOccTree->GetOwnerScopeRUH().GetPairRUH() == &m_zOccTreeRUH) return;
    const KxmSmartPtr<KxmOccurrence> pzRoot = pzOccTree->GetRootOccurrence();
    const KxmSmartPtr<KxmCompRep> pzOldRep = pzRoot->GetUsedRepresentation();
    KxmReferredIdMap mapReferredId;
    const KxmSmartPtr<KxmCompRep> pzNewRep =
        st_ImmigrateCompReps(GetOwnerComponent(), pzOldRep, pzCloningPolicy, &mapReferredId);

    // The tree's alias belongs to its old component.
    if (!pzOccTree->GetElementOwner().IsNull()) pzOccTree->ClearRelationsInElementOwner();
    pzOccTree->GetOwnerScopeRUH().Detach(true);
    m_zOccTreeRUH.Add(&pzOccTree->GetOwnerScopeRUH());
    const int32_t nId = IncrementLastOccTreeId();
    pzOccTree->NotifyChanged();
    pzOccTree->SetElementId(nId);

    if (pzNewRep.IsNull()) return;
    pzRoot->SetRepresentation(pzNewRep);
    if (!(pzNewRep == pzOldRep)) BuildAliasMap(pzOldRep, pzNewRep, &mapReferredId, pmapAlias);
  }
  KXU_CATCH_RETHROW("KxmComponentScope::ImmigrateOccTree", kSrc)
}

void KxmComponentScope::BuildAliasMap(const KxmSmartPtr<KxmCompRep>& pzOrgRep, const KxmSmartPtr<KxmCompRep>& pzNewRep,
                                      const KxmReferredIdMap* pzReferredIdMap, KxmAliasMap* pmapAlias) {
  using namespace KxmComponentScope_cpp;
  try {
    if (pzOrgRep.IsNull()) throw KxuRuntimeError("! pzOrgRep.IsNull()", kSrc, __LINE__);
    if (pzNewRep.IsNull()) throw KxuRuntimeError("! pzNewRep.IsNull()", kSrc, __LINE__);
    if (pzReferredIdMap == nullptr) throw KxuRuntimeError("pzReferredIdMap != NULL", kSrc, __LINE__);
    if (pmapAlias == nullptr) return;
    for (const auto& [iOldId, iNewId] : *pzReferredIdMap)
      pmapAlias->emplace(KxmAliasMapKey{pzOrgRep, pzNewRep, iOldId}, iNewId);
  }
  KXU_CATCH_RETHROW("KxmComponentScope::BuildAliasMap", kSrc)
}

int64_t KxmComponentScope::LookupNewAliasId(const KxmAliasMap& mapAlias, const KxmSmartPtr<KxmCompRep>& pzOldUsedRep,
                                            const KxmSmartPtr<KxmCompRep>& pzNewUsedRep, int64_t iOldAliasId) {
  using namespace KxmComponentScope_cpp;
  try {
    if (pzOldUsedRep.IsNull()) throw KxuRuntimeError("! pzOldUsedRep.IsNull()", kSrc, __LINE__);
    if (pzNewUsedRep.IsNull()) throw KxuRuntimeError("! pzNewUsedRep.IsNull()", kSrc, __LINE__);
    const auto itFound = mapAlias.find(KxmAliasMapKey{pzOldUsedRep, pzNewUsedRep, iOldAliasId});
    return itFound != mapAlias.end() ? itFound->second : -1;
  }
  KXU_CATCH_RETHROW("KxmComponentScope::LookupNewAliasId", kSrc)
}

void KxmComponentScope::SetCurrentOccTree(const KxmSmartPtr<KxmOccTree>& pzOccTree) {
  using namespace KxmComponentScope_cpp;
  try {
    m_pzCurrentOccTree = pzOccTree.GetPointer();
    const KxmSmartPtr<KxmComponent> pzComponent = GetOwnerComponent();
    if (pzComponent.IsNull() || pzComponent->GetType() != KXM_COMPONENT_TYPE_MODEL) return;
    KxmModelSession* const pzSession = GetModelSessionRaw();
    if (pzSession == nullptr) return;
    const KxmSmartPtr<KxmModel> pzModel = pzSession->GetModel();
    if (!pzModel.IsNull()) pzModel->SetCurrentOccTree(pzOccTree);
  }
  KXU_CATCH_RETHROW("KxmComponentScope::SetCurrentOccTree", kSrc)
}

KxmSmartPtr<KxmOccTree> KxmComponentScope::GetCurrentOccTree() {
  using namespace KxmComponentScope_cpp;
  try {
    for (auto it = m_zOccTreeRUH.Begin(); it != m_zOccTreeRUH.End(); ++it) {
      if (it.GetCurrentRUH()->GetObject() == m_pzCurrentOccTree) return *it;
    }
    m_pzCurrentOccTree = nullptr;
    if (m_zOccTreeRUH.IsEmpty()) return nullptr;
    const KxmSmartPtr<KxmOccTree> pzFirst = *m_zOccTreeRUH.Begin();
    m_pzCurrentOccTree = pzFirst.GetPointer();
    return pzFirst;
  }
  KXU_CATCH_RETHROW("KxmComponentScope::GetCurrentOccTree", kSrc)
}

void KxmComponentScope::ResetCurrentOccTree() { m_pzCurrentOccTree = nullptr; }

}  // namespace kfc

namespace KxmComponentScope_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegisterComponentScope(&kfc::KxmComponentScope::StaticRuntimeClass);
}  // namespace KxmComponentScope_cpp
