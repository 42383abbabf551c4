// The component representation: type, scope, body binding, unloading,
// swapping, transforming and its archive form.
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmOccTree.h"
#include "kfc_model/KxmOccurrence.h"

#include <algorithm>
#include <utility>

#include "kfc_model/KxmAliasPath.h"
#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmCompRepScopeSerializer.h"
#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmElementAlias.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmHeaderManager.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmObjectHeader.h"
#include "kfc_model/KxmUndoManager.h"
#include "kfc_utility/KxuException.h"

namespace KxmCompRep_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmCompRep";
constexpr const char* kPreprocessedFlags = "$PreprocessedFlags";
constexpr int32_t kPreprocessedBit = 2;
constexpr const char* kNominal = "$Nominal";

// The data a representation keeps outside the archive, while the undo
// machinery holds it aside.
class st_StoreDataImpl : public kfc::KxmObject::StoreData {
 public:
  std::unique_ptr<kfc::KxmCompRepUnloadedData> m_pzUnloadedData;
  std::unique_ptr<kfc::KxmCompRepBrepData> m_pzBrepData;
  uint64_t m_nLoadFlags = 0;
};

// Nominal representations never become the main one of their kind.
bool st_IsNominal(const kfc::KxmCompRep& zRep) {
  int32_t iNominal = 0;
  return zRep.GetIntegerProperty(kNominal, &iNominal) && iNominal != 0;
}
}  // namespace KxmCompRep_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmCompRep, KxmElementOwner, &KfxNewObjectOfClass<KxmCompRep>)

KxmCompRep::KxmCompRep() : m_zUsingOccurrenceRUH(this) {}

// Members go in reverse order: UUID headers, owned data, the scope link (the
// scope is released), the using-occurrence list, the equality-group node (the
// group is released), the component-scope node.
KxmCompRep::~KxmCompRep() = default;

// ---- hooks -------------------------------------------------------------------

void KxmCompRep::SerializeContents(KxmArchive& ar) {
  using namespace KxmCompRep_cpp;
  try {
    KxmElement::SerializeContents(ar);
    if (ar.IsStoring())
      ar.WriteValue<int32_t>(m_eCompRepType);
    else
      m_eCompRepType = ar.ReadValue<int32_t>();
  }
  KXU_CATCH_RETHROW_AT("KxmCompRep::SerializeContents", kSrc, 115)
}

void KxmCompRep::SerializeRelations(KxmArchive& ar) {
  using namespace KxmCompRep_cpp;
  try {
    KxmElementOwner::SerializeRelations(ar);
    m_zOwnerScopeRUH.DelaySerialize(ar);
    m_zEqualityRUH.DelaySerialize(ar);
    m_zUsingOccurrenceRUH.DelaySerialize(ar);
    // In-memory archives leave the scope where it is; only files carry it.
    if (!ar.IsRawArchive()) m_zChildScopeRUH.DelaySerialize(ar);
  }
  KXU_CATCH_RETHROW_AT("KxmCompRep::SerializeRelations", kSrc, 129)
}

void KxmCompRep::OnPostSerialize(KxmArchive& ar) {
  using namespace KxmCompRep_cpp;
  try {
    KxmElementOwner::OnPostSerialize(ar);
    if (GetElementId() < 0) {
      KxmSmartPtr<KxmComponentScope> pzScope;
      m_zOwnerScopeRUH.GetPairElement(pzScope);
      if (!pzScope.IsNull()) {
        const int32_t nId = pzScope->IncrementLastCompRepId();
        NotifyChanged();
        SetElementId(nId);
      }
    }
  }
  KXU_CATCH_RETHROW_AT("KxmCompRep::OnPostSerialize", kSrc, 752)
}

KxmSmartPtr<KxmElementOwnerScope> KxmCompRep::GetElementOwnerScope() const {
  using namespace KxmCompRep_cpp;
  try {
    KxmSmartPtr<KxmComponentScope> pzScope;
    m_zOwnerScopeRUH.GetPairElement(pzScope);
    return KxmSmartPtr<KxmElementOwnerScope>(pzScope.GetPointer());
  }
  KXU_CATCH_RETHROW("KxmCompRep::GetElementOwnerScope", kSrc)
}

