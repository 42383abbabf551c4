// An owning holder of one geometry-core record (a NURBS curve or surface) inside
// a data-model element; the two holders differ only in their record type.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>

#include "kfc_model/KxmArchive.h"
#include "kfc_utility/KxuException.h"

namespace kfc {

class KxmElement;

/// Traits give: Record, Ptr (owning pointer with the core's free), Copy (the
/// core's copy function, 0 on success), Write / Read (archive form of the
/// record), kSrc and the report names.
template <class Traits>
class KxmRecordValue {
 public:
  using Record = typename Traits::Record;

  KxmRecordValue() = default;
  /// A deep copy of the other holder's record.
  KxmRecordValue(const KxmRecordValue& other) { *this = other; }
  ~KxmRecordValue() = default;

  /// Attaches a copy made by the other holder; nothing for self-assignment.
  KxmRecordValue& operator=(const KxmRecordValue& other);
  /// Attaches a copy of pzRecord; nothing when it is the record held.
  KxmRecordValue& operator=(const Record* pzRecord);

  /// Takes ownership of pzRecord (null empties the holder); nothing when it is
  /// the record held. When the old record cannot be freed, the new one is freed
  /// instead and the holder keeps the old.
  void Attach(Record* pzRecord);
  /// Gives the record up: the holder becomes empty; the record's owner is
  /// cleared and it is marked dirty. Null when empty.
  Record* Detach();
  /// A new deep copy owned by the caller; null when empty. Throws the copy
  /// function's name when it fails.
  Record* MakeCopy() const;

  /// Set the held record's owner and dirty flag (the tracker's notified byte);
  /// nothing when the holder is empty.
  void SetOwner(KxmElement* pzOwner);
  void SetDirty(bool bDirty);

  const Record* Get() const { return m_pRecord.get(); }
  Record* Get() { return m_pRecord.get(); }
  bool IsEmpty() const { return m_pRecord == nullptr; }

  /// Byte 1 and the record in the core's serial form, or byte 0 when empty.
  /// Loading: 1 attaches the record read; any other byte leaves the holder as it is.
  void Serialize(KxmArchive& ar);

 private:
  typename Traits::Ptr m_pRecord;
};

// ---------------------------------------------------------------------------

template <class Traits>
KxmRecordValue<Traits>& KxmRecordValue<Traits>::operator=(const KxmRecordValue& other) {
  try {
    if (this == &other) return *this;
    Attach(other.MakeCopy());
    return *this;
  }
  KXU_CATCH_RETHROW(Traits::kAssignName, Traits::kSrc)
}

template <class Traits>
KxmRecordValue<Traits>& KxmRecordValue<Traits>::operator=(const Record* pzRecord) {
  try {
    if (pzRecord == m_pRecord.get()) return *this;
    typename Traits::Ptr pCopy;
    if (pzRecord != nullptr) {
      Record* pRaw = nullptr;
      const int iStatus = Traits::Copy(pzRecord, &pRaw);
      pCopy.reset(pRaw);  // a partly built copy is freed with it
      if (iStatus != 0) throw KxuRuntimeError(Traits::kCopyName, Traits::kSrc, __LINE__);
    }
    Attach(pCopy.release());
    return *this;
  }
  KXU_CATCH_RETHROW(Traits::kAssignName, Traits::kSrc)
}

template <class Traits>
void KxmRecordValue<Traits>::Attach(Record* pzRecord) {
  try {
    if (pzRecord == m_pRecord.get()) return;
    typename Traits::Ptr pNew(pzRecord);
    Record* pOld = m_pRecord.get();
    if (pOld != nullptr) {
      if (Traits::Free(&pOld) != 0) throw KxuRuntimeError(Traits::kFreeName, Traits::kSrc, __LINE__);
      (void)m_pRecord.release();
    }
    m_pRecord = std::move(pNew);
  }
  KXU_CATCH_RETHROW(Traits::kAttachName, Traits::kSrc)
}

template <class Traits>
typename Traits::Record* KxmRecordValue<Traits>::Detach() {
  try {
    Record* const pRecord = m_pRecord.release();
    if (pRecord != nullptr) {
      Traits::SetOwner(pRecord, nullptr);
      Traits::SetReported(pRecord, true);
    }
    return pRecord;
  }
  KXU_CATCH_RETHROW(Traits::kDetachName, Traits::kSrc)
}

template <class Traits>
typename Traits::Record* KxmRecordValue<Traits>::MakeCopy() const {
  try {
    if (m_pRecord == nullptr) return nullptr;
    Record* pRaw = nullptr;
    const int iStatus = Traits::Copy(m_pRecord.get(), &pRaw);
    typename Traits::Ptr pCopy(pRaw);
    if (iStatus != 0) throw KxuRuntimeError(Traits::kCopyName, Traits::kSrc, __LINE__);
    return pCopy.release();
  }
  KXU_CATCH_RETHROW(Traits::kMakeCopyName, Traits::kSrc)
}

template <class Traits>
void KxmRecordValue<Traits>::SetOwner(KxmElement* pzOwner) {
  try {
    if (m_pRecord != nullptr) Traits::SetOwner(m_pRecord.get(), pzOwner);
  }
  KXU_CATCH_RETHROW(Traits::kSetOwnerName, Traits::kSrc)
}

template <class Traits>
void KxmRecordValue<Traits>::SetDirty(bool bDirty) {
  try {
    if (m_pRecord != nullptr) Traits::SetReported(m_pRecord.get(), bDirty);
  }
  KXU_CATCH_RETHROW(Traits::kSetDirtyName, Traits::kSrc)
}

template <class Traits>
void KxmRecordValue<Traits>::Serialize(KxmArchive& ar) {
  try {
    if (ar.IsStoring()) {
      ar.WriteByte(m_pRecord != nullptr ? 1 : 0);
      if (m_pRecord != nullptr) Traits::Write(ar, m_pRecord.get());
      return;
    }
    if (ar.ReadByte() != 1) return;
    Attach(Traits::Read(ar).release());
  }
  KXU_CATCH_RETHROW(Traits::kSerializeName, Traits::kSrc)
}

}  // namespace kfc
