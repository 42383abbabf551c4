// The alien-selection manager: creating selections, and the manager's clone,
// deletion, transformation and relations.
#include "kfc_model/KxmAlienSelectionManager.h"

#include <vector>

#include "kfc_model/KxmElementMap.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_utility/KxuException.h"

namespace KxmAlienSelectionManager_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmAlienSelectionManager";

// The selections as counted pointers, so that a step that changes the list
// does not disturb the walk.
std::vector<kfc::KxmSmartPtr<kfc::KxmAlienSelection>> st_Snapshot(
    kfc::KxmAlienSelectionManager::SelectionRUH& zList) {
  std::vector<kfc::KxmSmartPtr<kfc::KxmAlienSelection>> vecSelections;
  vecSelections.reserve(static_cast<std::size_t>(zList.GetSize()));
  for (auto it = zList.Begin(); !(it == zList.End()); ++it) vecSelections.push_back(it.GetCurrent());
  return vecSelections;
}
}  // namespace KxmAlienSelectionManager_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmAlienSelectionManager, KxmExtraElement,
                                &KfxNewObjectOfClass<KxmAlienSelectionManager>)

KxmAlienSelectionManager::KxmAlienSelectionManager() = default;

KxmAlienSelectionManager::~KxmAlienSelectionManager() = default;

KxmSmartPtr<KxmAlienSelection> KxmAlienSelectionManager::CreateAlienSelection(KxmAlienSelectable* pzSelectable) {
  using namespace KxmAlienSelectionManager_cpp;
  try {
    const KxmSmartPtr<KxmAlienSelection> pzSelection = KfxCreateObject<KxmAlienSelection>(GetObjectFamily());
    pzSelection->SetManager(&m_zSelectionRUH);
    if (pzSelectable != nullptr) pzSelection->Bind(pzSelectable);
    return pzSelection;
  }
  KXU_CATCH_RETHROW("KxmAlienSelectionManager::CreateAlienSelection", kSrc)
}

KxmSmartPtr<KxmExtraElement> KxmAlienSelectionManager::OnCreateCloneInto(KxmObjectFamily* pzFamily,
                                                                         KxmElementMap* pzCloneMap) {
  using namespace KxmAlienSelectionManager_cpp;
  try {
    const KxmSmartPtr<KxmAlienSelectionManager> pzNewManager = KfxCreateObject<KxmAlienSelectionManager>(pzFamily);
    if (pzCloneMap != nullptr) pzCloneMap->InsertElement(KxmSmartPtr<KxmElement>(this), pzNewManager);
    for (const KxmSmartPtr<KxmAlienSelection>& pzSelection : st_Snapshot(m_zSelectionRUH)) {
      const KxmSmartPtr<KxmAlienSelection> pzClone = pzSelection->CreateCloneInto(pzNewManager);
      if (pzCloneMap != nullptr) pzCloneMap->InsertElement(pzSelection, pzClone);
    }
    return pzNewManager;
  }
  KXU_CATCH_RETHROW("KxmAlienSelectionManager::OnCreateCloneInto", kSrc)
}

void KxmAlienSelectionManager::OnDeleteElement() {
  using namespace KxmAlienSelectionManager_cpp;
  try {
    const KxmSmartPtr<KxmAlienSelectionManager> pzKeep(this);
    m_zSelectionRUH.DeleteAllChildren();
    KxmExtraElement::OnDeleteElement();
  }
  KXU_CATCH_RETHROW("KxmAlienSelectionManager::OnDeleteElement", kSrc)
}

void KxmAlienSelectionManager::OnTransform(double dZeroTol, const double adTransform[16]) {
  using namespace KxmAlienSelectionManager_cpp;
  try {
    KxmExtraElement::OnTransform(dZeroTol, adTransform);
    for (const KxmSmartPtr<KxmAlienSelection>& pzSelection : st_Snapshot(m_zSelectionRUH))
      pzSelection->Transform(dZeroTol, adTransform);
  }
  KXU_CATCH_RETHROW("KxmAlienSelectionManager::OnTransform", kSrc)
}

void KxmAlienSelectionManager::SerializeRelations(KxmArchive& ar) {
  using namespace KxmAlienSelectionManager_cpp;
  try {
    KxmExtraElement::SerializeRelations(ar);
    m_zSelectionRUH.DelaySerialize(ar);
  }
  KXU_CATCH_RETHROW("KxmAlienSelectionManager::SerializeRelations", kSrc)
}

}  // namespace kfc

namespace KxmAlienSelectionManager_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegisterAlienSelectionManager(
    &kfc::KxmAlienSelectionManager::StaticRuntimeClass);
}  // namespace KxmAlienSelectionManager_cpp