void KxmCompRep::OnDeleteElement() {
  using namespace KxmCompRep_cpp;
  try {
    std::vector<std::array<uint8_t, 16>> vecUnloadedUuids;
    const bool bWasUnloaded = m_pzUnloadedData != nullptr;
    if (bWasUnloaded) vecUnloadedUuids.swap(m_pzUnloadedData->m_vecUuids);
    ClearScope();
    if (m_pBody != nullptr) {
      if (m_pzBodyOperation != nullptr) m_pzBodyOperation->DeleteBody(m_pBody);
      m_pBody = nullptr;
      m_pzBodyOperation = nullptr;
    }
    {
      const KxmSmartPtr<KxmCompRep> pzKeep(this);
      m_zOwnerScopeRUH.Detach(true);
      m_zEqualityRUH.Detach(true);
    }
    if (bWasUnloaded) DeleteAliasUnloadedImportedElement();
    if (bWasUnloaded && !KfxIsPersistIdDisabled()) {
      for (const auto& acUuid : vecUnloadedUuids)
        KxmHeaderManager::GetInstance().RemoveFromUuidMapInUnloadedCompRep(acUuid.data(), this);
    }
    KxmElementOwner::OnDeleteElement();
  }
  KXU_CATCH_RETHROW_AT("KxmCompRep::OnDeleteElement", kSrc, 729)
}

std::unique_ptr<KxmObject::StoreData> KxmCompRep::CreateStoredData() {
  using namespace KxmCompRep_cpp;
  try {
    if (m_pzUnloadedData == nullptr && m_pzUnloadedBrepData == nullptr) return nullptr;
    auto pzData = std::make_unique<st_StoreDataImpl>();
    pzData->m_pzUnloadedData = std::move(m_pzUnloadedData);
    pzData->m_pzBrepData = std::move(m_pzUnloadedBrepData);
    pzData->m_nLoadFlags = m_nLoadFlags;
    return pzData;
  }
  KXU_CATCH_RETHROW("KxmCompRep::CreateStoreData", kSrc)
}

void KxmCompRep::RestoreStoredData(StoreData* pzStoredData) {
  using namespace KxmCompRep_cpp;
  try {
    auto* const pzData = dynamic_cast<st_StoreDataImpl*>(pzStoredData);
    if (pzData == nullptr) return;
    m_pzUnloadedData = std::move(pzData->m_pzUnloadedData);
    m_pzUnloadedBrepData = std::move(pzData->m_pzBrepData);
    m_nLoadFlags = pzData->m_nLoadFlags;
  }
  KXU_CATCH_RETHROW("KxmCompRep::RestoreStoreData", kSrc)
}

// ---- type, body, scope ---------------------------------------------------------

std::string KxmCompRep::GetCompRepTypeName() const {
  using namespace KxmCompRep_cpp;
  try {
    if (m_eCompRepType == BREP_TYPE) return "brep";
    if (m_eCompRepType == POLYGON_REP_TYPE) return "PolygonRep";
    return std::string();
  }
  KXU_CATCH_RETHROW_AT("KxmCompRep::GetCompRepTypeName", kSrc, 206)
}

void KxmCompRep::SetCompRepTypeName(const std::string& strName) {
  using namespace KxmCompRep_cpp;
  try {
    NotifyChanged();
    if (strName == "brep")
      m_eCompRepType = BREP_TYPE;
    else if (strName == "PolygonRep")
      m_eCompRepType = POLYGON_REP_TYPE;
    else
      m_eCompRepType = UNKNOWN_TYPE;
  }
  KXU_CATCH_RETHROW_AT("KxmCompRep::SetCompRepTypeName", kSrc, 193)
}

void KxmCompRep::SetBodyForZukInternalUse(void* pBody, BodyOperation* pzBodyOperation) {
  m_pBody = pBody;
  m_pzBodyOperation = pzBodyOperation;
}

