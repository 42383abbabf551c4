// The record every smart reference points at: the object, its reference word
// (steps of 2, bit 0 the lock bit) and, for objects with a persistent id, its UUID.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace kfc {

class KxmModelSession;
class KxmObject;

/// Made lazily by KxmObject::CreateObjectHeader at the first smart reference;
/// outlives its object, then belongs to the header manager. The short form has
/// no UUID; the long form (flags bit 0) carries one, nil when none was drawn.
///
/// The reference word is atomic (relaxed increments, acquire-release
/// decrements) so that objects may be referenced from worker threads; the
/// object is released by the decrement that starts from 2 or 3.
class KxmObjectHeader {
 public:
  static constexpr uint8_t kNoElementType = 255;
  static constexpr uint8_t kFlagLongForm = 0x01;
  static constexpr uint32_t kLockBit = 1;
  static constexpr uint32_t kReferenceStep = 2;
  static constexpr int kUuidSize = 16;

  KxmObjectHeader(const KxmObjectHeader&) = delete;
  KxmObjectHeader& operator=(const KxmObjectHeader&) = delete;

  uint8_t GetElementTypeCode() const { return m_nTypeCode; }
  /// The kernel keeps its own type code and id in the head of the header,
  /// which is laid out like a kernel record's head (KxmYrf2ElementHeadInfo).
  void SetElementTypeCode(uint8_t nTypeCode) { m_nTypeCode = nTypeCode; }
  int32_t GetElementId() const { return m_iElementId; }
  void SetElementId(int32_t iElementId) { m_iElementId = iElementId; }
  uint8_t GetFlags() const { return m_nFlags; }
  bool IsLongForm() const { return (m_nFlags & kFlagLongForm) != 0; }
  /// Null once the object has been deleted.
  KxmObject* GetObject() const { return m_pObject; }
  uint32_t GetReferenceWord() const { return m_nReferenceWord.load(std::memory_order_relaxed); }
  /// Number of references, the lock's included.
  uint32_t GetReferenceCount() const { return GetReferenceWord() >> 1; }
  bool IsLocked() const { return (GetReferenceWord() & kLockBit) != 0; }
  /// The 16 UUID bytes of the long form; null for the short form.
  const uint8_t* GetUuid() const;

  /// One more reference (a smart reference or one held by a relation).
  void AddReference();
  /// Drops a smart reference; the last one deletes the object through
  /// ReleaseObjectBySmartPtr.
  void ReleaseReferenceBySmartPtr();
  /// Drops a reference held by a relation; the last one deletes the object
  /// through ReleaseObject.
  void ReleaseReference();

  /// The element lock: takes one reference and sets the lock bit, in one step.
  /// False (nothing taken) when the bit was already set.
  bool Lock();
  /// Clears the lock bit and drops the lock's reference, which may delete the
  /// object. False (nothing dropped) when the bit was clear.
  bool Unlock();

  /// Deletes the object through KxmObject::DeleteThisBySmartPtr and hands the
  /// emptied header to the header manager. Nothing when the object is gone.
  static void ReleaseObjectBySmartPtr(KxmObjectHeader* pzHeader);
  /// The same through KxmObject::DeleteThis.
  static void ReleaseObject(KxmObjectHeader* pzHeader);

  /// Draws a new random UUID and adds it to the UUID map (the old entry stays).
  /// Null or short form: nothing.
  static void AssignNewUuid(KxmObjectHeader* pzHeader);
  /// Removes the header from the UUID map, draws a new UUID and adds it again.
  static void RenewUuid(KxmObjectHeader* pzHeader);
  /// Takes acUuid unless it is the current UUID; *pbDuplicated (cleared first,
  /// may be null) is set when the map had to give the header another UUID.
  static void SetUuid(KxmObjectHeader* pzHeader, const uint8_t* acUuid, bool* pbDuplicated);
  /// False for null, the short form and a nil UUID.
  static bool HasUuid(const KxmObjectHeader* pzHeader);
  /// The object whose header has this UUID, in pzSession (any session when
  /// null); *pbMultiple is set when several match.
  static KxmObject* FindObjectByUuid(KxmModelSession* pzSession, const uint8_t* acUuid, bool* pbMultiple);
  /// The same for a persist id in text form ("invalid uuid string" when malformed).
  static KxmObject* FindObjectByPersistId(KxmModelSession* pzSession, const std::string& strPersistId,
                                          bool* pbMultiple);

  /// Unregisters a UUID and frees the header (its consume block too). Null: nothing.
  static void Destroy(KxmObjectHeader* pzHeader);

  /// Draws a random version-4 UUID into a long header, leaving the UUID map
  /// alone (the header manager's duplicate resolution). Short form: nothing.
  static void DrawNewUuidForKfcInternalUse(KxmObjectHeader* pzHeader);

  /// Makes pObject, which has no header yet, the header's object in place of
  /// the one it held (an undo restoration re-creates objects under their old
  /// headers), and refreshes the type code. The reference word is kept.
  /// Throws "pzHeader != NULL", "pObject != NULL", "pObject->GetObjectHeader() == NULL".
  static void BindObjectForKfcInternalUse(KxmObjectHeader* pzHeader, KxmObject* pObject);

 protected:
  /// Binds a new header to pObject (see KxmObject::CreateObjectHeader).
  explicit KxmObjectHeader(KxmObject* pObject);
  ~KxmObjectHeader() = default;

 private:
  friend class KxmObject;

  // Header creation of KxmObject::CreateObjectHeader; null when no memory is had.
  static KxmObjectHeader* Create(KxmObject* pObject, bool bNoNewUuid);
  // Common tail of both releases: keeps the count up while the object goes.
  template <class DeleteFunc>
  static void ReleaseObjectWith(KxmObjectHeader* pzHeader, DeleteFunc deleteObject);
  // Decrement by nStep; true when it started from 2 or 3.
  bool DropReference(uint32_t nStep);

  uint8_t m_nTypeCode = kNoElementType;
  uint8_t m_nFlags = 0;
  uint8_t m_anReserved[2] = {0, 0};
  int32_t m_iElementId = 0;
  KxmObject* m_pObject;
  std::atomic<uint32_t> m_nReferenceWord{0};
};

}  // namespace kfc
