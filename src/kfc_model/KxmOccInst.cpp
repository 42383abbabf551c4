// The occurrence instance: configuration, derivation from a base instance with
// inherited and cancelled properties, deletion and archive form.
#include "kfc_model/KxmOccInst.h"

#include <vector>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmArchiveException.h"
#include "kfc_model/KxmModel.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmOccBaseChain.h"
#include "kfc_model/KxmOccTree.h"
#include "kfc_model/KxmOccurrence.h"
#include "kfc_model/KxmPropertyKey.h"
#include "kfc_model/KxmPropertyValue.h"
#include "kfc_utility/KxuException.h"

namespace KxmOccInst_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmOccInst";

bool st_IsCancelled(const kfc::KxmPropertyValue* pzValue) {
  return pzValue != nullptr && pzValue->GetPropertyMajorType() == kfc::KXM_PROPTYPE_CANCELLED;
}

const kfc::KxmOccInst* st_BaseOf(const kfc::KxmOccInst* pzInst) {
  const auto* const pzBaseRUH = pzInst->GetBaseRUH().GetPairRUH();
  return pzBaseRUH != nullptr ? pzBaseRUH->GetOwner() : nullptr;
}
}  // namespace KxmOccInst_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmOccInst, KxmElement, &KfxNewObjectOfClass<KxmOccInst>)

KxmOccInst::KxmOccInst() = default;

KxmOccInst::~KxmOccInst() = default;

// ---- archive -------------------------------------------------------------------

void KxmOccInst::SerializeContents(KxmArchive& ar) {
  using namespace KxmOccInst_cpp;
  try {
    KxmElement::SerializeContents(ar);
    if (ar.IsStoring()) {
      ar.WriteByte(m_bConfigured ? 1 : 0);
      return;
    }
    m_bConfigured = ar.ReadByte() != 0;
  }
  KXU_CATCH_RETHROW("KxmOccInst::SerializeContents", kSrc)
}

void KxmOccInst::SerializeRelations(KxmArchive& ar) {
  using namespace KxmOccInst_cpp;
  try {
    KxmElement::SerializeRelations(ar);
    m_zOwnerScopeRUH.DelaySerialize(ar);
    m_zParentRUH.DelaySerialize(ar);
    m_zChildRUH.DelaySerialize(ar);
    m_zBaseRUH.DelaySerialize(ar);
    m_zDerivedRUH.DelaySerialize(ar);
  }
  KXU_CATCH_RETHROW("KxmOccInst::SerializeRelations", kSrc)
}

void KxmOccInst::OnPostSerialize(KxmArchive& ar) {
  using namespace KxmOccInst_cpp;
  try {
    KxmElement::OnPostSerialize(ar);
    // Property lookups walk the base chain: a circle from a damaged stream is cut.
    KxmOccBaseChain::OnPostSerialize(
        this, ar, [](auto* pzInst) -> auto& { return pzInst->GetBaseRUH(); }, m_zOwnerScopeRUH,
        [](KxmOccTreeScope* pzScope) { return pzScope->IncrementLastOccInstId(); });
  }
  KXU_CATCH_RETHROW("KxmOccInst::OnPostSerialize", kSrc)
}

KxmSmartPtr<KxmElementOwnerScope> KxmOccInst::GetElementOwnerScope() const {
  KxmSmartPtr<KxmOccTreeScope> pzScope;
  m_zOwnerScopeRUH.GetPairElement(pzScope);
  return pzScope;
}

void KxmOccInst::OnDeleteElement() {
  using namespace KxmOccInst_cpp;
  try {
    const KxmSmartPtr<KxmOccurrence> pzChild = GetChildOccurrence();
    if (!pzChild.IsNull() && !pzChild->IsDeletedObject()) pzChild->DeleteElement();
    const std::vector<KxmSmartPtr<KxmOccInst>> vecDerived(m_zDerivedRUH.Begin(), m_zDerivedRUH.End());
    for (const KxmSmartPtr<KxmOccInst>& pzDerived : vecDerived) {
      if (!pzDerived->IsDeletedObject()) pzDerived->DeleteElement();
    }
    m_zBaseRUH.Detach(true);
    m_zParentRUH.Detach(true);
    m_zChildRUH.Detach(true);
    m_zOwnerScopeRUH.Detach(true);
    // The model keeps the instances that attach trees; it must not keep a
    // deleted one. Told here rather than in the destructor, where no counted
    // reference to the instance may be taken any more.
    KxmModelSession* const pzSession = GetModelSessionRaw();
    const KxmSmartPtr<KxmModel> pzModel = pzSession != nullptr ? pzSession->GetModel() : nullptr;
    if (!pzModel.IsNull()) pzModel->RemoveAttachOccTreeData(KxmSmartPtr<KxmOccInst>(this));
    KxmElement::OnDeleteElement();
  }
  KXU_CATCH_RETHROW("KxmOccInst::OnDeleteElement", kSrc)
}

