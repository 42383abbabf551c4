// The component: its scope on first use, its first representation and tree,
// its symbol, its deletion and its archive form.
#include "kfc_model/KxmComponent.h"

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmComponentScope.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmModel.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmOccTree.h"
#include "kfc_utility/KxuException.h"

namespace KxmComponent_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmComponent";
}  // namespace KxmComponent_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmComponent, KxmElementOwner, &KfxNewObjectOfClass<KxmComponent>)

KxmComponent::KxmComponent() = default;

KxmComponent::~KxmComponent() = default;

void KxmComponent::SerializeContents(KxmArchive& ar) {
  using namespace KxmComponent_cpp;
  try {
    KxmElementOwner::SerializeContents(ar);
    ar.SerializePointerSymbol(static_cast<KxmSymbolDefinable*>(this));
    if (ar.IsStoring()) {
      ar.WriteValue<int32_t>(m_eType);
      ar.WriteValue<int32_t>(m_nComponentID);
      return;
    }
    m_eType = ar.ReadValue<int32_t>();
    m_nComponentID = ar.ReadValue<int32_t>();
    NotifyChanged();
    SetElementId(m_nComponentID);
  }
  KXU_CATCH_RETHROW_AT("KxmComponent::SerializeContents", kSrc, 40)
}

void KxmComponent::SerializeRelations(KxmArchive& ar) {
  using namespace KxmComponent_cpp;
  try {
    KxmElementOwner::SerializeRelations(ar);
    m_zModelRUH.DelaySerialize(ar);
    m_zComponentScopeRUH.DelaySerialize(ar);
  }
  KXU_CATCH_RETHROW_AT("KxmComponent::SerializeRelations", kSrc, 49)
}

bool KxmComponent::IsDeletedObject() const { return m_nComponentID < 0; }

KxmSmartPtr<KxmElementOwnerScope> KxmComponent::GetElementOwnerScope() const { return nullptr; }

void KxmComponent::OnDeleteElement() {
  using namespace KxmComponent_cpp;
  try {
    if (m_zComponentScopeRUH.IsSet()) {
      KxmSmartPtr<KxmComponentScope> pzScope;
      m_zComponentScopeRUH.GetPairElement(pzScope);
      pzScope->OnDeleteElement();
    }
    if (m_zModelRUH.IsPairSet()) {
      // The list's reference goes; DeleteElement keeps the component alive.
      m_zModelRUH.Detach(true);
    }
    NotifyChanged();
    m_nComponentID = -1;
    NotifyChanged();
    SetElementId(-1);
    KxmElementOwner::OnDeleteElement();
  }
  KXU_CATCH_RETHROW_AT("KxmComponent::OnDeleteElement", kSrc, 69)
}

KxuString KxmComponent::OnGetSymbolPostfix() const {
  using namespace KxmComponent_cpp;
  try {
    return MakeSymbolPostfix(m_nComponentID);
  }
  KXU_CATCH_RETHROW_AT("KxmComponent::OnGetSymbolPostfix", kSrc, 139)
}

KxmSmartPtr<KxmComponentScope> KxmComponent::GetComponentScope() const {
  using namespace KxmComponent_cpp;
  try {
    if (!m_zComponentScopeRUH.IsSet()) {
      const KxmSmartPtr<KxmComponentScope> pzNewScope = KfxCreateObject<KxmComponentScope>(GetObjectFamily());
      m_zComponentScopeRUH.Attach(&pzNewScope->GetOwnerRUH());
    }
    KxmSmartPtr<KxmComponentScope> pzScope;
    m_zComponentScopeRUH.GetPairElement(pzScope);
    return pzScope;
  }
  KXU_CATCH_RETHROW("KxmComponent::GetComponentScope", kSrc)
}

KxmSmartPtr<KxmElementOwnerScope> KxmComponent::OnGetChildScope() {
  using namespace KxmComponent_cpp;
  try {
    return GetComponentScope();
  }
  KXU_CATCH_RETHROW_AT("KxmComponent::OnGetChildScope", kSrc, 130)
}

KxmSmartPtr<KxmCompRep> KxmComponent::GetFirstCompRep() {
  using namespace KxmComponent_cpp;
  try {
    KxmComponentScope::CompRepRUH& zList = GetComponentScope()->GetCompRepRUH();
    if (zList.IsEmpty()) return nullptr;
    return *zList.Begin();
  }
  KXU_CATCH_RETHROW_AT("KxmComponent::GetFirstCompRep", kSrc, 122)
}

KxmSmartPtr<KxmOccTree> KxmComponent::GetFirstOccTree() {
  using namespace KxmComponent_cpp;
  try {
    KxmComponentScope::OccTreeRUH& zList = GetComponentScope()->GetOccTreeRUH();
    if (zList.IsEmpty()) return nullptr;
    return *zList.Begin();
  }
  KXU_CATCH_RETHROW_AT("KxmComponent::GetFirstOccTree", kSrc, 110)
}

KxmSmartPtr<KxmOccTree> KxmComponent::GetCurrentOccTree() {
  using namespace KxmComponent_cpp;
  try {
    return GetComponentScope()->GetCurrentOccTree();
  }
  KXU_CATCH_RETHROW("KxmComponent::GetCurrentOccTree", kSrc)
}

void KxmComponent::ResetCurrentOccTree() {
  using namespace KxmComponent_cpp;
  try {
    GetComponentScope()->ResetCurrentOccTree();
  }
  KXU_CATCH_RETHROW("KxmComponent::ResetCurrentOccTree", kSrc)
}

bool KxmComponent::IsTemporaryComponentForKfcInternalUse() const {
  using namespace KxmComponent_cpp;
  try {
    if (!m_zModelRUH.IsPairSet()) return false;
    KxmModelSession* const pzSession = GetModelSessionRaw();
    if (pzSession == nullptr) return false;
    const KxmSmartPtr<KxmModel> pzModel = pzSession->GetModel();
    if (pzModel.IsNull()) return false;
    return pzModel->IsTemporaryComponentList(m_zModelRUH.GetPairRUH());
  }
  KXU_CATCH_RETHROW("KxmComponent::IsTemporaryComponentForKfcInternalUse", kSrc)
}

void KxmComponent::SetType(int32_t eType) {
  NotifyChanged();
  m_eType = eType;
}

void KxmComponent::SetComponentID(int32_t nComponentID) {
  NotifyChanged();
  m_nComponentID = nComponentID;
  NotifyChanged();
  SetElementId(nComponentID);
}

}  // namespace kfc

namespace KxmComponent_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegisterComponent(&kfc::KxmComponent::StaticRuntimeClass);
}  // namespace KxmComponent_cpp
