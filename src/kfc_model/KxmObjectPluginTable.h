// The plug-ins of one object family, indexed by class id, with one default
// plug-in for every class that has none of its own.
#pragma once

#include <vector>

#include "kfc_model/KxmObjectPlugin.h"
#include "kfc_utility/KxuRefCountPtr.h"

namespace kfc {

class KxmRuntimeClass;

/// Holds one counted reference per filled slot and one for the default.
class KxmObjectPluginTable {
 public:
  KxmObjectPluginTable() = default;
  KxmObjectPluginTable(const KxmObjectPluginTable&) = delete;
  KxmObjectPluginTable& operator=(const KxmObjectPluginTable&) = delete;
  /// Releases the default plug-in, then every slot in slot order.
  virtual ~KxmObjectPluginTable();

  /// Stores the plug-in at the class id (growing the slots with nulls); the
  /// plug-in held there before is released. Throws "pzRuntimeClass != NULL".
  void AddObjectPlugin(const KxmRuntimeClass* pzRuntimeClass, KxmObjectPlugin* pzPlugin);
  /// The class's own plug-in, else the default. Throws "pzRuntimeClass != NULL",
  /// and "pzPlugin != NULL" when there is neither.
  KxmObjectPlugin* GetObjectPlugin(const KxmRuntimeClass* pzRuntimeClass) const;
  /// Empties the class's slot; a class beyond the slots is ignored.
  void RemoveObjectPlugin(const KxmRuntimeClass* pzRuntimeClass);

  KxmObjectPlugin* GetDefaultObjectPlugin() const { return m_pzDefaultPlugin.Get(); }
  /// Takes the new default before it releases the old one.
  void SetDefaultObjectPlugin(KxmObjectPlugin* pzPlugin) { m_pzDefaultPlugin.Reset(pzPlugin); }

 private:
  std::vector<KxuRefCountPtr<KxmObjectPlugin>> m_vecPlugins;
  KxuRefCountPtr<KxmObjectPlugin> m_pzDefaultPlugin;
};

}  // namespace kfc