// ---- properties ------------------------------------------------------------------

const KxmPropertyValue* KxmOccInst::OnGetProperty(int32_t iMeaningCode) const {
  using namespace KxmOccInst_cpp;
  try {
    for (const KxmOccInst* pzInst = this; pzInst != nullptr; pzInst = st_BaseOf(pzInst)) {
      const KxmPropertyValue* const pzValue = pzInst->GetStoredProperty(iMeaningCode);
      if (pzValue != nullptr) return st_IsCancelled(pzValue) ? nullptr : pzValue;
    }
    return nullptr;
  }
  KXU_CATCH_RETHROW("KxmOccInst::OnGetProperty", kSrc)
}

bool KxmOccInst::OnRemoveProperty(int32_t iMeaningCode) {
  using namespace KxmOccInst_cpp;
  try {
    if (!GetProperty(iMeaningCode, nullptr)) return false;
    const bool bRemoved = KxmPropertyContainer::OnRemoveProperty(iMeaningCode);
    if (!bRemoved || GetProperty(iMeaningCode, nullptr)) CancelProperty(iMeaningCode);
    return true;
  }
  KXU_CATCH_RETHROW("KxmOccInst::OnRemoveProperty", kSrc)
}

bool KxmOccInst::IsCopiablePropertyFrom(const KxmPropertyKey& zKey,
                                        const KxmPropertyContainer* pzSourceContainer) const {
  using namespace KxmOccInst_cpp;
  try {
    if (pzSourceContainer == nullptr) throw KxuRuntimeError("pzSourceContainer != NULL", kSrc, __LINE__);
    // Cancellations travel with copies.
    const KxmPropertyValue* const pzValue = pzSourceContainer->GetStoredProperty(GetMeaningCode(zKey));
    if (st_IsCancelled(pzValue)) return true;
    return KxmElement::IsCopiablePropertyFrom(zKey, pzSourceContainer);
  }
  KXU_CATCH_RETHROW("KxmOccInst::IsCopiablePropertyFrom", kSrc)
}

void KxmOccInst::OnPropertyModified(int32_t iMeaningCode) {
  using namespace KxmOccInst_cpp;
  try {
    Configure();
    KxmElement::OnPropertyModified(iMeaningCode);
  }
  KXU_CATCH_RETHROW("KxmOccInst::OnPropertyModified", kSrc)
}

void KxmOccInst::OnCollectAllPropertyKey(KeySet* pzCollectedKeys) const {
  using namespace KxmOccInst_cpp;
  try {
    if (pzCollectedKeys == nullptr) throw KxuRuntimeError("pzCollectedKeys != NULL", kSrc, __LINE__);
    CollectAllStoredPropertyKey(pzCollectedKeys);
    if (m_zBaseRUH.IsPairSet()) {
      KeySet setBaseKeys;
      GetBaseInstance()->GetOriginalOccInst()->OnCollectAllPropertyKey(&setBaseKeys);
      pzCollectedKeys->insert(setBaseKeys.begin(), setBaseKeys.end());
    }
    for (auto it = pzCollectedKeys->begin(); it != pzCollectedKeys->end();) {
      if (IsCancelledProperty(KxmPropertyKey(*it)))
        it = pzCollectedKeys->erase(it);
      else
        ++it;
    }
  }
  KXU_CATCH_RETHROW("KxmOccInst::OnCollectAllPropertyKey", kSrc)
}

bool KxmOccInst::OnIsEmptyPropertyContainer() const {
  using namespace KxmOccInst_cpp;
  try {
    if (GetValueMapSizeForKfcInternalUse() != 0) {
      if (!st_IsCancelled(&GetValueMapEntryForKfcInternalUse(0))) return false;
      KeySet setKeys;
      OnCollectAllPropertyKey(&setKeys);
      return setKeys.empty();
    }
    const KxmOccInst* const pzBase = st_BaseOf(this);
    return pzBase == nullptr || pzBase->OnIsEmptyPropertyContainer();
  }
  KXU_CATCH_RETHROW("KxmOccInst::OnIsEmptyPropertyContainer", kSrc)
}

// ---- the instance -------------------------------------------------------------------

void KxmOccInst::Configure() {
  using namespace KxmOccInst_cpp;
  try {
    if (m_bConfigured) return;
    const KxmSmartPtr<KxmOccurrence> pzParent = GetParentOccurrence();
    if (!pzParent.IsNull()) pzParent->Configure();
    // The parent's configuration may have reached this instance already.
    if (m_bConfigured) return;
    NotifyChanged();
    m_bConfigured = true;
  }
  KXU_CATCH_RETHROW("KxmOccInst::Configure", kSrc)
}

void KxmOccInst::Unconfigure() {
  using namespace KxmOccInst_cpp;
  try {
    const KxmSmartPtr<KxmOccurrence> pzChild = GetChildOccurrence();
    if (!pzChild.IsNull()) pzChild->Unconfigure();
    ClearValueMap();
    NotifyChanged();
    m_bConfigured = false;
  }
  KXU_CATCH_RETHROW("KxmOccInst::Unconfigure", kSrc)
}

