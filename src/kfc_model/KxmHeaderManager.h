// The one registry of object headers: the UUID map that finds an object by its
// persistent id, and the headers that outlive their objects for the undo machinery.
#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

class KxmModelSession;
class KxmObject;
class KxmObjectHeader;

/// One process-wide instance (GetInstance). Every operation takes the manager's
/// lock: headers are made and released from worker threads too.
///
/// Entries of one UUID keep their order of arrival. An entry's session is the
/// session of its header's object; entries whose header has no object any more
/// are passed over by every query.
class KxmHeaderManager {
 public:
  /// Entry states of the UUID map.
  enum EntryState : uint8_t {
    /// The header of a live object with this UUID.
    kLive = 0,
    /// The header of an unloaded component representation that holds an
    /// element with this UUID.
    kUnloaded = 1,
    /// A live entry whose representation was unloaded: kept, ignored by queries.
    kRetired = 2,
  };

  /// What the manager asks of a model session. The session layer installs the
  /// answers (SetSessionQueries); a null function answers as a new session does:
  /// duplicates not allowed, no representation loading, no callbacks.
  struct SessionQueries {
    /// Whether duplicated UUIDs are tolerated for now (resolved later).
    bool (*pfnAllowsDuplicatedUuid)(KxmModelSession* pzSession) = nullptr;
    /// The object header of the component representation being loaded, or null.
    KxmObjectHeader* (*pfnGetLoadingCompRepHeader)(KxmModelSession* pzSession) = nullptr;
    /// The session's duplicated-UUID callback with its user data: (object, old
    /// persistent-id text, new persistent-id text).
    void (*pfnOnDuplicatedUuid)(KxmModelSession* pzSession, KxmObject* pObject, const std::string& strOldId,
                                const std::string& strNewId) = nullptr;
    /// The session's duplicated-persistent-id callback, likewise.
    void (*pfnOnDuplicatedPersistId)(KxmModelSession* pzSession, KxmObject* pObject, const std::string& strOldId,
                                     const std::string& strNewId) = nullptr;
  };

  KxmHeaderManager() = default;
  KxmHeaderManager(const KxmHeaderManager&) = delete;
  KxmHeaderManager& operator=(const KxmHeaderManager&) = delete;
  /// Frees the deferred headers.
  virtual ~KxmHeaderManager();

  static KxmHeaderManager& GetInstance();

  void SetSessionQueries(const SessionQueries& zQueries);
  /// A copy of the installed answers, so that a caller that replaces them can put them back.
  SessionQueries GetSessionQueries() const;

  /// Registers the header under its UUID. An unloaded entry of the
  /// representation the header's session is loading is taken over. A live or
  /// unloaded entry of the same session makes the header a duplicate: unless the
  /// session allows duplicates, the header gets a fresh UUID (registered instead)
  /// and *pbDuplicated (cleared first, may be null) is set; the session's
  /// duplicated-UUID callback hears of it either way. Throws "pzHeader != NULL"
  /// and "pzAddElem != NULL" for a header without object.
  void AddToUuidMap(KxmObjectHeader* pzHeader, bool* pbDuplicated);
  /// Removes the first entry of the header's UUID that is this header and not
  /// unloaded, if any. Throws "pzHeader != NULL".
  void RemoveFromUuidMap(KxmObjectHeader* pzHeader);
  /// The header of the first live entry of the UUID whose object belongs to
  /// pzSession (any session when null); null when none. *pbMultiple (may be
  /// null) is cleared when the UUID has entries and set when a second one
  /// matches. Throws "acUuid != NULL".
  KxmObjectHeader* FindFromUuidMap(KxmModelSession* pzSession, const uint8_t* acUuid, bool* pbMultiple);
  /// Per UUID with two or more live entries of the session (any when null), the
  /// headers in map order.
  std::vector<std::vector<KxmObjectHeader*>> CollectWithDuplicatedUuid(KxmModelSession* pzSession);
  /// Keeps the first object of each duplicated group and gives the others fresh
  /// UUIDs (stored into their persistent-id property), telling the session's
  /// duplicated-persistent-id callback. Throws "pzModelSession != NULL".
  void AvoidDuplicatedPersistId(KxmModelSession* pzModelSession);
  /// Removes every entry whose object belongs to the session. Throws
  /// "pzModelSession != NULL".
  void RemoveFromUuidMapInModelToBeDestroyed(KxmModelSession* pzModelSession);
  /// Removes the first unloaded entry of the UUID that holds the
  /// representation's header. Throws "acUuid != NULL", "pzUnloadedCompRep != NULL".
  void RemoveFromUuidMapInUnloadedCompRep(const uint8_t* acUuid, KxmObject* pzUnloadedCompRep);
  /// Retires the header's live entry and adds an unloaded entry for the
  /// representation under the same UUID. Throws "pzHeader != NULL",
  /// "pzUnloadedCompRep != NULL".
  void SwitchUuidMapStateToUnloaded(KxmObjectHeader* pzHeader, KxmObject* pzUnloadedCompRep);

