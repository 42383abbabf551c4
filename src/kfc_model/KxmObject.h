// The roots of every data-model class: runtime-class identity, the lazily made
// object header, change notification, self-deletion and the archive hooks.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kfc_model/KxmModelEvent.h"
#include "kfc_model/KxmObjectHeader.h"
#include "kfc_model/KxmRuntimeClass.h"
#include "kfc_utility/KxuRefCountPtr.h"

namespace kfc {

class KxmArchive;
class KxmModelSession;
class KxmObjectFamily;
class KxmObjectPlugin;
class KxmUndoEventDispatcher;

/// Gives runtime-class identity. Its own record has no factory and the
/// schema 0xFFFF (not serialisable).
class KxmObjectBase {
 public:
  KxmObjectBase() = default;
  KxmObjectBase(const KxmObjectBase&) = delete;
  KxmObjectBase& operator=(const KxmObjectBase&) = delete;

  static KxmRuntimeClass* StaticRuntimeClass();
  virtual KxmRuntimeClass* GetRuntimeClass() const;
  virtual uint32_t GetRuntimeClassId() const;
  virtual ~KxmObjectBase();

  /// True when the object's class is pzRuntimeClass or derives from it.
  bool IsKindOf(const KxmRuntimeClass* pzRuntimeClass) const;
};

/// Every model object. It is created by its family, gets its header at the first
/// smart reference (KxmSmartPtr) and deletes itself when the last reference goes
/// (DeleteThisBySmartPtr), or through DeleteThis or DeleteThisWithoutThrowEvent;
/// its destructor is not public.
class KxmObject : public KxmObjectBase {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  /// Data that a class carries over the replacement of an object in its header;
  /// the base class has none.
  class StoreData {
   public:
    virtual ~StoreData() = default;
  };

  KxmObject();

  // Hooks, in the order of the class's virtual table.

  /// Called by NotifyChanged before every change, also while the changed flag is set.
  virtual void OnPreModify();
  /// Sends model event 3.
  virtual void OnPreChange();
  /// Discards the undo and redo histories of the object's session.
  virtual void ClearUndoHistory();
  virtual void OnReserved1();
  /// Sends model event 1.
  virtual void OnPreDeleteThis();
  /// Sends model event 2.
  virtual void OnPreDeleteThisBySmartPtr();
  /// The last hook before the destructor in DeleteThis and DeleteThisBySmartPtr.
  virtual void OnFinalize();
  /// The hook of the silent deletion.
  virtual void OnFinalizeWithoutThrowEvent();
  virtual void SerializeContents(KxmArchive& ar);
  virtual void SerializeRelations(KxmArchive& ar);
  virtual void SerializeGenericRelations(KxmArchive& ar);
  virtual void SerializeSmartPtrs(KxmArchive& ar);
  virtual void SerializeContentsExtension(KxmArchive& ar);
  virtual void SerializeRelationsExtension(KxmArchive& ar);
  virtual void SerializeGenericRelationsExtension(KxmArchive& ar);
  virtual void SerializeSmartPtrsExtension(KxmArchive& ar);
  virtual void OnPostSerializeContents(KxmArchive& ar);
  virtual void OnPostSerializeAllRelations(KxmArchive& ar);
  virtual void OnPostSerialize(KxmArchive& ar);
  /// After the undo machinery restored the object: by memento type, event 3 to
  /// the memento listeners (may be null), model event 7 and OnPostSerialize.
  virtual void OnPostLoadMemento(int32_t iMementoType, KxmArchive& ar,
                                 KxmUndoEventDispatcher* pzMementoListeners);
  /// OnFinalizeWithoutThrowEvent, then model event 7.
  virtual void OnPreDeleteThisWithoutThrowEvent();
  /// True unless a class says otherwise.
  virtual bool IsDeletedObject() const;
  virtual int32_t GetReserved2() const;
  /// Called when a newly created object takes over an existing header.
  virtual void OnReplaceObjectInHeader(KxmObject* pPreviousObject);
  /// Null: nothing to carry over a replacement.
  virtual std::unique_ptr<StoreData> CreateStoredData();
  virtual void RestoreStoredData(StoreData* pzStoredData);
  /// The kernel element type code, 255 for none.
  virtual uint8_t GetElementTypeCode() const;
  /// While set, NotifyChanged sends no pre-change event.
  virtual void SetChangedFlag(bool bChanged);
  virtual bool IsPersistIdSupported() const;
  /// Whether a new header draws a UUID; the answer of IsPersistIdSupported.
  virtual bool IsObjectWithPersistId() const;
  virtual void StorePersistIdFromObjHeaderToProperty(bool bNewUuid);
  /// Runs once on a new object when it is complete: right after creation by
  /// runtime class, or after the archive reader has read its contents. Empty here.
  virtual void OnPostCreate();

