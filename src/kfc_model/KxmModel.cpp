// The model's components: creation, numbering, attaching, temporary lists,
// deletion, moves between models and the model's archive contents.
#include "kfc_model/KxmModel.h"

#include <algorithm>
#include <limits>
#include <set>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmComponentScope.h"
#include "kfc_model/KxmElementOwnerScope.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmOccInst.h"
#include "kfc_model/KxmOccTree.h"
#include "kfc_model/KxmOccurrence.h"
#include "kfc_model/KxmPointerSymbolTable.h"
#include "kfc_utility/KxuException.h"

namespace KxmModel_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmModel";

using kfc::KxmComponent;
using kfc::KxmSmartPtr;

// Deletes the components from the last to the first.
void st_DeleteFromLast(std::vector<KxmSmartPtr<KxmComponent>>& vecComponents) {
  for (auto it = vecComponents.rbegin(); it != vecComponents.rend(); ++it) {
    if (!it->IsNull()) (*it)->DeleteElement();
  }
}

// Every component of the list, in ring order.
template <class Ring>
std::vector<KxmSmartPtr<KxmComponent>> st_Members(Ring& zRing) {
  std::vector<KxmSmartPtr<KxmComponent>> vecComponents;
  vecComponents.reserve(static_cast<std::size_t>(zRing.GetSize()));
  for (auto it = zRing.Begin(); !(it == zRing.End()); ++it) vecComponents.push_back(it.GetCurrent());
  return vecComponents;
}

// The trees of the original occurrences under the root's child instances, one
// entry per instance; the number of instances walked.
int64_t st_CollectTopTrees(const kfc::KxmSmartPtr<kfc::KxmOccurrence>& pzRoot,
                           std::vector<kfc::KxmSmartPtr<kfc::KxmOccTree>>* pvecOccTrees) {
  if (pzRoot.IsNull()) return 0;
  int64_t nCount = 0;
  for (const kfc::KxmSmartPtr<kfc::KxmOccInst>& pzOccInst : pzRoot->GetChildOccInstList()) {
    ++nCount;
    if (pvecOccTrees == nullptr) continue;
    const kfc::KxmSmartPtr<kfc::KxmOccurrence> pzChild = pzOccInst->GetChildOccurrence();
    const kfc::KxmSmartPtr<kfc::KxmOccurrence> pzOriginal =
        pzChild.IsNull() ? nullptr : pzChild->GetOriginalOccurrence();
    pvecOccTrees->push_back(pzOriginal.IsNull() ? nullptr : pzOriginal->GetOwnerOccTree());
  }
  return nCount;
}
}  // namespace KxmModel_cpp

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(kfc::KxmModel, kfc::KxmObject, &kfc::KfxNewObjectOfClass<kfc::KxmModel>)

namespace KxmModel_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegistration(&kfc::KxmModel::StaticRuntimeClass);
}  // namespace KxmModel_cpp