KxmSmartPtr<KxmCompRepScope> KxmCompRep::GetCompRepScope() {
  using namespace KxmCompRep_cpp;
  try {
    if (!m_zChildScopeRUH.IsSet()) {
      const KxmSmartPtr<KxmCompRepScope> pzScope = KfxCreateObject<KxmCompRepScope>(GetObjectFamily());
      m_zChildScopeRUH.SetPair(&pzScope->GetOwnerCompRepRUH());
    }
    KxmSmartPtr<KxmCompRepScope> pzScope;
    m_zChildScopeRUH.GetPairElement(pzScope);
    return pzScope;
  }
  KXU_CATCH_RETHROW_AT("KxmCompRep::GetCompRepScope", kSrc, 1050)
}

KxmSmartPtr<KxmElementOwnerScope> KxmCompRep::OnGetChildScope() {
  using namespace KxmCompRep_cpp;
  try {
    return KxmSmartPtr<KxmElementOwnerScope>(GetCompRepScope().GetPointer());
  }
  KXU_CATCH_RETHROW_AT("KxmCompRep::OnGetChildScope", kSrc, 736)
}

const KxmAttachedFileMap* KxmCompRep::GetAttachedFileMap() const {
  using namespace KxmCompRep_cpp;
  try {
    if (!m_zChildScopeRUH.IsSet()) throw KxuRuntimeError("m_zChildScopeRUH.IsPairSet()", kSrc, 463);
    return &m_zChildScopeRUH.GetPair()->GetOwner()->GetAttachedFileMap();
  }
  KXU_CATCH_RETHROW_AT("KxmCompRep::GetAttachedFileMap", kSrc, 465)
}

KxmSmartPtr<KxmComponent> KxmCompRep::GetOwnerComponent() const {
  using namespace KxmCompRep_cpp;
  try {
    KxmSmartPtr<KxmComponentScope> pzScope;
    m_zOwnerScopeRUH.GetPairElement(pzScope);
    return pzScope.IsNull() ? KxmSmartPtr<KxmComponent>() : pzScope->GetOwnerComponent();
  }
  KXU_CATCH_RETHROW_AT("KxmCompRep::GetOwnerComponent", kSrc, 166)
}

void KxmCompRep::ClearScope() {
  using namespace KxmCompRep_cpp;
  try {
    if (m_pBody != nullptr && m_pzBodyOperation != nullptr) m_pzBodyOperation->ClearBodyYrf2Elements(m_pBody);
    if (!m_zChildScopeRUH.IsSet()) return;
    const KxmSmartPtr<KxmCompRepScope> pzScope(m_zChildScopeRUH.GetPair()->GetOwner());
    pzScope->OnDeleteElement();
  }
  KXU_CATCH_RETHROW_AT("KxmCompRep::ClearScope", kSrc, 103)
}

bool KxmCompRep::IsLoadedInZuk() const {
  using namespace KxmCompRep_cpp;
  try {
    if (m_pBody != nullptr && m_pzBodyOperation != nullptr) return m_pzBodyOperation->IsLoaded(m_pBody);
    return IsLoaded();
  }
  KXU_CATCH_RETHROW_AT("KxmCompRep::IsLoadedInZuk", kSrc, 547)
}

// ---- swap, transform, unload ---------------------------------------------------

