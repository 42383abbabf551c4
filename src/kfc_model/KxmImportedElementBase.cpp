// Imported elements: binding to an alias, the stored alias path while the alias
// is not in memory, waiting in an owner, deletion and the archive form.
#include "kfc_model/KxmImportedElementBase.h"

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmElementOwner.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmSymbolDefinable.h"
#include "kfc_utility/KxuException.h"

namespace KxmImportedElementBase_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmImportedElementBase";

void st_Check(bool bCondition, const char* acCondition, int iLine) {
  if (!bCondition) throw kfc::KxuRuntimeError(acCondition, kSrc, iLine);
}
}  // namespace KxmImportedElementBase_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmImportedElementBase, KxmElement, nullptr)

KxmImportedElementBase::KxmImportedElementBase() = default;

KxmImportedElementBase::~KxmImportedElementBase() = default;

bool KxmImportedElementBase::NeedsSpecifyingOcc() const { return false; }

KxmSmartPtr<KxmOccurrence> KxmImportedElementBase::GetSpecifyingOcc() const { return nullptr; }

KxmSmartPtr<KxmElementOwnerScope> KxmImportedElementBase::GetElementOwnerScope() const {
  using namespace KxmImportedElementBase_cpp;
  try {
    KxmSmartPtr<KxmElementOwnerScope> pzScope;
    m_zScopeRUH.GetPairElement(pzScope);
    return pzScope;
  }
  KXU_CATCH_RETHROW("KxmImportedElementBase::GetElementOwnerScope", kSrc)
}

KxmSmartPtr<KxmElementAlias> KxmImportedElementBase::GetReferredElementAlias_Raw() const {
  using namespace KxmImportedElementBase_cpp;
  try {
    KxmSmartPtr<KxmElementAlias> pzAlias;
    m_zReferredAliasRUH.GetPairElement(pzAlias);
    return pzAlias;
  }
  KXU_CATCH_RETHROW("KxmImportedElementBase::GetReferredElementAlias_Raw", kSrc)
}

KxmAliasPath KxmImportedElementBase::GetReferredAliasPath() const { return KxmAliasPath(m_pzPathRoot, m_strPath); }

KxmAliasPath KxmImportedElementBase::GetReferredElementAliasPath() const {
  using namespace KxmImportedElementBase_cpp;
  try {
    const KxmSmartPtr<KxmElementAlias> pzAlias = GetReferredElementAlias_Raw();
    if (!pzAlias.IsNull()) return pzAlias->GetAliasPath();
    return GetReferredAliasPath();
  }
  KXU_CATCH_RETHROW("KxmImportedElementBase::GetReferredElementAliasPath", kSrc)
}

KxmSmartPtr<KxmElementAlias> KxmImportedElementBase::GetReferredElementAlias() const {
  using namespace KxmImportedElementBase_cpp;
  try {
    KxmSmartPtr<KxmElementAlias> pzAlias = GetReferredElementAlias_Raw();
    if (!pzAlias.IsNull()) return pzAlias;
    const KxmModelSession* pzSession = GetModelSessionRaw();
    if (pzSession == nullptr || !pzSession->IsOnDemandLoadingEnabled()) return nullptr;

    const KxmAliasPath zPath = GetReferredAliasPath();
    pzAlias = zPath.FindAlias(nullptr);
    if (!pzAlias.IsNull()) return pzAlias;

    // The alias lives in an unloaded representation: load it and look again.
    const KxmAliasPath zOwnerPath = zPath.GetOwnerPath();
    st_Check(zOwnerPath.IsValid(), "zOwnerPath.IsValid()", __LINE__);
    const KxmSmartPtr<KxmElementAlias> pzOwnerAlias = zOwnerPath.FindAlias(nullptr);
    st_Check(!pzOwnerAlias.IsNull(), "!pzOwnerAlias.IsNull()", __LINE__);
    const KxmSmartPtr<KxmElement> pzFoundElem = pzOwnerAlias->GetAliasedElement();
    st_Check(!pzFoundElem.IsNull(), "!pzFoundElem.IsNull()", __LINE__);
    KxmCompRep* pzRep = KfxDynamicCast<KxmCompRep>(pzFoundElem.GetPointer());
    if (pzRep == nullptr) return nullptr;
    // The data handed back is no longer needed once the contents are in memory.
    const std::unique_ptr<KxmCompRepUnloadedData> pzUsedData = pzRep->LoadTemporaryFile();
    if (pzRep->GetCompRepType() == KxmCompRep::BREP_TYPE) pzRep->ClearUnloadedBrepData();
    return zPath.FindAlias(nullptr);
  }
  KXU_CATCH_RETHROW("KxmImportedElementBase::GetReferredElementAlias", kSrc)
}