namespace kfc {

KxmModel::KxmModel() = default;

KxmModel::~KxmModel() {
  using namespace KxmModel_cpp;
  try {
    // Instances that leave the maps may call back into RemoveAttachOccTreeData.
    ClearAttachOccTreeData();
    m_zComponentRUH.RemoveAll(false);
    TempListMap mapLists;
    mapLists.swap(m_mpzTemporaryComponentList);
    for (auto& zEntry : mapLists) zEntry.second->RemoveAll(false);
  }
  KXU_CATCH_LOG_FLUSH("KxmModel::~KxmModel", kSrc, "unexpected exception")
}

// ---- hooks of the object -------------------------------------------------------

void KxmModel::SerializeContents(KxmArchive& ar) {
  using namespace KxmModel_cpp;
  constexpr const char* kName = "KxmModel::SerializeContents";
  try {
    KxmObject::SerializeContents(ar);
    if (ar.IsStoring()) {
      ar.WriteCompactCount(static_cast<uint32_t>(std::max(m_nLastComponentID, 0)));
    } else {
      const uint32_t nLast = ar.ReadCompactCount();
      if (nLast > static_cast<uint32_t>(std::numeric_limits<int32_t>::max()))
        throw KxuRuntimeError("nLastComponentID <= INT32_MAX", kSrc, __LINE__);
      m_nLastComponentID = static_cast<int32_t>(nLast);
    }
    SerializeHatchingPatterns(ar, false);
  }
  KXU_CATCH_RETHROW_AT(kName, kSrc, 68)
}

void KxmModel::SerializeRelations(KxmArchive& ar) {
  using namespace KxmModel_cpp;
  constexpr const char* kName = "KxmModel::SerializeRelations";
  try {
    KxmObject::SerializeRelations(ar);
    m_zComponentRUH.DelaySerialize(ar);
  }
  KXU_CATCH_RETHROW_AT(kName, kSrc, 76)
}

void KxmModel::OnPostSerialize(KxmArchive& ar) {
  using namespace KxmModel_cpp;
  constexpr const char* kName = "KxmModel::OnPostSerialize";
  try {
    KxmObject::OnPostSerialize(ar);
    RecreateAttachOccTreeDataForZukInternalUse();
  }
  KXU_CATCH_RETHROW_AT(kName, kSrc, 916)
}

bool KxmModel::IsDeletedObject() const { return m_zComponentRUH.IsEmpty(); }

void KxmModel::CollectAllComponentToList(ComponentVector& vecComponents) {
  using namespace KxmModel_cpp;
  for (KxmSmartPtr<KxmComponent>& pzComponent : st_Members(m_zComponentRUH)) vecComponents.push_back(pzComponent);
}

void KxmModel::RemoveAllComponent() { m_zComponentRUH.RemoveAll(false); }

// ---- permanent components ---------------------------------------------------------

KxmSmartPtr<KxmComponent> KxmModel::NewComponent() { return KfxCreateObject<KxmComponent>(GetObjectFamily()); }

void KxmModel::SetLastComponentID(int32_t nLastComponentID) {
  if (m_nLastComponentID == nLastComponentID) return;
  NotifyChanged();
  m_nLastComponentID = nLastComponentID;
}

KxmSmartPtr<KxmComponent> KxmModel::CreateComponent(int32_t eType) {
  using namespace KxmModel_cpp;
  constexpr const char* kName = "KxmModel::CreateComponent";
  try {
    if (eType == KXM_COMPONENT_TYPE_UNKNOWN) throw KxuRuntimeError("eType != KXM_COMPONENT_TYPE_UNKNOWN", kSrc, 418);
    if (m_nLastComponentID == std::numeric_limits<int32_t>::max())
      throw KxuRuntimeError("m_nLastComponentID < INT32_MAX", kSrc, __LINE__);
    const KxmSmartPtr<KxmComponent> pzComponent = NewComponent();
    SetLastComponentID(m_nLastComponentID + 1);
    pzComponent->SetComponentID(m_nLastComponentID);
    pzComponent->SetType(eType);
    m_zComponentRUH.Insert(nullptr, &pzComponent->GetModelRUH());
    return pzComponent;
  }
  KXU_CATCH_RETHROW_AT(kName, kSrc, 441)
}

std::vector<int32_t> KxmModel::CollectPermanentIdsWithoutModel() {
  ComponentVector vecComponents;
  CollectAllComponentInModel(&vecComponents);
  std::vector<int32_t> vecIds;
  vecIds.reserve(vecComponents.size());
  for (const KxmSmartPtr<KxmComponent>& pzComponent : vecComponents) vecIds.push_back(pzComponent->GetComponentID());
  return vecIds;
}

void KxmModel::AttachComponent(const KxmSmartPtr<KxmComponent>& pzAttachedComp) {
  using namespace KxmModel_cpp;
  constexpr const char* kName = "KxmModel::AttachComponent";
  try {
    if (pzAttachedComp.IsNull()) throw KxuRuntimeError("!pzAttachedComp.IsNull()", kSrc, 669);
    const std::vector<int32_t> vecIds = CollectPermanentIdsWithoutModel();
    const std::set<int32_t> setIds(vecIds.begin(), vecIds.end());
    // Held: leaving another model's list may drop that list's reference first.
    const KxmSmartPtr<KxmComponent> pzComponent = pzAttachedComp;
    const bool bWasHere = m_zComponentRUH.IsSet(&pzComponent->GetModelRUH());
    m_zComponentRUH.Insert(nullptr, &pzComponent->GetModelRUH());
    const int32_t nId = pzComponent->GetComponentID();
    if (bWasHere || nId == MODEL_COMPONENT_ID) return;
    if (setIds.count(nId) != 0) {
      if (m_nLastComponentID == std::numeric_limits<int32_t>::max())
        throw KxuRuntimeError("m_nLastComponentID < INT32_MAX", kSrc, __LINE__);
      SetLastComponentID(m_nLastComponentID + 1);
      pzComponent->SetComponentID(m_nLastComponentID);
    } else if (nId > m_nLastComponentID) {
      // A kept id above the counter would be given again by CreateComponent.
      SetLastComponentID(nId);
    }
  }
  KXU_CATCH_RETHROW_AT(kName, kSrc, 687)
}

void KxmModel::GiveRepresentationAndOccTree(const KxmSmartPtr<KxmComponent>& pzComponent) {
  const KxmSmartPtr<KxmCompRep> pzRep = KfxCreateObject<KxmCompRep>(GetObjectFamily());
  const KxmSmartPtr<KxmComponentScope> pzScope = pzComponent->GetComponentScope();
  pzScope->AddRepresentation(pzRep);
  pzScope->CreateOccTree(pzRep);
}

KxmSmartPtr<KxmComponent> KxmModel::GetModelComponentForZukInternalUse() {
  using namespace KxmModel_cpp;
  constexpr const char* kName = "KxmModel::GetModelComponentForZukInternalUse";
  try {
    KxmSmartPtr<KxmComponent> pzComponent = LookupComponentByID(MODEL_COMPONENT_ID);
    if (!pzComponent.IsNull()) return pzComponent;
    pzComponent = NewComponent();
    pzComponent->SetComponentID(MODEL_COMPONENT_ID);
    pzComponent->SetType(KXM_COMPONENT_TYPE_MODEL);
    m_zComponentRUH.Insert(m_zComponentRUH.GetFirstRUH(), &pzComponent->GetModelRUH());
    GiveRepresentationAndOccTree(pzComponent);
    return pzComponent;
  }
  KXU_CATCH_RETHROW_AT(kName, kSrc, 714)
}

bool KxmModel::IsModelComponent(const KxmSmartPtr<KxmComponent>& pzComponent) {
  using namespace KxmModel_cpp;
  if (pzComponent.IsNull()) throw KxuRuntimeError("!pzComponent.IsNull()", kSrc, 719);
  return pzComponent->GetComponentID() == MODEL_COMPONENT_ID;
}

KxmSmartPtr<KxmComponent> KxmModel::LookupComponentByID(int32_t nComponentID) {
  using namespace KxmModel_cpp;
  constexpr const char* kName = "KxmModel::LookupComponentByID";
  try {
    for (auto it = m_zComponentRUH.Begin(); !(it == m_zComponentRUH.End()); ++it) {
      KxmSmartPtr<KxmComponent> pzComponent = it.GetCurrent();
      if (pzComponent->GetComponentID() == nComponentID) return pzComponent;
    }
    return nullptr;
  }
  KXU_CATCH_RETHROW_AT(kName, kSrc, 850)
}

int64_t KxmModel::CollectAllComponentInModel(ComponentVector* pvecComponents) {
  using namespace KxmModel_cpp;
  constexpr const char* kName = "KxmModel::CollectAllComponentInModel";
  try {
    int64_t nComponent = static_cast<int64_t>(m_zComponentRUH.GetSize());
    if (!LookupComponentByID(MODEL_COMPONENT_ID).IsNull()) --nComponent;
    if (nComponent < 0) throw KxuRuntimeError("nComponent >= 0", kSrc, 165);
    if (pvecComponents == nullptr) return nComponent;
    pvecComponents->clear();
    pvecComponents->reserve(static_cast<std::size_t>(nComponent));
    for (KxmSmartPtr<KxmComponent>& pzComponent : st_Members(m_zComponentRUH)) {
      if (pzComponent->GetComponentID() != MODEL_COMPONENT_ID) pvecComponents->push_back(std::move(pzComponent));
    }
    return static_cast<int64_t>(pvecComponents->size());
  }
  KXU_CATCH_RETHROW_AT(kName, kSrc, 182)
}

void KxmModel::VerifyComponentID() {
  using namespace KxmModel_cpp;
  constexpr const char* kName = "KxmModel::VerifyComponentID";
  try {
    std::set<int32_t> setKnownId;
    for (auto itComp = m_zComponentRUH.Begin(); !(itComp == m_zComponentRUH.End()); ++itComp) {
      if (!setKnownId.insert((*itComp)->GetComponentID()).second)
        throw KxuRuntimeError("setKnownId.insert( (*itComp)->GetComponentID() ).second", kSrc, 347);
    }
  }
  KXU_CATCH_RETHROW_AT(kName, kSrc, 349)
}

void KxmModel::RestoreComponentID(const std::map<int32_t, KxmSmartPtr<KxmComponent>>& mapIdToComponent) {
  using namespace KxmModel_cpp;
  constexpr const char* kName = "KxmModel::RestoreComponentID";
  try {
    std::set<KxmSmartPtr<KxmComponent>> setpzGivenComponent;
    for (auto itId = mapIdToComponent.begin(); itId != mapIdToComponent.end(); ++itId) {
      if (itId->second.IsNull()) throw KxuRuntimeError("!itId->second.IsNull()", kSrc, 294);
      if (itId->second->GetType() == KXM_COMPONENT_TYPE_MODEL)
        throw KxuRuntimeError("itId->second->GetType() != KXM_COMPONENT_TYPE_MODEL", kSrc, 295);
      if (itId->first <= 0) throw KxuRuntimeError("0 < itId->first", kSrc, 296);
      if (!setpzGivenComponent.insert(itId->second).second)
        throw KxuRuntimeError("setpzGivenComponent.insert( itId->second ).second", kSrc, 297);
    }
    int32_t i = 0;
    std::set<KxmSmartPtr<KxmComponent>> setpzMet;
    for (const KxmSmartPtr<KxmComponent>& pzComp : st_Members(m_zComponentRUH)) {
      if (setpzGivenComponent.count(pzComp) != 0) {
        setpzMet.insert(pzComp);
        continue;
      }
      if (pzComp->GetType() == KXM_COMPONENT_TYPE_MODEL) {
        if (pzComp->GetComponentID() != MODEL_COMPONENT_ID)
          throw KxuRuntimeError("pzComp->GetComponentID() == MODEL_COMPONENT_ID", kSrc, 312);
        continue;
      }
      do {
        if (i == std::numeric_limits<int32_t>::max()) throw KxuRuntimeError("i < INT32_MAX", kSrc, __LINE__);
        ++i;
      } while (mapIdToComponent.count(i) != 0);
      pzComp->SetComponentID(i);
    }
    for (const auto& zEntry : mapIdToComponent) {
      if (setpzMet.count(zEntry.second) == 0) continue;
      zEntry.second->SetComponentID(zEntry.first);
      i = std::max(i, zEntry.first);
    }
    SetLastComponentID(i);
  }
  KXU_CATCH_RETHROW_AT(kName, kSrc, 336)
}

// ---- temporary components ---------------------------------------------------------

KxmModel::ComponentRUH* KxmModel::GetTempCompRuhList(const char* pcRootKey) {
  using namespace KxmModel_cpp;
  constexpr const char* kName = "KxmModel::GetTempCompRuhList";
  try {
    if (pcRootKey == nullptr) throw KxuRuntimeError("pcRootKey != NULL", kSrc, 483);
    std::unique_ptr<ComponentRUH>& pList = m_mpzTemporaryComponentList[pcRootKey];
    if (pList == nullptr) pList = std::make_unique<ComponentRUH>(this);
    return pList.get();
  }
  KXU_CATCH_RETHROW_AT(kName, kSrc, 494)
}

KxmSmartPtr<KxmComponent> KxmModel::CreateTemporaryComponent(const char* pcRootKey, int32_t eType) {
  using namespace KxmModel_cpp;
  constexpr const char* kName = "KxmModel::CreateTemporaryComponent";
  try {
    if (eType == KXM_COMPONENT_TYPE_UNKNOWN) throw KxuRuntimeError("eType != KXM_COMPONENT_TYPE_UNKNOWN", kSrc, 450);
    ComponentRUH* const pList = GetTempCompRuhList(pcRootKey);
    if (eType == KXM_COMPONENT_TYPE_MODEL && !pList->IsEmpty()) {
      KxmSmartPtr<KxmComponent> pzFirst = pList->Begin().GetCurrent();
      if (pzFirst->GetType() == KXM_COMPONENT_TYPE_MODEL) return pzFirst;
    }
    const KxmSmartPtr<KxmComponent> pzComponent = NewComponent();
    pzComponent->SetType(eType);
    if (eType == KXM_COMPONENT_TYPE_MODEL) {
      pzComponent->SetComponentID(MODEL_COMPONENT_ID);
      pList->Insert(pList->GetFirstRUH(), &pzComponent->GetModelRUH());
    } else {
      pzComponent->SetComponentID(1);
      pList->Insert(nullptr, &pzComponent->GetModelRUH());
    }
    return pzComponent;
  }
  KXU_CATCH_RETHROW_AT(kName, kSrc, 477)
}

KxmSmartPtr<KxmComponent> KxmModel::GetModelTemporaryComponent(const char* pcRootKey) {
  using namespace KxmModel_cpp;
  constexpr const char* kName = "KxmModel::GetModelTemporaryComponent";
  try {
    ComponentRUH* const pList = GetTempCompRuhList(pcRootKey);
    if (!pList->IsEmpty()) {
      KxmSmartPtr<KxmComponent> pzFirst = pList->Begin().GetCurrent();
      if (pzFirst->GetType() == KXM_COMPONENT_TYPE_MODEL) return pzFirst;
    }
    const KxmSmartPtr<KxmComponent> pzComponent = CreateTemporaryComponent(pcRootKey, KXM_COMPONENT_TYPE_MODEL);
    GiveRepresentationAndOccTree(pzComponent);
    return pzComponent;
  }
  KXU_CATCH_RETHROW_AT(kName, kSrc, 512)
}

int64_t KxmModel::CollectAllTemporaryComponent(const char* pcRootKey, ComponentVector* pvecComponents) {
  using namespace KxmModel_cpp;
  constexpr const char* kName = "KxmModel::CollectAllTemporaryComponent";
  try {
    if (pvecComponents != nullptr) pvecComponents->clear();
    ComponentRUH* const pList = GetTempCompRuhList(pcRootKey);
    int64_t nCount = 0;
    for (KxmSmartPtr<KxmComponent>& pzComponent : st_Members(*pList)) {
      if (pzComponent->GetType() == KXM_COMPONENT_TYPE_MODEL) continue;
      ++nCount;
      if (pvecComponents != nullptr) pvecComponents->push_back(std::move(pzComponent));
    }
    return nCount;
  }
  KXU_CATCH_RETHROW_AT(kName, kSrc, 536)
}

int64_t KxmModel::CollectAllTemporaryComponentRootKey(std::vector<std::string>* pvecRootKeys) {
  using namespace KxmModel_cpp;
  constexpr const char* kName = "KxmModel::CollectAllTemporaryComponentRootKey";
  try {
    if (pvecRootKeys != nullptr) {
      pvecRootKeys->clear();
      for (const auto& zEntry : m_mpzTemporaryComponentList) pvecRootKeys->push_back(zEntry.first);
    }
    return static_cast<int64_t>(m_mpzTemporaryComponentList.size());
  }
  KXU_CATCH_RETHROW_AT(kName, kSrc, 557)
}

bool KxmModel::IsTemporaryComponentList(const ComponentRUH* pzList) const {
  if (pzList == nullptr) return false;
  return std::any_of(m_mpzTemporaryComponentList.begin(), m_mpzTemporaryComponentList.end(),
                     [pzList](const auto& zEntry) { return zEntry.second.get() == pzList; });
}

void KxmModel::ChangeTemporaryComponentToPermanent(const KxmSmartPtr<KxmComponent>& pzComponent) {
  using namespace KxmModel_cpp;
  constexpr const char* kName = "KxmModel::ChangeTemporaryComponentToPermanent";
  try {
    if (pzComponent.IsNull() || !pzComponent->IsTemporaryComponentForKfcInternalUse())
      throw KxuRuntimeError("pzComponent->IsTemporaryComponentForKfcInternalUse()", kSrc, 612);
    const KxmSmartPtr<KxmComponent> pzHeld = pzComponent;
    pzHeld->GetModelRUH().Detach(false);
    AttachComponent(pzHeld);
  }
  KXU_CATCH_RETHROW_AT(kName, kSrc, 615)
}

void KxmModel::DeleteTemporaryComponent(const KxmSmartPtr<KxmComponent>& pzComponent) {
  using namespace KxmModel_cpp;
  constexpr const char* kName = "KxmModel::DeleteTemporaryComponent";
  try {
    if (pzComponent.IsNull()) throw KxuRuntimeError("!pzComponent.IsNull()", kSrc, __LINE__);
    if (pzComponent->GetType() == KXM_COMPONENT_TYPE_MODEL)
      throw KxuRuntimeError("pzComponent->GetType() != KXM_COMPONENT_TYPE_MODEL", kSrc, 621);
    pzComponent->DeleteElement();
  }
  KXU_CATCH_RETHROW_AT(kName, kSrc, 623)
}

void KxmModel::DeleteTemporaryComponentByRootKey(const char* pcRootKey) {
  using namespace KxmModel_cpp;
  constexpr const char* kName = "KxmModel::DeleteTemporaryComponentByRootKey";
  try {
    if (pcRootKey == nullptr) throw KxuRuntimeError("pcRootKey != NULL", kSrc, 629);
    const auto itMap = m_mpzTemporaryComponentList.find(pcRootKey);
    if (itMap == m_mpzTemporaryComponentList.end())
      throw KxuRuntimeError("itMap != m_mpzTemporaryComponentList.end()", kSrc, 631);
    std::vector<KxmSmartPtr<KxmComponent>> vecComponents = st_Members(*itMap->second);
    st_DeleteFromLast(vecComponents);
    // Deleting may have touched the map; look the key up again.
    const auto itLeft = m_mpzTemporaryComponentList.find(pcRootKey);
    if (itLeft == m_mpzTemporaryComponentList.end()) return;
    const std::unique_ptr<ComponentRUH> pList = std::move(itLeft->second);
    m_mpzTemporaryComponentList.erase(itLeft);
    pList->RemoveAll(false);
  }
  KXU_CATCH_RETHROW_AT(kName, kSrc, 650)
}

void KxmModel::DeleteAllTemporaryComponent() {
  using namespace KxmModel_cpp;
  constexpr const char* kName = "KxmModel::DeleteAllTemporaryComponent";
  try {
    while (!m_mpzTemporaryComponentList.empty()) {
      const std::string strKey = m_mpzTemporaryComponentList.begin()->first;
      DeleteTemporaryComponentByRootKey(strKey.c_str());
    }
  }
  KXU_CATCH_RETHROW_AT(kName, kSrc, 663)
}

// ---- hatching patterns ---------------------------------------------------------------

KxmHatchingPatternContainer& KxmModel::GetHatchingPatternContainerForChange() {
  NotifyChanged();
  return m_zHatchingPatternContainer;
}

void KxmModel::SerializeHatchingPatterns(KxmArchive& ar, bool bSkip) {
  using namespace KxmModel_cpp;
  try {
    if ((ar.GetMode() & KxmArchive::kModeLoading) != 0 && bSkip) {
      m_zHatchingPatternContainer.DeserializeWithoutRestore(ar);
      return;
    }
    m_zHatchingPatternContainer.Serialize(ar);
  }
  KXU_CATCH_RETHROW_AT("KxmModel::SerializeHatchingPatterns", kSrc, 88)
}

void KxmModel::SerializeHatchingPatternsAsSymbol(KxmArchive& ar,
                                                 const KxuRefCountPtr<KxmSymbolTableProxy>& pzSymbolTable) {
  using namespace KxmModel_cpp;
  try {
    if (!pzSymbolTable.IsNull()) {
      m_zHatchingPatternContainer.SerializeAsSymbol(ar, pzSymbolTable);
      return;
    }
    m_zHatchingPatternContainer.SerializeAsSymbol(ar, m_zHatchingPatternContainer.MakeHatchingPatternSymbolMapper());
  }
  KXU_CATCH_RETHROW("KxmModel::SerializeHatchingPatternsAsSymbol", kSrc)
}

// ---- whole model ------------------------------------------------------------------

void KxmModel::DeleteElement() {
  using namespace KxmModel_cpp;
  constexpr const char* kName = "KxmModel::DeleteElement";
  try {
    ClearAttachOccTreeData();
    NotifyChanged();
    m_zHatchingPatternContainer.Clear();
    std::vector<KxmSmartPtr<KxmComponent>> vecComponents = st_Members(m_zComponentRUH);
    st_DeleteFromLast(vecComponents);
    SetLastComponentID(0);
    DeleteAllTemporaryComponent();
  }
  KXU_CATCH_RETHROW_AT(kName, kSrc, 411)
}

void KxmModel::MoveComponentForKfcInternalUse(const KxmSmartPtr<KxmModel>& pzTargetModel) {
  using namespace KxmModel_cpp;
  constexpr const char* kName = "KxmModel::MoveComponentForKfcInternalUse";
  try {
    if (pzTargetModel.IsNull()) throw KxuRuntimeError("!pzTargetModel.IsNull()", kSrc, __LINE__);
    if (pzTargetModel.GetPointer() == this) return;
    const KxmSmartPtr<KxmComponent> pzSourceModelComp = GetModelComponentForZukInternalUse();
    const KxmSmartPtr<KxmComponent> pzTargetModelComp = pzTargetModel->GetModelComponentForZukInternalUse();
    pzTargetModelComp->CopyAttrUseFrom(KxmSmartPtr<KxmElement>(pzSourceModelComp), false);
    pzTargetModelComp->CopyPropertiesFrom(KxmSmartPtr<KxmElement>(pzSourceModelComp));
    const KxmSmartPtr<KxmElementOwnerScope> pzTargetScope(pzTargetModelComp->OnGetChildScope());
    pzTargetScope->MoveAllElementsInElementOwnerFrom(pzSourceModelComp->OnGetChildScope());

    ComponentVector vecComponents;
    CollectAllComponentInModel(&vecComponents);
    for (const KxmSmartPtr<KxmComponent>& pzComponent : vecComponents) {
      pzComponent->GetModelRUH().Detach(false);
      const int32_t nId = pzComponent->GetComponentID();
      if (!pzTargetModel->LookupComponentByID(nId).IsNull()) {
        if (pzTargetModel->m_nLastComponentID == std::numeric_limits<int32_t>::max())
          throw KxuRuntimeError("m_nLastComponentID < INT32_MAX", kSrc, __LINE__);
        pzTargetModel->SetLastComponentID(pzTargetModel->m_nLastComponentID + 1);
        pzComponent->SetComponentID(pzTargetModel->m_nLastComponentID);
      } else if (pzTargetModel->m_nLastComponentID < nId) {
        pzTargetModel->SetLastComponentID(nId);
      }
      pzTargetModel->m_zComponentRUH.Insert(nullptr, &pzComponent->GetModelRUH());
    }
    SetLastComponentID(0);
  }
  KXU_CATCH_RETHROW_AT(kName, kSrc, 834)
}

void KxmModel::CopyModelContentsFromForInternalUse(const KxmSmartPtr<KxmModel>& pzModel) {
  using namespace KxmModel_cpp;
  constexpr const char* kName = "KxmModel::CopyModelContentsFromForInternalUse";
  try {
    if (pzModel.IsNull()) throw KxuRuntimeError("!pzModel.IsNull()", kSrc, __LINE__);
    if (pzModel.GetPointer() == this) return;
    if (GetModelSessionRaw() != pzModel->GetModelSessionRaw())
      throw KxuRuntimeError("GetModelSession() == pzModel->GetModelSession()", kSrc, 860);
    m_zComponentRUH.RemoveAll(false);
    for (const KxmSmartPtr<KxmComponent>& pzComponent : st_Members(pzModel->m_zComponentRUH))
      m_zComponentRUH.Insert(nullptr, &pzComponent->GetModelRUH());
    SetLastComponentID(pzModel->m_nLastComponentID);
    for (const auto& zPair : pzModel->m_mapAttachedOccTreeToOccInst) AddAttachOccTreeData(zPair.first, zPair.second);
    // Both models belong to this session, so the patterns stay attached to it.
    m_zHatchingPatternContainer.CopyFrom(pzModel->m_zHatchingPatternContainer);
  }
  KXU_CATCH_RETHROW_AT(kName, kSrc, 889)
}

// ---- occurrence trees ---------------------------------------------------------------

KxmSmartPtr<KxmOccTree> KxmModel::GetCurrentOccTree() {
  using namespace KxmModel_cpp;
  constexpr const char* kName = "KxmModel::GetCurrentOccTree";
  try {
    const KxmSmartPtr<KxmComponent> pzComp = GetModelComponentForZukInternalUse();
    if (pzComp.IsNull()) throw KxuRuntimeError("!pzComp.IsNull()", kSrc, 193);
    return pzComp->GetCurrentOccTree();
  }
  KXU_CATCH_RETHROW_AT(kName, kSrc, 195)
}

void KxmModel::SetCurrentOccTree(const KxmSmartPtr<KxmOccTree>& pzOccTree) {
  using namespace KxmModel_cpp;
  constexpr const char* kName = "KxmModel::SetCurrentOccTree";
  try {
    const KxmSmartPtr<KxmComponent> pzModelComp = GetModelComponentForZukInternalUse();
    if (!pzOccTree.IsNull() && !(pzOccTree->GetOwnerComponent() == pzModelComp))
      throw KxuRuntimeError(
          "pzOccTree.IsNull() || pzOccTree->GetOwnerComponent() == GetModelComponentForZukInternalUse()", kSrc, 201);
    if (pzModelComp->GetCurrentOccTree() == pzOccTree) return;
    // The scope tells this model again when its owner is the model component;
    // the second call then stops at the check above.
    pzModelComp->GetComponentScope()->SetCurrentOccTree(pzOccTree);
    ClearAttachOccTreeData();
    if (!pzOccTree.IsNull()) RecreateAttachOccTreeDataForZukInternalUse();
  }
  KXU_CATCH_RETHROW_AT(kName, kSrc, 215)
}

void KxmModel::AttachOccTree(const KxmSmartPtr<KxmOccTree>& pzOccTree) {
  using namespace KxmModel_cpp;
  constexpr const char* kName = "KxmModel::AttachOccTree";
  try {
    if (pzOccTree.IsNull()) throw KxuRuntimeError("!pzOccTree.IsNull()", kSrc, 221);
    if (m_mapAttachedOccTreeToOccInst.count(pzOccTree) != 0) return;
    const KxmSmartPtr<KxmOccTree> pzCurrent = GetCurrentOccTree();
    if (pzCurrent.IsNull()) throw KxuRuntimeError("!pzCurrentOccTree.IsNull()", kSrc, __LINE__);
    pzCurrent->GetRootOccurrence()->AddChildOccurrenceFromOccTree(pzOccTree);
  }
  KXU_CATCH_RETHROW_AT(kName, kSrc, 233)
}

void KxmModel::DetachOccTree(const KxmSmartPtr<KxmOccTree>& pzOccTree) {
  using namespace KxmModel_cpp;
  constexpr const char* kName = "KxmModel::DetachOccTree";
  try {
    if (pzOccTree.IsNull()) throw KxuRuntimeError("!pzOccTree.IsNull()", kSrc, 239);
    const auto itFound = m_mapAttachedOccTreeToOccInst.find(pzOccTree);
    if (itFound == m_mapAttachedOccTreeToOccInst.end()) return;
    if (itFound->second.IsNull()) throw KxuRuntimeError("!itFound->second.IsNull()", kSrc, 248);
    const KxmSmartPtr<KxmOccInst> pzOccInst = itFound->second;
    const KxmSmartPtr<KxmOccurrence> pzChild = pzOccInst->GetChildOccurrence();
    if (!pzChild.IsNull()) pzChild->DeleteElement();
    pzOccInst->DeleteElement();
    m_mapAttachedOccTreeToOccInst.erase(pzOccTree);
    m_mapOccInstToAttachedOccTree.erase(pzOccInst);
  }
  KXU_CATCH_RETHROW_AT(kName, kSrc, 259)
}

KxmSmartPtr<KxmOccInst> KxmModel::GetModelTopOccInstFor(const KxmSmartPtr<KxmOccTree>& pzOccTree) {
  using namespace KxmModel_cpp;
  constexpr const char* kName = "KxmModel::GetModelTopOccInstFor";
  try {
    if (pzOccTree.IsNull()) throw KxuRuntimeError("!pzOccTree.IsNull()", kSrc, 373);
    const auto itFound = m_mapAttachedOccTreeToOccInst.find(pzOccTree);
    return itFound == m_mapAttachedOccTreeToOccInst.end() ? nullptr : itFound->second;
  }
  KXU_CATCH_RETHROW_AT(kName, kSrc, 381)
}

int64_t KxmModel::CollectTopComponentOccTree(std::vector<KxmSmartPtr<KxmOccTree>>* pvecOccTrees) {
  using namespace KxmModel_cpp;
  constexpr const char* kName = "KxmModel::CollectTopComponentOccTree";
  try {
    if (pvecOccTrees == nullptr) return static_cast<int64_t>(m_mapAttachedOccTreeToOccInst.size());
    pvecOccTrees->clear();
    const KxmSmartPtr<KxmOccTree> pzCurrent = GetCurrentOccTree();
    if (pzCurrent.IsNull()) return 0;
    return st_CollectTopTrees(pzCurrent->GetRootOccurrenceNoThrow(), pvecOccTrees);
  }
  KXU_CATCH_RETHROW_AT(kName, kSrc, 152)
}

int64_t KxmModel::CollectTopTemporaryComponentOccTree(const char* pcRootKey,
                                                      std::vector<KxmSmartPtr<KxmOccTree>>* pvecOccTrees) {
  using namespace KxmModel_cpp;
  constexpr const char* kName = "KxmModel::CollectTopTemporaryComponentOccTree";
  try {
    if (pvecOccTrees != nullptr) pvecOccTrees->clear();
    for (const KxmSmartPtr<KxmComponent>& pzComponent : st_Members(*GetTempCompRuhList(pcRootKey))) {
      if (pzComponent->GetType() != KXM_COMPONENT_TYPE_MODEL) continue;
      const KxmSmartPtr<KxmOccTree> pzTree = pzComponent->GetCurrentOccTree();
      if (pzTree.IsNull()) return 0;
      return st_CollectTopTrees(pzTree->GetRootOccurrenceNoThrow(), pvecOccTrees);
    }
    return 0;
  }
  KXU_CATCH_RETHROW_AT(kName, kSrc, 606)
}

void KxmModel::RecreateAttachOccTreeDataForZukInternalUse() {
  using namespace KxmModel_cpp;
  constexpr const char* kName = "KxmModel::RecreateAttachOccTreeDataForZukInternalUse";
  try {
    ClearAttachOccTreeData();
    const KxmSmartPtr<KxmComponent> pzModelComp = LookupComponentByID(MODEL_COMPONENT_ID);
    if (pzModelComp.IsNull()) return;
    const KxmSmartPtr<KxmOccTree> pzCurrent = pzModelComp->GetCurrentOccTree();
    if (pzCurrent.IsNull()) return;
    const KxmSmartPtr<KxmOccurrence> pzRoot = pzCurrent->GetRootOccurrenceNoThrow();
    if (pzRoot.IsNull()) return;
    for (const KxmSmartPtr<KxmOccInst>& pzOccInst : pzRoot->GetChildOccInstList()) {
      const KxmSmartPtr<KxmOccurrence> pzChild = pzOccInst->GetChildOccurrence();
      const KxmSmartPtr<KxmOccurrence> pzBaseOcc = pzChild.IsNull() ? nullptr : pzChild->GetBaseOccurrence();
      if (pzBaseOcc.IsNull()) throw KxuRuntimeError("!pzBaseOcc.IsNull()", kSrc, 751);
      if (!pzBaseOcc->IsRoot()) throw KxuRuntimeError("pzBaseOcc->IsRoot()", kSrc, 752);
      AddAttachOccTreeData(pzBaseOcc->GetOwnerOccTree(), pzOccInst);
    }
  }
  KXU_CATCH_RETHROW_AT(kName, kSrc, 759)
}

void KxmModel::AddAttachOccTreeData(const KxmSmartPtr<KxmOccTree>& pzOccTree,
                                    const KxmSmartPtr<KxmOccInst>& pzOccInst) {
  m_mapAttachedOccTreeToOccInst[pzOccTree] = pzOccInst;
  m_mapOccInstToAttachedOccTree[pzOccInst] = pzOccTree;
}

void KxmModel::RemoveAttachOccTreeData(const KxmSmartPtr<KxmOccInst>& pzOccInst) {
  const auto itFound = m_mapOccInstToAttachedOccTree.find(pzOccInst);
  if (itFound == m_mapOccInstToAttachedOccTree.end()) return;
  // Entries leave before their references go: releasing one may call back here.
  const KxmSmartPtr<KxmOccTree> pzTree = itFound->second;
  const KxmSmartPtr<KxmOccInst> pzHeldInst = itFound->first;
  const auto itForward = m_mapAttachedOccTreeToOccInst.find(pzTree);
  KxmSmartPtr<KxmOccInst> pzForwardInst;
  if (itForward != m_mapAttachedOccTreeToOccInst.end()) {
    pzForwardInst = std::move(itForward->second);
    m_mapAttachedOccTreeToOccInst.erase(itForward);
  }
  m_mapOccInstToAttachedOccTree.erase(pzOccInst);
}

void KxmModel::ClearAttachOccTreeData() {
  // Emptied before the references go: releasing one may call back into the maps.
  std::map<KxmSmartPtr<KxmOccTree>, KxmSmartPtr<KxmOccInst>> mapForward;
  std::map<KxmSmartPtr<KxmOccInst>, KxmSmartPtr<KxmOccTree>> mapReverse;
  mapForward.swap(m_mapAttachedOccTreeToOccInst);
  mapReverse.swap(m_mapOccInstToAttachedOccTree);
}

}  // namespace kfc
