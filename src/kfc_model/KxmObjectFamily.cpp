// The object family: registered classes and their object plug-ins.
#include "kfc_model/KxmObjectFamily.h"

#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmGenericRUHList.h"
#include "kfc_model/KxmRuntimeClass.h"
#include "kfc_model/KxmSmartPtr.h"
#include "kfc_utility/KxuException.h"

namespace KxmObjectFamily_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmObjectFamily";
}  // namespace KxmObjectFamily_cpp

namespace kfc {

KxmObjectFamily::KxmObjectFamily() : m_pzPluginTable(std::make_unique<KxmObjectPluginTable>()) {}

KxmObjectFamily::~KxmObjectFamily() {
  // Lists of elements that outlive the family must not call back into it.
  for (KxmGenericRUHList* const pzList : m_setGenericRUHLists) pzList->ForgetObjectFamily();
  m_pzPluginTable.reset();
}

void KxmObjectFamily::RegisterGenericRUHList(KxmGenericRUHList* pzList) {
  const std::lock_guard<std::mutex> zLock(m_zGenericRUHListMutex);
  m_setGenericRUHLists.insert(pzList);
}

void KxmObjectFamily::UnregisterGenericRUHList(KxmGenericRUHList* pzList) {
  const std::lock_guard<std::mutex> zLock(m_zGenericRUHListMutex);
  m_setGenericRUHLists.erase(pzList);
}

void KxmObjectFamily::ReleaseGenericRelations() {
  using namespace KxmObjectFamily_cpp;
  // One list at a time, taken out before its relations go: deleting them can
  // delete other elements, whose lists then unregister themselves.
  for (;;) {
    KxmGenericRUHList* pzList = nullptr;
    {
      const std::lock_guard<std::mutex> zLock(m_zGenericRUHListMutex);
      if (m_setGenericRUHLists.empty()) return;
      pzList = *m_setGenericRUHLists.begin();
      m_setGenericRUHLists.erase(m_setGenericRUHLists.begin());
    }
    pzList->ForgetObjectFamily();
    KxmElement* const pzElement = pzList->GetOwnerElement();
    if (pzElement->GetObjectFamily() != this) continue;
    try {
      // The element may die with its last relation; its list must not go first.
      const KxmSmartPtr<KxmElement> pKeep(pzElement);
      pzList->RemoveAllRelation();
    }
    KXU_CATCH_LOG_FLUSH("KxmObjectFamily::ReleaseGenericRelations", kSrc, "unexpected exception")
  }
}

KxmRuntimeClass* KxmObjectFamily::GetRegisteredRuntimeClass(const KxmRuntimeClass* pzRuntimeClass) const {
  using namespace KxmObjectFamily_cpp;
  constexpr const char* kName = "KxmObjectFamily::GetRegisteredRuntimeClass";
  try {
    if (m_pzRuntimeClassTable.IsNull()) throw KxuRuntimeError("!m_pzRuntimeClassTable.IsNull()", kSrc, __LINE__);
    if (pzRuntimeClass == nullptr) return nullptr;
    return m_pzRuntimeClassTable->FindRuntimeClass(pzRuntimeClass->GetClassId());
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmObjectFamily::AddObjectPlugin(const KxmRuntimeClass* pzRuntimeClass, KxmObjectPlugin* pzPlugin) {
  using namespace KxmObjectFamily_cpp;
  constexpr const char* kName = "KxmObjectFamily::AddObjectPlugin";
  try {
    if (GetRegisteredRuntimeClass(pzRuntimeClass) == nullptr)
      throw KxuRuntimeError("GetRegisteredRuntimeClass(pzRuntimeClass) != NULL", kSrc, __LINE__);
    m_pzPluginTable->AddObjectPlugin(pzRuntimeClass, pzPlugin);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmObjectFamily::RemoveObjectPlugin(const KxmRuntimeClass* pzRuntimeClass) {
  using namespace KxmObjectFamily_cpp;
  constexpr const char* kName = "KxmObjectFamily::RemoveObjectPlugin";
  try {
    if (GetRegisteredRuntimeClass(pzRuntimeClass) == nullptr)
      throw KxuRuntimeError("GetRegisteredRuntimeClass(pzRuntimeClass) != NULL", kSrc, __LINE__);
    m_pzPluginTable->RemoveObjectPlugin(pzRuntimeClass);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

KxmObjectPlugin* KxmObjectFamily::GetObjectPlugin(const KxmRuntimeClass* pzRuntimeClass) const {
  return m_pzPluginTable->GetObjectPlugin(pzRuntimeClass);
}

KxmObjectPlugin* KxmObjectFamily::GetDefaultObjectPlugin() const { return m_pzPluginTable->GetDefaultObjectPlugin(); }

void KxmObjectFamily::SetDefaultObjectPlugin(KxmObjectPlugin* pzPlugin) {
  m_pzPluginTable->SetDefaultObjectPlugin(pzPlugin);
}

}  // namespace kfc
