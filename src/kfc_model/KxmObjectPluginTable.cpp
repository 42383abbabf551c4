// The object-plug-in table of a family: adding, finding and removing plug-ins.
#include "kfc_model/KxmObjectPluginTable.h"

#include "kfc_model/KxmRuntimeClass.h"
#include "kfc_utility/KxuException.h"

namespace KxmObjectPluginTable_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmObjectPluginTable";
}  // namespace KxmObjectPluginTable_cpp

namespace kfc {

KxmObjectPluginTable::~KxmObjectPluginTable() {
  m_pzDefaultPlugin.Reset();
  for (KxuRefCountPtr<KxmObjectPlugin>& pzPlugin : m_vecPlugins) pzPlugin.Reset();
}

void KxmObjectPluginTable::AddObjectPlugin(const KxmRuntimeClass* pzRuntimeClass, KxmObjectPlugin* pzPlugin) {
  using namespace KxmObjectPluginTable_cpp;
  constexpr const char* kName = "KxmObjectPluginTable::AddObjectPlugin";
  try {
    if (pzRuntimeClass == nullptr) throw KxuRuntimeError("pzRuntimeClass != NULL", kSrc, __LINE__);
    const std::size_t nClassID = pzRuntimeClass->GetClassId();
    if (nClassID >= m_vecPlugins.size()) m_vecPlugins.resize(nClassID + 1);
    m_vecPlugins[nClassID].Reset(pzPlugin);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

KxmObjectPlugin* KxmObjectPluginTable::GetObjectPlugin(const KxmRuntimeClass* pzRuntimeClass) const {
  using namespace KxmObjectPluginTable_cpp;
  constexpr const char* kName = "KxmObjectPluginTable::GetObjectPlugin";
  try {
    if (pzRuntimeClass == nullptr) throw KxuRuntimeError("pzRuntimeClass != NULL", kSrc, __LINE__);
    const std::size_t nClassID = pzRuntimeClass->GetClassId();
    KxmObjectPlugin* pzPlugin = nClassID < m_vecPlugins.size() ? m_vecPlugins[nClassID].Get() : nullptr;
    if (pzPlugin == nullptr) pzPlugin = m_pzDefaultPlugin.Get();
    if (pzPlugin == nullptr) throw KxuRuntimeError("pzPlugin != NULL", kSrc, __LINE__);
    return pzPlugin;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmObjectPluginTable::RemoveObjectPlugin(const KxmRuntimeClass* pzRuntimeClass) {
  using namespace KxmObjectPluginTable_cpp;
  constexpr const char* kName = "KxmObjectPluginTable::RemoveObjectPlugin";
  try {
    if (pzRuntimeClass == nullptr) throw KxuRuntimeError("pzRuntimeClass != NULL", kSrc, __LINE__);
    const std::size_t nClassID = pzRuntimeClass->GetClassId();
    if (nClassID < m_vecPlugins.size()) m_vecPlugins[nClassID].Reset();
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

}  // namespace kfc