KxmSmartPtr<KxmElement> KxmImportedElementBase::GetReferredElement() const {
  using namespace KxmImportedElementBase_cpp;
  try {
    const KxmSmartPtr<KxmElementAlias> pzAlias = GetReferredElementAlias();
    if (pzAlias.IsNull()) return nullptr;
    return pzAlias->GetAliasedElement();
  }
  KXU_CATCH_RETHROW("KxmImportedElementBase::GetReferredElement", kSrc)
}

void KxmImportedElementBase::LeaveReferredAlias() {
  if (m_zReferredAliasRUH.IsPairSet()) m_zReferredAliasRUH.Detach(false);
}

void KxmImportedElementBase::SetReferredElementAlias(const KxmSmartPtr<KxmElementAlias>& pzAlias) {
  using namespace KxmImportedElementBase_cpp;
  try {
    st_Check(!pzAlias.IsNull(), "!pzAlias.IsNull()", __LINE__);
    LeaveReferredAlias();
    pzAlias->AddReferringElement(this);
    UpdateAliasPath();
  }
  KXU_CATCH_RETHROW("KxmImportedElementBase::SetReferredElementAlias", kSrc)
}

void KxmImportedElementBase::UpdateAliasPath() {
  using namespace KxmImportedElementBase_cpp;
  try {
    if (m_zReferredAliasRUH.IsPairSet()) {
      m_pzPathRoot.Release();
      NotifyChanged();
      m_strPath.clear();
      return;
    }
    st_Check(GetReferredAliasPath().IsValid(), "GetReferredAliasPath().IsValid()", __LINE__);
  }
  KXU_CATCH_RETHROW("KxmImportedElementBase::UpdateAliasPath", kSrc)
}

void KxmImportedElementBase::SetAliasPath(const KxmAliasPath& zPath) {
  using namespace KxmImportedElementBase_cpp;
  try {
    m_pzPathRoot = zPath.GetRootElement();
    NotifyChanged();
    m_strPath = zPath.GetPathText();
  }
  KXU_CATCH_RETHROW("KxmImportedElementBase::SetAliasPath", kSrc)
}

void KxmImportedElementBase::SetUnloadedElementAliasPath(const KxmAliasPath& zPath) {
  using namespace KxmImportedElementBase_cpp;
  try {
    st_Check(zPath.IsValid(), "zPath.IsValid()", __LINE__);
    SetAliasPath(zPath);
    LeaveReferredAlias();
  }
  KXU_CATCH_RETHROW("KxmImportedElementBase::SetUnloadedElementAliasPath", kSrc)
}

void KxmImportedElementBase::RemovePairOfReferredUnloadedAlias() {
  using namespace KxmImportedElementBase_cpp;
  try {
    WaitingNode::List* const pzList = GetLinkedList();
    if (pzList != nullptr) pzList->Remove(this);
  }
  KXU_CATCH_RETHROW("KxmImportedElementBase::RemovePairOfReferredUnloadedAlias", kSrc)
}

bool KxmImportedElementBase::FindLoadedAlias() {
  using namespace KxmImportedElementBase_cpp;
  try {
    if (m_zReferredAliasRUH.IsPairSet()) return true;
    const KxmAliasPath zPath = GetReferredAliasPath();
    st_Check(zPath.IsValid(), "!GetReferredElementAlias_Raw().IsNull()", __LINE__);
    const KxmSmartPtr<KxmElementAlias> pzAlias = zPath.FindAlias(nullptr);
    if (pzAlias.IsNull()) return false;
    pzAlias->AddReferringElement(this);
    RemovePairOfReferredUnloadedAlias();
    return true;
  }
  KXU_CATCH_RETHROW("KxmImportedElementBase::FindLoadedAlias", kSrc)
}

void KxmImportedElementBase::DetachFromElementOwner() {
  using namespace KxmImportedElementBase_cpp;
  try {
    m_zScopeRUH.Detach(false);
  }
  KXU_CATCH_RETHROW("KxmImportedElementBase::DetachFromElementOwner", kSrc)
}

void KxmImportedElementBase::OnDeleteElement() {
  using namespace KxmImportedElementBase_cpp;
  try {
    const KxmSmartPtr<KxmImportedElementBase> pzKeep(this);
    m_zScopeRUH.Detach(false);
    LeaveReferredAlias();
    KxmElement::OnDeleteElement();
  }
  KXU_CATCH_RETHROW("KxmImportedElementBase::OnDeleteElement", kSrc)
}