void KxmCompRep::SwapCompRepContents(const KxmSmartPtr<KxmCompRep>& pzTargetCompRep) {
  using namespace KxmCompRep_cpp;
  try {
    if (pzTargetCompRep.IsNull()) throw KxuRuntimeError("!pzTargetCompRep.IsNull()", kSrc, __LINE__);
    if (GetModelSessionRaw() != pzTargetCompRep->GetModelSessionRaw())
      throw KxuRuntimeError("GetModelSession() == pzTargetCompRep->GetModelSession()", kSrc, __LINE__);
    if (GetCompRepType() != pzTargetCompRep->GetCompRepType())
      throw KxuRuntimeError("GetCompRepType() == pzTargetCompRep->GetCompRepType()", kSrc, __LINE__);
    KxmCompRep* const pzTarget = pzTargetCompRep.GetPointer();
    if (m_eCompRepType == BREP_TYPE &&
        (m_pzBodyOperation == nullptr || m_pzBodyOperation != pzTarget->m_pzBodyOperation))
      throw KxuRuntimeError("m_pzBodyOperation != NULL && m_pzBodyOperation == pzTargetCompRep->m_pzBodyOperation",
                            kSrc, __LINE__);
    if (pzTarget == this) return;

    // Each scope stays alive while the links are cut and made again.
    KxmSmartPtr<KxmCompRepScope> pzMine;
    KxmSmartPtr<KxmCompRepScope> pzTheirs;
    m_zChildScopeRUH.GetPairElement(pzMine);
    pzTarget->m_zChildScopeRUH.GetPairElement(pzTheirs);
    NotifyChanged();
    pzTarget->NotifyChanged();
    m_zChildScopeRUH.SetPair(nullptr);
    pzTarget->m_zChildScopeRUH.SetPair(nullptr);
    if (!pzTheirs.IsNull()) m_zChildScopeRUH.SetPair(&pzTheirs->GetOwnerCompRepRUH());
    if (!pzMine.IsNull()) pzTarget->m_zChildScopeRUH.SetPair(&pzMine->GetOwnerCompRepRUH());

    if (m_eCompRepType == BREP_TYPE) {
      void* const pMyBody = m_pBody;
      SetBodyForZukInternalUse(pzTarget->m_pBody, m_pzBodyOperation);
      m_pzBodyOperation->SetBodyYrf3CompRep(m_pBody, KxmSmartPtr<KxmCompRep>(this));
      pzTarget->SetBodyForZukInternalUse(pMyBody, m_pzBodyOperation);
      m_pzBodyOperation->SetBodyYrf3CompRep(pMyBody, pzTargetCompRep);
    }
    std::swap(m_pzUnloadedData, pzTarget->m_pzUnloadedData);
    std::swap(m_pzUnloadedBrepData, pzTarget->m_pzUnloadedBrepData);
  }
  KXU_CATCH_RETHROW("KxmCompRep::SwapCompRepContents", kSrc)
}

void KxmCompRep::TransformCompRep(double dZeroTol, const double adTransform[16]) {
  using namespace KxmCompRep_cpp;
  try {
    if (!(dZeroTol > 0)) throw KxuRuntimeError("dZeroTol > 0", kSrc, __LINE__);
    if (adTransform == nullptr) throw KxuRuntimeError("adTransform != NULL", kSrc, __LINE__);
    std::unique_ptr<KxmCompRepUnloadedDataFactory> pzFactory;
    if (!IsLoaded()) {
      const std::unique_ptr<KxmCompRepUnloadedData> pzUsed = LoadTemporaryFile();
      if (pzUsed != nullptr) pzFactory = pzUsed->CreateFactory();
    }
    TransformProperties(dZeroTol, adTransform);
    OnPostTransformProperties(dZeroTol, adTransform);
    GetCompRepScope()->TransformCompRepScope(dZeroTol, adTransform);
    if (m_pBody != nullptr && m_pzBodyOperation != nullptr)
      m_pzBodyOperation->TransformBodyEntities(m_pBody, dZeroTol, adTransform);
    if (pzFactory != nullptr) UnloadToTemporaryFile(pzFactory.get());
  }
  KXU_CATCH_RETHROW("KxmCompRep::TransformCompRep", kSrc)
}

void KxmCompRep::UnloadToTemporaryFile(KxmCompRepUnloadedDataFactory* pzFactory) {
  using namespace KxmCompRep_cpp;
  try {
    if (pzFactory == nullptr) throw KxuRuntimeError("pzFactory != NULL", kSrc, __LINE__);
    if (m_pzUnloadedData != nullptr) return;
    UnloadByUsingExistingDataForZukInternalUse(pzFactory->CreateData(KxmSmartPtr<KxmCompRep>(this)));
  }
  KXU_CATCH_RETHROW("KxmCompRep::UnloadToTemporaryFile", kSrc)
}