  /// A pinned header survives the deletion of its object until its last pin goes.
  void PinHeader(KxmObjectHeader* pzHeader);
  /// Removes one pin; true when that disposed of the header (freed, or deferred
  /// while freeing is deferred): no pin left and no object.
  bool UnpinHeader(KxmObjectHeader* pzHeader);
  void SetDeferFreeing(bool bDefer);
  /// The hand-off of a header whose object was deleted: kept while pinned, else
  /// deferred while freeing is deferred, else freed at once.
  void OnReleaseHeader(KxmObjectHeader* pzHeader);
  /// Frees every deferred header, in the order they came, and empties the list.
  void ReleaseDeferredHeaders();

  // For inspection.
  uint64_t GetUuidEntryCount() const;
  uint64_t GetDeferredHeaderCount() const;
  /// The state of the header's entry under acUuid; false when it has none.
  bool GetEntryState(const uint8_t* acUuid, const KxmObjectHeader* pzHeader, EntryState* peState) const;

 private:
  using Uuid = std::array<uint8_t, 16>;
  struct UuidHash {
    // UUIDs are random: the first eight bytes, little-endian, are hash enough.
    std::size_t operator()(const Uuid& zUuid) const;
  };
  struct Entry {
    KxmObjectHeader* m_pzHeader;
    EntryState m_eState;
  };

  // Entries of one UUID keep their order of arrival.
  using UuidMap = std::unordered_map<Uuid, std::vector<Entry>, UuidHash>;

  static Uuid KeyOf(const uint8_t* acUuid);
  void AddLocked(KxmObjectHeader* pzHeader, bool* pbDuplicated);
  void RemoveEntryLocked(const Uuid& zKey, KxmObjectHeader* pzHeader, bool bUnloaded);
  bool AllowsDuplicatedUuid(KxmModelSession* pzSession) const;
  KxmObjectHeader* GetLoadingCompRepHeader(KxmModelSession* pzSession) const;
  void Dispose(KxmObjectHeader* pzHeader);

  // Recursive: freeing a header from inside the manager unregisters its UUID,
  // and the session's callbacks may ask the manager again.
  mutable std::recursive_mutex m_zMutex;
  SessionQueries m_zSessionQueries;
  std::multiset<KxmObjectHeader*> m_setPinnedHeaders;
  bool m_bDeferFreeing = false;
  std::vector<KxmObjectHeader*> m_vecDeferredHeaders;
  UuidMap m_zUuidMap{8};
};

/// The headers of the session's objects that share a UUID, group by group.
std::vector<std::vector<KxmObjectHeader*>> KfxCollectHeadersWithDuplicatedUuid(KxmModelSession* pzSession);
/// The same groups as objects, in the same order.
std::vector<std::vector<KxmSmartPtr<KxmObject>>> KfxCollectObjectsWithDuplicatedUuid(KxmModelSession* pzSession);

}  // namespace kfc