void KxmImportedElementBase::SerializeContents(KxmArchive& ar) {
  using namespace KxmImportedElementBase_cpp;
  try {
    KxmElement::SerializeContents(ar);
    if (ar.IsStoring()) {
      // An ordinary file names the target by the path as it is now.
      const KxmSmartPtr<KxmElementAlias> pzAlias = GetReferredElementAlias_Raw();
      if (!ar.IsRawArchive() && !pzAlias.IsNull() && !pzAlias->GetElementOwner().IsNull()) {
        const KxmAliasPath zPath = pzAlias->GetAliasPath();
        m_pzPathRoot = zPath.GetRootElement();
        m_strPath = zPath.GetPathText();
      }
      ar << m_strPath;
      return;
    }
    ar >> m_strPath;
  }
  KXU_CATCH_RETHROW("KxmImportedElementBase::SerializeContents", kSrc)
}

void KxmImportedElementBase::SerializeRelations(KxmArchive& ar) {
  using namespace KxmImportedElementBase_cpp;
  try {
    KxmElement::SerializeRelations(ar);
    m_zScopeRUH.DelaySerialize(ar);
    if (ar.IsRawArchive()) m_zReferredAliasRUH.DelaySerialize(ar);
  }
  KXU_CATCH_RETHROW("KxmImportedElementBase::SerializeRelations", kSrc)
}

void KxmImportedElementBase::SerializeSmartPtrs(KxmArchive& ar) {
  using namespace KxmImportedElementBase_cpp;
  try {
    KxmElement::SerializeSmartPtrs(ar);
    if (ar.IsStoring()) {
      KxmComponent* pzComponent = nullptr;
      if (!m_pzPathRoot.IsNull()) {
        pzComponent = KfxDynamicCast<KxmComponent>(m_pzPathRoot.GetPointer());
        st_Check(pzComponent != nullptr, "false", __LINE__);
      }
      if (ar.IsRawArchive())
        ar << KxmSmartPtr<KxmComponent>(pzComponent);
      else
        ar.WritePointerAsSymbol(pzComponent);
      return;
    }
    if (ar.IsRawArchive()) {
      KxmSmartPtr<KxmComponent> pzRoot;
      ar >> pzRoot;
      m_pzPathRoot = pzRoot;
      return;
    }
    KxmComponent* const pzComponent = dynamic_cast<KxmComponent*>(ar.ReadPointerAsSymbol());
    m_pzPathRoot = pzComponent;
  }
  KXU_CATCH_RETHROW("KxmImportedElementBase::SerializeSmartPtrs", kSrc)
}

void KxmImportedElementBase::OnPostSerialize(KxmArchive& ar) {
  using namespace KxmImportedElementBase_cpp;
  try {
    KxmElement::OnPostSerialize(ar);
    if (!ar.IsLoading()) return;
    const KxmAliasPath zPath = GetReferredAliasPath();
    if (!ar.IsRawArchive()) {
      if (m_pzPathRoot.IsNull() || !zPath.IsValid()) return;
      bool bOwnerLoaded = true;
      const KxmSmartPtr<KxmElementAlias> pzAlias = zPath.FindAlias(&bOwnerLoaded);
      if (!pzAlias.IsNull()) {
        SetReferredElementAlias(pzAlias);
        return;
      }
      if (bOwnerLoaded || IsWaiting()) return;
      KxmElementOwner* const pzRootOwner = KfxDynamicCast<KxmElementOwner>(m_pzPathRoot.GetPointer());
      if (pzRootOwner != nullptr) pzRootOwner->AddImportedElementOfReferredUnloadedAlias(this);
      return;
    }
    if (m_zReferredAliasRUH.IsPairSet() || !zPath.IsValid()) return;
    const KxmSmartPtr<KxmElementAlias> pzAlias = zPath.FindAlias(nullptr);
    if (!pzAlias.IsNull()) {
      pzAlias->AddReferringElement(this);
      RemovePairOfReferredUnloadedAlias();
      return;
    }
    if (IsWaiting()) return;
    const KxmAliasPath zOwnerPath = zPath.GetOwnerPath();
    st_Check(zOwnerPath.IsValid(), "zOwnerPath.IsValid()", __LINE__);
    const KxmSmartPtr<KxmElementAlias> pzOwnerAlias = zOwnerPath.FindAlias(nullptr);
    st_Check(!pzOwnerAlias.IsNull(), "!pzOwnerAlias.IsNull()", __LINE__);
    const KxmSmartPtr<KxmElement> pzFoundElem = pzOwnerAlias->GetAliasedElement();
    KxmElementOwner* const pzFoundOwner =
        pzFoundElem.IsNull() ? nullptr : KfxDynamicCast<KxmElementOwner>(pzFoundElem.GetPointer());
    st_Check(pzFoundOwner != nullptr, "pzFoundElem.DynamicCast(pzFoundOwner)", __LINE__);
    pzFoundOwner->AddImportedElementOfReferredUnloadedAlias(this);
  }
  KXU_CATCH_RETHROW("KxmImportedElementBase::OnPostSerialize", kSrc)
}

}  // namespace kfc