  // Non-virtual operations.

  /// True when the class's schema is not 0xFFFF.
  bool IsSerializable() const;
  /// Announces a change: OnPreModify, then OnPreChange unless the changed flag is set.
  void NotifyChanged();
  /// Sends model event 7 (modified) for the object to its family's listeners.
  void NotifyModified();
  /// OnPreDeleteThis, OnFinalize, then the destructor.
  void DeleteThis();
  /// OnPreDeleteThisBySmartPtr, OnFinalize, then the destructor.
  void DeleteThisBySmartPtr();
  /// OnFinalizeWithoutThrowEvent, then the destructor; no model event.
  void DeleteThisWithoutThrowEvent();

  /// The family's plug-in for the object's class. Throws "pzObjectFamily != NULL"
  /// without a family and "pzPlugin != NULL" when the family has none.
  KxmObjectPlugin* GetObjectPlugin() const;
  /// The session of the object's family (a counted reference), null without one.
  KxuRefCountPtr<KxmModelSession> GetModelSession() const;
  KxmModelSession* GetModelSessionRaw() const;
  /// Hands the event to the listeners of the object's session; nothing without
  /// a family or session.
  void SendModelEvent(const KxmModelEvent& zEvent) const;

  KxmObjectFamily* GetObjectFamily() const { return m_pzObjectFamily; }
  /// Set once by the family that creates the object.
  void SetObjectFamily(KxmObjectFamily* pzObjectFamily) { m_pzObjectFamily = pzObjectFamily; }
  bool GetChangedFlag() const { return m_bChanged.load(std::memory_order_relaxed); }

  /// Null until the first smart reference.
  KxmObjectHeader* GetObjectHeader() const { return m_pzHeader.load(std::memory_order_acquire); }
  /// The object's header, made now when it has none (a long one with a new
  /// UUID for an object with a persistent id, unless bNoNewUuid). Null only
  /// when no memory is had. Safe to call from several threads at once.
  KxmObjectHeader* CreateObjectHeader(bool bNoNewUuid);

  /// The header while persistent ids are switched on, else null.
  static KxmObjectHeader* GetHeaderForPersistId(KxmObjectHeader* pzHeader);
  /// The persistent id as text; empty when ids are switched off or the class
  /// has none. An object without a header reads as the nil id.
  std::string GetPersistIdText() const;
  /// The 16 UUID bytes; empty under the same conditions.
  std::vector<uint8_t> GetPersistIdBinary() const;
  /// Takes 16 bytes as the persistent id (creating the header when needed) and
  /// stores it in the object's property. *pbDuplicated: the map gave another.
  void SetPersistIdBinary(const uint8_t* acUuid, bool* pbDuplicated);

 protected:
  ~KxmObject() override;

 private:
  friend class KxmObjectHeader;

  std::atomic<KxmObjectHeader*> m_pzHeader{nullptr};
  std::atomic<bool> m_bChanged{false};
  KxmObjectFamily* m_pzObjectFamily = nullptr;
};

}  // namespace kfc