bool KxmOccInst::IsOriginal() const { return !m_zBaseRUH.IsPairSet(); }

KxmSmartPtr<KxmOccInst> KxmOccInst::GetOriginalOccInst() {
  KxmOccInst* pzInst = this;
  while (!pzInst->m_bConfigured && pzInst->m_zBaseRUH.IsPairSet()) pzInst = pzInst->m_zBaseRUH.GetPairRUH()->GetOwner();
  return KxmSmartPtr<KxmOccInst>(pzInst);
}

KxmSmartPtr<KxmOccTree> KxmOccInst::GetOwnerOccTree() const {
  if (!m_zOwnerScopeRUH.IsPairSet()) return nullptr;
  return m_zOwnerScopeRUH.GetPairRUH()->GetOwner()->GetOccTree();
}

KxmSmartPtr<KxmOccurrence> KxmOccInst::GetParentOccurrence() const {
  KxmSmartPtr<KxmOccurrence> pzParent;
  m_zParentRUH.GetPairElement(pzParent);
  return pzParent;
}

KxmSmartPtr<KxmOccurrence> KxmOccInst::GetChildOccurrence() const {
  KxmSmartPtr<KxmOccurrence> pzChild;
  m_zChildRUH.GetPairElement(pzChild);
  return pzChild;
}

KxmSmartPtr<KxmOccInst> KxmOccInst::GetBaseInstance() const {
  KxmSmartPtr<KxmOccInst> pzBase;
  m_zBaseRUH.GetPairElement(pzBase);
  return pzBase;
}

bool KxmOccInst::IsInBaseChain(const KxmSmartPtr<KxmOccInst>& pzInst) const {
  for (const KxmOccInst* pzStep = this; pzStep != nullptr; pzStep = KxmOccInst_cpp::st_BaseOf(pzStep)) {
    if (pzStep == pzInst.GetPointer()) return true;
  }
  return false;
}

void KxmOccInst::SetBaseInstanceForZukInternalUse(const KxmSmartPtr<KxmOccInst>& pNewBaseInst) {
  using namespace KxmOccInst_cpp;
  try {
    if (pNewBaseInst.IsNull()) throw KxuRuntimeError("!pNewBaseInst.IsNull()", kSrc, __LINE__);
    if (pNewBaseInst->IsInBaseChain(KxmSmartPtr<KxmOccInst>(this)))
      throw KxuRuntimeError("!pNewBaseInst->IsInBaseChain(this)", kSrc, __LINE__);
    // Add moves the node out of the old base's list.
    pNewBaseInst->m_zDerivedRUH.Add(&m_zBaseRUH);
  }
  KXU_CATCH_RETHROW("KxmOccInst::SetBaseInstanceForZukInternalUse", kSrc)
}

int32_t KxmOccInst::CopyOccInstPropertiesFrom(const KxmPropertyContainer* pzSource) {
  using namespace KxmOccInst_cpp;
  try {
    const int32_t nCopied = CopyValueMapFrom(pzSource);
    if (nCopied > 0) Configure();
    return nCopied;
  }
  KXU_CATCH_RETHROW("KxmOccInst::CopyOccInstPropertiesFrom", kSrc)
}

void KxmOccInst::CancelProperty(int32_t iMeaningCode) {
  using namespace KxmOccInst_cpp;
  try {
    SetProperty(iMeaningCode, KxmPropertyValue::MakeCancelled());
  }
  KXU_CATCH_RETHROW("KxmOccInst::CancelProperty", kSrc)
}

void KxmOccInst::CancelProperty(const KxmPropertyKey& zKey) {
  using namespace KxmOccInst_cpp;
  try {
    SetProperty(zKey, KxmPropertyValue::MakeCancelled());
  }
  KXU_CATCH_RETHROW("KxmOccInst::CancelProperty", kSrc)
}

bool KxmOccInst::IsCancelledProperty(const KxmPropertyKey& zKey) const {
  using namespace KxmOccInst_cpp;
  try {
    return st_IsCancelled(GetStoredProperty(GetMeaningCode(zKey)));
  }
  KXU_CATCH_RETHROW("KxmOccInst::IsCancelledProperty", kSrc)
}

void KxmOccInst::Prune() {
  using namespace KxmOccInst_cpp;
  try {
    const KxmSmartPtr<KxmOccurrence> pzParent = GetParentOccurrence();
    if (!pzParent.IsNull()) pzParent->Configure();
    DeleteElement();
  }
  KXU_CATCH_RETHROW("KxmOccInst::Prune", kSrc)
}

}  // namespace kfc

namespace KxmOccInst_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegisterOccInst(&kfc::KxmOccInst::StaticRuntimeClass);
}  // namespace KxmOccInst_cpp
