// The object family of a model session: which runtime classes exist in the
// session and which object plug-in handles the objects of each class.
#pragma once

#include <memory>
#include <mutex>
#include <set>

#include "kfc_model/KxmObjectPluginTable.h"
#include "kfc_model/KxmRuntimeClassTable.h"
#include "kfc_utility/KxuRefCountPtr.h"

namespace kfc {

class KxmGenericRUHList;
class KxmModelSession;
class KxmObjectPlugin;
class KxmRuntimeClass;

/// Owned by its session, which sets the class table, its own address and the
/// default plug-in. Not locked: one thread at a time uses a session.
class KxmObjectFamily {
 public:
  KxmObjectFamily();
  KxmObjectFamily(const KxmObjectFamily&) = delete;
  KxmObjectFamily& operator=(const KxmObjectFamily&) = delete;
  /// Deletes the plug-in table, then releases the class table.
  virtual ~KxmObjectFamily();

  /// The family's entry for the class, null for a null or unregistered class.
  /// Throws "!m_pzRuntimeClassTable.IsNull()" without a class table.
  KxmRuntimeClass* GetRegisteredRuntimeClass(const KxmRuntimeClass* pzRuntimeClass) const;
  /// Only registered classes take plug-ins: throws
  /// "GetRegisteredRuntimeClass(pzRuntimeClass) != NULL" for any other.
  void AddObjectPlugin(const KxmRuntimeClass* pzRuntimeClass, KxmObjectPlugin* pzPlugin);
  void RemoveObjectPlugin(const KxmRuntimeClass* pzRuntimeClass);
  KxmObjectPlugin* GetObjectPlugin(const KxmRuntimeClass* pzRuntimeClass) const;
  KxmObjectPlugin* GetDefaultObjectPlugin() const;
  void SetDefaultObjectPlugin(KxmObjectPlugin* pzPlugin);

  const KxuRefCountPtr<KxmRuntimeClassTable>& GetRuntimeClassTable() const { return m_pzRuntimeClassTable; }
  void SetRuntimeClassTable(const KxuRefCountPtr<KxmRuntimeClassTable>& pzTable) {
    m_pzRuntimeClassTable = pzTable;
  }
  /// Not counted: the session owns the family.
  KxmModelSession* GetModelSession() const { return m_pzModelSession; }
  void SetModelSession(KxmModelSession* pzModelSession) { m_pzModelSession = pzModelSession; }

  /// The generic relation lists that hold relations of the family's elements
  /// (KxmGenericRUHList registers and unregisters itself). Locked: parallel
  /// loops may link elements of one session.
  void RegisterGenericRUHList(KxmGenericRUHList* pzList);
  void UnregisterGenericRUHList(KxmGenericRUHList* pzList);
  /// Deletes every generic relation of the registered lists whose element is
  /// still of this family. Hold flags can close a cycle of elements that keep
  /// each other alive; the session calls this after releasing its model so
  /// that no such element outlives it. Failures are reported, not thrown.
  void ReleaseGenericRelations();

 private:
  KxuRefCountPtr<KxmRuntimeClassTable> m_pzRuntimeClassTable;
  std::unique_ptr<KxmObjectPluginTable> m_pzPluginTable;
  KxmModelSession* m_pzModelSession = nullptr;
  std::mutex m_zGenericRUHListMutex;
  std::set<KxmGenericRUHList*> m_setGenericRUHLists;
};

}  // namespace kfc