void KxmCompRep::UnloadByUsingExistingDataForZukInternalUse(std::unique_ptr<KxmCompRepUnloadedData> pzExistingData) {
  using namespace KxmCompRep_cpp;
  try {
    if (pzExistingData.get() == nullptr) throw KxuRuntimeError("pzExistingData.get() != NULL", kSrc, __LINE__);
    if (m_pzUnloadedData != nullptr) return;  // the given data goes with the argument
    if (!KfxIsPersistIdDisabled() && pzExistingData->CanKeepUuids() && !m_vecUnloadUuidHeaders.empty()) {
      for (KxmObjectHeader* const pzHeader : m_vecUnloadUuidHeaders) {
        if (pzHeader == nullptr) continue;
        KxmHeaderManager::GetInstance().SwitchUuidMapStateToUnloaded(pzHeader, this);
        const uint8_t* const acHeaderUuid = pzHeader->GetUuid();
        if (acHeaderUuid == nullptr) continue;
        std::array<uint8_t, 16> acUuid{};
        std::copy(acHeaderUuid, acHeaderUuid + acUuid.size(), acUuid.begin());
        pzExistingData->m_vecUuids.push_back(acUuid);
      }
      m_vecUnloadUuidHeaders.clear();
    }
    if (m_pBody != nullptr && m_pzBodyOperation != nullptr) {
      m_pzBodyOperation->ClearAllElementForUnloading(m_pBody, pzExistingData.get());
    } else if (m_zChildScopeRUH.IsSet()) {
      m_zChildScopeRUH.GetPair()->GetOwner()->UnloadAllAlias();
    }
    ClearScope();
    ClearUndoHistory();
    m_pzUnloadedData = std::move(pzExistingData);
  }
  KXU_CATCH_RETHROW("KxmCompRep::UnloadByUsingExistingDataForZukInternalUse", kSrc)
}

void KxmCompRepUnloadedData::OnLoad(const KxmSmartPtr<KxmCompRep>& /*pzRep*/) {}

std::unique_ptr<KxmCompRepUnloadedData> KxmCompRep::LoadTemporaryFile() {
  using namespace KxmCompRep_cpp;
  try {
    if (m_pzUnloadedData == nullptr) return nullptr;
    const KxmSmartPtr<KxmCompRep> pzThis(this);
    KxmModelSession* const pzSession = GetModelSessionRaw();
    KxmUndoManager* const pzUndo = pzSession == nullptr ? nullptr : pzSession->GetUndoManager();
    // Loading is no user change: it must leave no undo record, and the session
    // must be cleared again on every way out.
    struct LoadingState {
      KxmModelSession* pzSession;
      KxmUndoManager* pzUndo;
      bool bRecording;
      ~LoadingState() {
        if (pzUndo != nullptr) pzUndo->SetRecording(bRecording);
        if (pzSession != nullptr) pzSession->SetCompRepBeingLoaded(nullptr, nullptr);
      }
    } zState{pzSession, pzUndo, pzUndo != nullptr && pzUndo->IsRecording()};
    if (pzUndo != nullptr) pzUndo->SetRecording(false);
    if (pzSession != nullptr) pzSession->SetCompRepBeingLoaded(this, this);
    m_pzUnloadedData->OnLoad(pzThis);
    m_pzUnloadedData->m_vecUuids.clear();
    if (pzSession != nullptr) pzSession->SetCompRepBeingLoaded(nullptr, nullptr);
    std::unique_ptr<KxmCompRepUnloadedData> pzUsed = std::move(m_pzUnloadedData);
    PostProcessOfLoading();
    return pzUsed;
  }
  KXU_CATCH_RETHROW("KxmCompRep::LoadTemporaryFile", kSrc)
}

