// Alien selections: binding to an outside object, the manager link, cloning,
// transformation, deletion and the archive form.
#include "kfc_model/KxmAlienSelection.h"

#include "kfc_model/KxmAlienSelectable.h"
#include "kfc_model/KxmAlienSelectionManager.h"
#include "kfc_model/KxmArchive.h"
#include "kfc_utility/KxuException.h"

namespace KxmAlienSelection_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmAlienSelection";
}  // namespace KxmAlienSelection_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmAlienSelection, KxmElement, &KfxNewObjectOfClass<KxmAlienSelection>)

KxmAlienSelection::KxmAlienSelection() : m_strKey("", KxuString::GetDefaultEncoding()) {}

KxmAlienSelection::~KxmAlienSelection() {
  using namespace KxmAlienSelection_cpp;
  try {
    Unbind();
  }
  KXU_CATCH_LOG_FLUSH("KxmAlienSelection::~KxmAlienSelection", kSrc, "unexpected exception")
}

void KxmAlienSelection::Bind(KxmAlienSelectable* pzSelectable) {
  using namespace KxmAlienSelection_cpp;
  try {
    if (pzSelectable == nullptr) throw KxuRuntimeError("pzSelectable != NULL", kSrc, __LINE__);
    if (pzSelectable == m_pzSelectable) return;
    if (pzSelectable->m_pzSelection != nullptr)
      throw KxuRuntimeError("pzSelectable->m_pzSelection == NULL", kSrc, __LINE__);
    Unbind();
    m_pzSelectable = pzSelectable;
    pzSelectable->m_pzSelection = this;
    KxuString strKey(pzSelectable->GetAlienKey(), KxuString::GetDefaultEncoding());
    NotifyChanged();
    m_strKey = std::move(strKey);
  }
  KXU_CATCH_RETHROW("KxmAlienSelection::Bind", kSrc)
}

void KxmAlienSelection::Unbind() {
  using namespace KxmAlienSelection_cpp;
  try {
    if (m_pzSelectable == nullptr) return;
    KxmAlienSelectable* const pzFormer = m_pzSelectable;
    // Both links go before the selectable hears of it, so a failing or
    // re-entrant notification finds the two apart.
    pzFormer->m_pzSelection = nullptr;
    m_pzSelectable = nullptr;
    pzFormer->OnUnbind(this);
  }
  KXU_CATCH_RETHROW("KxmAlienSelection::Unbind", kSrc)
}

void KxmAlienSelection::SetManager(SelectionListRUH* pzRUH) {
  using namespace KxmAlienSelection_cpp;
  try {
    if (pzRUH == nullptr) throw KxuRuntimeError("pzRUH != NULL", kSrc, __LINE__);
    pzRUH->Add(&m_zManagerRUH);
  }
  KXU_CATCH_RETHROW("KxmAlienSelection::SetManager", kSrc)
}

KxmSmartPtr<KxmAlienSelectionManager> KxmAlienSelection::GetManager() const {
  using namespace KxmAlienSelection_cpp;
  try {
    KxmSmartPtr<KxmAlienSelectionManager> pzManager;
    m_zManagerRUH.GetPairElement(pzManager);
    return pzManager;
  }
  KXU_CATCH_RETHROW("KxmAlienSelection::GetManager", kSrc)
}

KxmSmartPtr<KxmAlienSelection> KxmAlienSelection::CreateCloneInto(
    const KxmSmartPtr<KxmAlienSelectionManager>& pzNewManager) const {
  using namespace KxmAlienSelection_cpp;
  try {
    if (pzNewManager.IsNull()) throw KxuRuntimeError("!pzNewManager.IsNull()", kSrc, __LINE__);
    const KxmSmartPtr<KxmAlienSelection> pzClone = pzNewManager->CreateAlienSelection(nullptr);
    pzClone->NotifyChanged();
    pzClone->m_strKey = m_strKey;
    if (m_pzSelectable != nullptr) m_pzSelectable->OnCreateClone(pzClone);
    return pzClone;
  }
  KXU_CATCH_RETHROW("KxmAlienSelection::CreateCloneInto", kSrc)
}

void KxmAlienSelection::Transform(double dZeroTol, const double adTransform[16]) {
  using namespace KxmAlienSelection_cpp;
  try {
    TransformProperties(dZeroTol, adTransform);
    OnPostTransformProperties(dZeroTol, adTransform);
    if (m_pzSelectable != nullptr) m_pzSelectable->OnTransform(dZeroTol, adTransform);
  }
  // Error logs have always named this step after the clone operation.
  KXU_CATCH_RETHROW("KxmAlienSelection::CreateCloneInto", kSrc)
}

KxmSmartPtr<KxmElementOwnerScope> KxmAlienSelection::GetElementOwnerScope() const {
  using namespace KxmAlienSelection_cpp;
  try {
    const KxmSmartPtr<KxmAlienSelectionManager> pzManager = GetManager();
    if (pzManager.IsNull()) return nullptr;
    return pzManager->GetElementOwnerScope();
  }
  KXU_CATCH_RETHROW("KxmAlienSelection::GetElementOwnerScope", kSrc)
}

void KxmAlienSelection::OnDeleteElement() {
  using namespace KxmAlienSelection_cpp;
  try {
    // Leaving the manager drops the list's reference, which may be the last.
    const KxmSmartPtr<KxmAlienSelection> pzKeep(this);
    Unbind();
    m_zManagerRUH.Detach(false);
    KxmElement::OnDeleteElement();
  }
  KXU_CATCH_RETHROW("KxmAlienSelection::OnDeleteElement", kSrc)
}

void KxmAlienSelection::SerializeContents(KxmArchive& ar) {
  using namespace KxmAlienSelection_cpp;
  try {
    if (m_pzSelectable != nullptr) m_pzSelectable->OnSerialize(ar);
    KxmElement::SerializeContents(ar);
    if (ar.IsStoring())
      ar << m_strKey;
    else
      ar >> m_strKey;
  }
  KXU_CATCH_RETHROW("KxmAlienSelection::SerializeContents", kSrc)
}

void KxmAlienSelection::SerializeRelations(KxmArchive& ar) {
  using namespace KxmAlienSelection_cpp;
  try {
    KxmElement::SerializeRelations(ar);
    m_zManagerRUH.DelaySerialize(ar);
  }
  KXU_CATCH_RETHROW("KxmAlienSelection::SerializeRelations", kSrc)
}

}  // namespace kfc

namespace KxmAlienSelection_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegisterAlienSelection(&kfc::KxmAlienSelection::StaticRuntimeClass);
}  // namespace KxmAlienSelection_cpp
