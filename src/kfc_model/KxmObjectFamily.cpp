// The object family: registered classes and their object plug-ins.
#include "kfc_model/KxmObjectFamily.h"

#include "kfc_model/KxmRuntimeClass.h"
#include "kfc_utility/KxuException.h"

namespace KxmObjectFamily_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmObjectFamily";
}  // namespace KxmObjectFamily_cpp

namespace kfc {

KxmObjectFamily::KxmObjectFamily() : m_pzPluginTable(std::make_unique<KxmObjectPluginTable>()) {}

KxmObjectFamily::~KxmObjectFamily() { m_pzPluginTable.reset(); }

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