void KxmCompRep::PostProcessOfLoading() {
  using namespace KxmCompRep_cpp;
  try {
    KxmSmartPtr<KxmElementAlias> pzAlias;
    GetAliasRUH().GetPairElement(pzAlias);
    if (pzAlias.IsNull()) return;
    PostLoadAlias(pzAlias->GetAliasPath());
  }
  KXU_CATCH_RETHROW("KxmCompRep::PostProcessOfLoading", kSrc)
}

void KxmCompRep::ClearUnloadedBrepData() {
  using namespace KxmCompRep_cpp;
  try {
    if (!IsLoaded()) throw KxuRuntimeError("IsLoaded()", kSrc, __LINE__);
    m_pzUnloadedBrepData.reset();
  }
  KXU_CATCH_RETHROW("KxmCompRep::ClearUnloadedBrepData", kSrc)
}

void KxmCompRep::StoreBrepDataAfterLoading(std::unique_ptr<KxmCompRepBrepData> pzData) {
  using namespace KxmCompRep_cpp;
  try {
    m_pzUnloadedBrepData = std::move(pzData);
  }
  KXU_CATCH_RETHROW("KxmCompRep::StoreBrepDataAfterLoading", kSrc)
}

void KxmCompRep::SetPreprocessedFlag(bool bOn) {
  using namespace KxmCompRep_cpp;
  try {
    int32_t iFlags = 0;
    if (GetIntegerProperty(kPreprocessedFlags, &iFlags)) {
      if (((iFlags & kPreprocessedBit) != 0) != bOn) SetIntegerProperty(kPreprocessedFlags, iFlags ^ kPreprocessedBit);
      return;
    }
    if (bOn) SetIntegerProperty(kPreprocessedFlags, kPreprocessedBit);
  }
  KXU_CATCH_RETHROW("KxmCompRep::SetPreprocessedFlag", kSrc)
}

// ---- archive support -------------------------------------------------------------

void KxmCompRep::SerializeScopeForKfcInternalUse(KxmCompRepScopeSerializer& zSerializer, KxmArchive& ar) {
  using namespace KxmCompRep_cpp;
  try {
    KxmSmartPtr<KxmCompRepScope> pzScope;
    if (ar.IsStoring()) pzScope = GetCompRepScope();
    zSerializer.SerializeImpl(ar, KxmSmartPtr<KxmCompRep>(this), pzScope);
    if (ar.IsStoring()) return;
    m_bScopeSerializedForKfcInternalUse = true;
    NotifyChanged();
    m_zChildScopeRUH.SetPair(pzScope.IsNull() ? nullptr : &pzScope->GetOwnerCompRepRUH());
    SetPreprocessedFlag(false);
  }
  KXU_CATCH_RETHROW_AT("KxmCompRep::SerializeScopeForKfcInternalUse", kSrc, 797)
}

// ---- equality group ----------------------------------------------------------

void KxmCompRep::AddEqualCompRep(const KxmSmartPtr<KxmCompRep>& pzSubRep) {
  using namespace KxmCompRep_cpp;
  try {
    if (pzSubRep.IsNull()) throw KxuRuntimeError("!pzSubRep.IsNull()", kSrc, 371);
    if (GetOwnerComponent().GetPointer() != pzSubRep->GetOwnerComponent().GetPointer())
      throw KxuRuntimeError("GetOwnerComponent() == pzSubRep->GetOwnerComponent()", kSrc, 372);
    KxmSmartPtr<KxmCompRepEquality> pzThisEquality;
    m_zEqualityRUH.GetPairElement(pzThisEquality);
    KxmSmartPtr<KxmCompRepEquality> pzOtherEquality;
    pzSubRep->m_zEqualityRUH.GetPairElement(pzOtherEquality);
    if (pzThisEquality.IsNull() && !pzOtherEquality.IsNull()) {
      pzOtherEquality->AddCompRepForKfcInternalUse(&m_zEqualityRUH);
      return;
    }
    if (!pzThisEquality.IsNull() && !pzOtherEquality.IsNull()) {
      // Groups are never merged: the caller decides which representations belong together.
      if (pzThisEquality.GetPointer() != pzOtherEquality.GetPointer())
        throw KxuRuntimeError("pzThisEquality == pzOtherEquality", kSrc, 393);
      return;
    }
    if (pzThisEquality.IsNull()) {
      pzThisEquality = KfxCreateObject<KxmCompRepEquality>(GetObjectFamily());
      pzThisEquality->AddCompRepForKfcInternalUse(&m_zEqualityRUH);
    }
    pzThisEquality->AddCompRepForKfcInternalUse(&pzSubRep->m_zEqualityRUH);
  }
  KXU_CATCH_RETHROW_AT("KxmCompRep::AddEqualCompRep", kSrc, 398)
}

int32_t KxmCompRep::GetAllEqualCompRep(std::vector<KxmSmartPtr<KxmCompRep>>* pvecCompReps) const {
  using namespace KxmCompRep_cpp;
  try {
    if (pvecCompReps != nullptr) pvecCompReps->clear();
    KxmSmartPtr<KxmCompRepEquality> pzEquality;
    m_zEqualityRUH.GetPairElement(pzEquality);
    if (pzEquality.IsNull() || pzEquality->GetCompRepRUH().GetSize() <= 1) return 0;
    int32_t nCount = 0;
    auto& zMembers = pzEquality->GetCompRepRUH();
    for (auto it = zMembers.Begin(); !(it == zMembers.End()); ++it) {
      KxmSmartPtr<KxmCompRep> pzMember = *it;
      if (pzMember.GetPointer() == this) continue;
      ++nCount;
      if (pvecCompReps != nullptr) pvecCompReps->push_back(std::move(pzMember));
    }
    return nCount;
  }
  KXU_CATCH_RETHROW_AT("KxmCompRep::GetAllEqualCompRep", kSrc, 437)
}

void KxmCompRep::CleanAllEqualCompRep() {
  using namespace KxmCompRep_cpp;
  try {
    std::vector<KxmSmartPtr<KxmCompRep>> vecOthers;
    GetAllEqualCompRep(&vecOthers);
    for (const KxmSmartPtr<KxmCompRep>& pzOther : vecOthers) {
      if (pzOther->m_zEqualityRUH.IsPairSet()) pzOther->m_zEqualityRUH.Detach(true);
      if (pzOther->m_zUsingOccurrenceRUH.IsEmpty()) pzOther->DeleteElement();
    }
  }
  KXU_CATCH_RETHROW_AT("KxmCompRep::CleanAllEqualCompRep", kSrc, 457)
}

void KxmCompRep::GetMainCompRep(KxmSmartPtr<KxmCompRep>* ppzMainBrep, KxmSmartPtr<KxmCompRep>* ppzMainPolygonRep) {
  using namespace KxmCompRep_cpp;
  try {
    std::vector<KxmSmartPtr<KxmCompRep>> vecCandidates;
    GetAllEqualCompRep(&vecCandidates);
    // The asking representation comes last: it wins only when no other member of its kind does.
    vecCandidates.emplace_back(this);
    KxmSmartPtr<KxmCompRep> pzMainBrep;
    KxmSmartPtr<KxmCompRep> pzMainPolygonRep;
    for (const KxmSmartPtr<KxmCompRep>& pzCandidate : vecCandidates) {
      if (st_IsNominal(*pzCandidate)) continue;
      const int32_t eType = pzCandidate->GetCompRepType();
      if (eType == BREP_TYPE && pzMainBrep.IsNull()) pzMainBrep = pzCandidate;
      if (eType == POLYGON_REP_TYPE && pzMainPolygonRep.IsNull()) pzMainPolygonRep = pzCandidate;
    }
    if (ppzMainBrep != nullptr) *ppzMainBrep = pzMainBrep;
    if (ppzMainPolygonRep != nullptr) *ppzMainPolygonRep = pzMainPolygonRep;
  }
  KXU_CATCH_RETHROW_AT("KxmCompRep::GetMainCompRep", kSrc, 1289)
}

}  // namespace kfc

namespace KxmCompRep_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegistration(&kfc::KxmCompRep::StaticRuntimeClass);
}  // namespace KxmCompRep_cpp
