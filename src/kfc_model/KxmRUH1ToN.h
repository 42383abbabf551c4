// The owner's end of a one-to-many relation: the ordered ring of its members,
// closed by an end node, with the member count.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmArchiveException.h"
#include "kfc_model/KxmArchiveOutputRedirect.h"
#include "kfc_model/KxmRUHNTo1.h"
#include "kfc_model/KxmRelationReference.h"
#include "kfc_model/KxmSmartPtr.h"
#include "kfc_utility/KxuException.h"

// Members are passed as their member handlers (KxmRUHNTo1); the owner classes
// wrap the operations in methods named after the member (AddShell, InsertShell,
// RemoveShell, ...). The ring order is the relation's order. Removing a single
// member is done on the member's side (KxmRUHNTo1::Detach).
//
// Walks stop at End(); advancing the end iterator gives the first member again.
// An iterator keeps the member it stands on alive, so a walk that detaches that
// member finds a cut link on the next step ("m_pCurrentRUH != NULL") rather
// than freed memory; walks that detach or delete members collect counted
// pointers to all of them first.

namespace KxmRUH1ToN_h {
constexpr const char* kSrc = "src/kfc_model/KxmRUH1ToN";
}  // namespace KxmRUH1ToN_h

namespace kfc {

template <class Relation>
class KxmRUH1ToN {
 public:
  using Owner = typename Relation::Owner;
  using Member = typename Relation::Member;
  using Observer = typename Relation::Observer;
  using MemberRUH = KxmRUHNTo1<Relation>;

  /// Forward iteration over the members; dereferencing gives a counted pointer
  /// to the member (null at the end node).
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = KxmSmartPtr<Member>;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = KxmSmartPtr<Member>;

    Iterator() = default;
    explicit Iterator(MemberRUH* pCurrentRUH) : m_pCurrentRUH(pCurrentRUH), m_zHold(HeldObject(pCurrentRUH)) {}

    /// Throws "m_pCurrentRUH != NULL".
    KxmSmartPtr<Member> GetCurrent() const;
    KxmSmartPtr<Member> operator*() const { return GetCurrent(); }
    /// Throws "m_pCurrentRUH != NULL".
    Iterator& operator++();
    Iterator operator++(int);
    bool operator==(const Iterator& other) const { return m_pCurrentRUH == other.m_pCurrentRUH; }
    MemberRUH* GetCurrentRUH() const { return m_pCurrentRUH; }

   private:
    static KxmObject* HeldObject(MemberRUH* pRUH) { return pRUH != nullptr ? pRUH->GetObject() : nullptr; }
    void MoveTo(MemberRUH* pRUH) {
      m_pCurrentRUH = pRUH;
      m_zHold = KxmRelationKeepAlive(HeldObject(pRUH));
    }

    MemberRUH* m_pCurrentRUH = nullptr;
    KxmRelationKeepAlive m_zHold;
  };

  /// pOwner: the element that embeds the handler.
  explicit KxmRUH1ToN(Owner* pOwner);
  KxmRUH1ToN(const KxmRUH1ToN&) = delete;
  KxmRUH1ToN& operator=(const KxmRUH1ToN&) = delete;
  /// Detaches every member without notifications (an owned member whose last
  /// reference this was is deleted); never throws.
  ~KxmRUH1ToN();

  Owner* GetOwner() const { return m_pOwner; }
  Iterator Begin() { return Iterator(m_zEndRUH.m_pzNextRUH); }
  Iterator End() { return Iterator(&m_zEndRUH); }
  uint64_t GetSize() const { return m_nCount; }
  bool IsEmpty() const { return m_nCount == 0; }
  /// The first (last) member's handler; null when empty.
  MemberRUH* GetFirstRUH() const { return m_nCount == 0 ? nullptr : m_zEndRUH.m_pzNextRUH; }
  MemberRUH* GetLastRUH() const { return m_nCount == 0 ? nullptr : m_zEndRUH.m_pzPrevRUH; }

  /// Attaches the member just before pzPos (null: at the end), taking it from
  /// its old owner if it has one; a member of this ring stays where it is.
  /// Throws "pzPairRUH != NULL" and "pzPos == NULL || pzPos->m_pzPairRUH == this"
  /// before any change.
  Iterator Insert(MemberRUH* pzPos, MemberRUH* pzPairRUH);
  Iterator Add(MemberRUH* pzPairRUH) { return Insert(nullptr, pzPairRUH); }
  /// Moves a member of this ring just before pzPos (null: to the end); count,
  /// references and observers untouched. Throws "pzPairRUH != NULL",
  /// "pzPairRUH->m_pzPairRUH == this" and "pzPos == NULL || pzPos->m_pzPairRUH == this".
  void MoveBefore(MemberRUH* pzPos, MemberRUH* pzPairRUH);
  /// Rotates the ring so that the member comes first; the cyclic order stays.
  /// Throws "pzPairRUH != NULL" and "pzPairRUH->m_pzPairRUH == this".
  void SetFirstAsRing(MemberRUH* pzPairRUH);
  /// Detaches every member, first to last (KxmRUHNTo1::Detach with bNotify).
  void RemoveAll(bool bNotify);
  /// Deletes every member (KxmElement::DeleteElement) in ring order. The
  /// members are collected first, so deletions that change this ring do not
  /// disturb the walk; a failing deletion leaves the earlier ones done.
  void DeleteAllChildren();
  /// The member is in this ring.
  bool IsSet(const MemberRUH* pzPairRUH) const { return pzPairRUH != nullptr && pzPairRUH->m_pzPairRUH == this; }

  /// The owner-side removal step of every detach: unlinks the member and lowers
  /// the count; under member holds owner, releases the owner (which may delete it).
  void RemoveRUH(MemberRUH* pRUH, bool bNotifyOwner, bool bNotifyObserver);

  /// Appends a member that is not in this ring without assertions, owner
  /// notification or observer (the member is told of the change, an old owner
  /// loses it quietly); the policy's references as for Insert. Rebuilds rings
  /// from archives.
  void QuietAppend(MemberRUH* pzPairRUH);

  /// Called from the owner's SerializeRelations: in the object pass, announces
  /// this handler, then queues Serialize.
  void DelaySerialize(KxmArchive& ar);
  /// The queued step. Object pass (file archives): an owner that holds its
  /// members writes each of them. File archives: the count of members that have
  /// a symbol in this archive, then their symbols, in ring order. Raw archives:
  /// the count, then per member the element and the locator of its handler.
  /// Reading appends every member read (QuietAppend); a symbol of a handler of
  /// another relation is the archive exception badClass, a damaged locator badIndex.
  void Serialize(KxmArchive& ar);
  static void OnDelaySerialize(void* pHandler, KxmArchive& ar) { static_cast<KxmRUH1ToN*>(pHandler)->Serialize(ar); }
  /// Identifies this relation's owner handlers among the void pointers of an archive.
  static const void* GetArchiveKind() {
    static char s_cKind = 0;
    return &s_cKind;
  }
  /// This handler is the live ring of pzOwner: checks a handler found by a locator.
  bool IsOwnRing(const Owner* pzOwner) const { return m_pOwner == pzOwner && m_zEndRUH.m_pzPairRUH == this; }

 private:
  void WriteMembers(KxmArchive& ar);
  void ReadMembers(KxmArchive& ar);

  friend MemberRUH;

  Owner* m_pOwner;
  MemberRUH m_zEndRUH{nullptr};
  uint64_t m_nCount = 0;
};

// ---------------------------------------------------------------------------

template <class Relation>
KxmSmartPtr<typename Relation::Member> KxmRUH1ToN<Relation>::Iterator::GetCurrent() const {
  using namespace KxmRUH1ToN_h;
  if (m_pCurrentRUH == nullptr) throw KxuRuntimeError("m_pCurrentRUH != NULL", kSrc, 80);
  return KxmSmartPtr<Member>(m_pCurrentRUH->GetObject());
}

template <class Relation>
typename KxmRUH1ToN<Relation>::Iterator& KxmRUH1ToN<Relation>::Iterator::operator++() {
  using namespace KxmRUH1ToN_h;
  if (m_pCurrentRUH == nullptr) throw KxuRuntimeError("m_pCurrentRUH != NULL", kSrc, 49);
  MoveTo(m_pCurrentRUH->m_pzNextRUH);
  return *this;
}

template <class Relation>
typename KxmRUH1ToN<Relation>::Iterator KxmRUH1ToN<Relation>::Iterator::operator++(int) {
  using namespace KxmRUH1ToN_h;
  if (m_pCurrentRUH == nullptr) throw KxuRuntimeError("m_pCurrentRUH != NULL", kSrc, 56);
  Iterator zOld(*this);
  MoveTo(m_pCurrentRUH->m_pzNextRUH);
  return zOld;
}

template <class Relation>
KxmRUH1ToN<Relation>::KxmRUH1ToN(Owner* pOwner) : m_pOwner(pOwner) {
  m_zEndRUH.m_pzPairRUH = this;
  m_zEndRUH.m_pzPrevRUH = &m_zEndRUH;
  m_zEndRUH.m_pzNextRUH = &m_zEndRUH;
}

template <class Relation>
KxmRUH1ToN<Relation>::~KxmRUH1ToN() {
  using namespace KxmRUH1ToN_h;
  try {
    while (m_nCount != 0) {
      MemberRUH* const pPairRUH = m_zEndRUH.m_pzNextRUH;
      if (pPairRUH == nullptr || pPairRUH == &m_zEndRUH) throw KxuRuntimeError("pPairRUH != NULL", kSrc, 258);
      pPairRUH->DetachImpl(false, MemberRUH::Dying::kOwner);
    }
  }
  KXU_CATCH_LOG_FLUSH("KxmRUH1ToN::~KxmRUH1ToN", kSrc, "unexpected exception")
  // Members that could not be detached normally still must not point here.
  MemberRUH* pRUH = m_zEndRUH.m_pzNextRUH;
  while (pRUH != nullptr && pRUH != &m_zEndRUH) {
    MemberRUH* const pNext = pRUH->m_pzNextRUH;
    pRUH->m_pzPairRUH = nullptr;
    pRUH->m_pzPrevRUH = nullptr;
    pRUH->m_pzNextRUH = nullptr;
    pRUH = pNext;
  }
  m_zEndRUH.m_pzPairRUH = nullptr;
  m_zEndRUH.m_pzPrevRUH = nullptr;
  m_zEndRUH.m_pzNextRUH = nullptr;
}

template <class Relation>
typename KxmRUH1ToN<Relation>::Iterator KxmRUH1ToN<Relation>::Insert(MemberRUH* pzPos, MemberRUH* pzPairRUH) {
  using namespace KxmRUH1ToN_h;
  if (pzPairRUH == nullptr) throw KxuRuntimeError("pzPairRUH != NULL", kSrc, 208);
  if (pzPos != nullptr && pzPos->m_pzPairRUH != this)
    throw KxuRuntimeError("pzPos == NULL || pzPos->m_pzPairRUH == this", kSrc, 209);
  if (pzPairRUH->m_pzPairRUH == this) return Iterator(pzPairRUH);
  Observer::OnOwnerPreChange(m_pOwner);
  MemberRUH* const pPos = pzPos != nullptr ? pzPos : &m_zEndRUH;
  pzPairRUH->AttachTo(this, pPos->m_pzPrevRUH, pPos, true, true);
  ++m_nCount;
  // Taken before the observer runs: a failing observer leaves the member
  // attached, and every attached member must carry its reference on the owner.
  if constexpr (Relation::kPolicy == KxmRUHPolicy::kMemberHoldsOwner) KfxAddRelationReference(m_pOwner);
  Observer::OnPostAttach(m_pOwner, pzPairRUH->GetObject());
  return Iterator(pzPairRUH);
}

template <class Relation>
void KxmRUH1ToN<Relation>::MoveBefore(MemberRUH* pzPos, MemberRUH* pzPairRUH) {
  using namespace KxmRUH1ToN_h;
  if (pzPairRUH == nullptr) throw KxuRuntimeError("pzPairRUH != NULL", kSrc, 238);
  if (pzPos != nullptr && pzPos->m_pzPairRUH != this)
    throw KxuRuntimeError("pzPos == NULL || pzPos->m_pzPairRUH == this", kSrc, 239);
  // Moving a member of another ring would corrupt both rings and their counts.
  if (pzPairRUH->m_pzPairRUH != this) throw KxuRuntimeError("pzPairRUH->m_pzPairRUH == this", kSrc, __LINE__);
  Observer::OnOwnerPreChange(m_pOwner);
  MemberRUH* const pNext = pzPos != nullptr ? pzPos : &m_zEndRUH;
  MemberRUH* const pPrev = pNext->m_pzPrevRUH;
  if (pzPairRUH == pPrev || pzPairRUH == pNext) return;
  pzPairRUH->Unlink();
  pzPairRUH->InsertBetween(this, pPrev, pNext);
}

template <class Relation>
void KxmRUH1ToN<Relation>::SetFirstAsRing(MemberRUH* pzPairRUH) {
  using namespace KxmRUH1ToN_h;
  if (pzPairRUH == nullptr) throw KxuRuntimeError("pzPairRUH != NULL", kSrc, 288);
  if (pzPairRUH->m_pzPairRUH != this) throw KxuRuntimeError("pzPairRUH->m_pzPairRUH == this", kSrc, 289);
  MemberRUH* const pFirst = m_zEndRUH.m_pzNextRUH;
  if (pzPairRUH == pFirst) return;
  MemberRUH* const pLast = m_zEndRUH.m_pzPrevRUH;
  // Close the members into a loop, then open it again just before the new first.
  pLast->m_pzNextRUH = pFirst;
  pFirst->m_pzPrevRUH = pLast;
  MemberRUH* const pNewLast = pzPairRUH->m_pzPrevRUH;
  m_zEndRUH.m_pzPrevRUH = pNewLast;
  pNewLast->m_pzNextRUH = &m_zEndRUH;
  m_zEndRUH.m_pzNextRUH = pzPairRUH;
  pzPairRUH->m_pzPrevRUH = &m_zEndRUH;
}

template <class Relation>
void KxmRUH1ToN<Relation>::RemoveAll(bool bNotify) {
  using namespace KxmRUH1ToN_h;
  // Members that hold the owner release it one by one; the owner, and this
  // handler with it, must outlast the loop.
  const KxmRelationKeepAlive zKeepOwner(m_pOwner);
  while (m_nCount != 0) {
    MemberRUH* const pPairRUH = m_zEndRUH.m_pzNextRUH;
    if (pPairRUH == nullptr || pPairRUH == &m_zEndRUH) throw KxuRuntimeError("pPairRUH != NULL", kSrc, 258);
    pPairRUH->Detach(bNotify);
  }
}

template <class Relation>
void KxmRUH1ToN<Relation>::DeleteAllChildren() {
  if (m_nCount == 0) return;
  std::vector<KxmSmartPtr<Member>> vecMembers;
  vecMembers.reserve(static_cast<std::size_t>(m_nCount));
  for (Iterator it = Begin(); !(it == End()); ++it) vecMembers.push_back(it.GetCurrent());
  for (const KxmSmartPtr<Member>& pzMember : vecMembers) pzMember->DeleteElement();
}

template <class Relation>
void KxmRUH1ToN<Relation>::RemoveRUH(MemberRUH* pRUH, bool bNotifyOwner, bool bNotifyObserver) {
  using namespace KxmRUH1ToN_h;
  if (pRUH == nullptr) throw KxuRuntimeError("pRUH != NULL", kSrc, __LINE__);
  if (pRUH->m_pzPairRUH != this) throw KxuRuntimeError("pRUH->m_pzPairRUH == this", kSrc, __LINE__);
  if (bNotifyOwner) Observer::OnOwnerPreChange(m_pOwner);
  pRUH->Unlink();
  --m_nCount;
  if (bNotifyObserver) Observer::OnOwnerPostDetach(m_pOwner);
  if constexpr (Relation::kPolicy == KxmRUHPolicy::kMemberHoldsOwner)
    KfxReleaseRelationReference(m_pOwner);  // may delete the owner and this handler
}

template <class Relation>
void KxmRUH1ToN<Relation>::QuietAppend(MemberRUH* pzPairRUH) {
  if (pzPairRUH == nullptr || pzPairRUH->m_pzPairRUH == this) return;
  pzPairRUH->AttachTo(this, m_zEndRUH.m_pzPrevRUH, &m_zEndRUH, false, false);
  ++m_nCount;
  if constexpr (Relation::kPolicy == KxmRUHPolicy::kMemberHoldsOwner) KfxAddRelationReference(m_pOwner);
}

template <class Relation>
void KxmRUH1ToN<Relation>::DelaySerialize(KxmArchive& ar) {
  using namespace KxmRUH1ToN_h;
  try {
    if (ar.IsSerializeContentsPhase()) ar.MapVoidPointerOfKind(this, m_nCount != 0, GetArchiveKind());
    ar.AddDelaySerialize(&KxmRUH1ToN::OnDelaySerialize, this);
  }
  KXU_CATCH_RETHROW("KxmRUH1ToN::DelaySerialize", kSrc)
}

template <class Relation>
void KxmRUH1ToN<Relation>::Serialize(KxmArchive& ar) {
  using namespace KxmRUH1ToN_h;
  try {
    if (ar.IsStoring())
      WriteMembers(ar);
    else
      ReadMembers(ar);
  }
  KXU_CATCH_RETHROW("KxmRUH1ToN::Serialize", kSrc)
}

template <class Relation>
void KxmRUH1ToN<Relation>::WriteMembers(KxmArchive& ar) {
  using namespace KxmRUH1ToN_h;
  MemberRUH* const pEnd = &m_zEndRUH;
  if (ar.IsSerializeContentsPhase()) {
    if constexpr (Relation::kPolicy == KxmRUHPolicy::kOwnerHoldsMember) {
      for (MemberRUH* pRUH = pEnd->m_pzNextRUH; pRUH != pEnd; pRUH = pRUH->m_pzNextRUH) {
        if (pRUH == nullptr) throw KxuRuntimeError("m_pCurrentRUH != NULL", kSrc, 80);
        ar.WriteXmObject(KxmSmartPtr<KxmObject>(pRUH->GetObject()));
      }
    }
    return;
  }
  if (ar.IsRawArchive()) {
    ar.WriteCompactCount64(m_nCount);
    for (MemberRUH* pRUH = pEnd->m_pzNextRUH; pRUH != pEnd; pRUH = pRUH->m_pzNextRUH) {
      if (pRUH == nullptr) throw KxuRuntimeError("m_pCurrentRUH != NULL", kSrc, 80);
      ar.WriteXmObject(KxmSmartPtr<KxmObject>(pRUH->GetObject()));
      ar.WriteCompactCount64(KfxHandlerOffset(pRUH->GetObject(), pRUH));
    }
    return;
  }
  // The count is known only once the members outside this archive are left out.
  uint64_t nWritten = 0;
  KxmArchiveOutputRedirect zRedirect(ar);
  for (MemberRUH* pRUH = pEnd->m_pzNextRUH; pRUH != pEnd; pRUH = pRUH->m_pzNextRUH) {
    if (pRUH == nullptr) throw KxuRuntimeError("m_pCurrentRUH != NULL", kSrc, 49);
    if (ar.TryToWriteVoidPtr(pRUH)) ++nWritten;
  }
  zRedirect.Restore();
  ar.WriteCompactCount64(nWritten);
  zRedirect.CopyToArchive();
}

template <class Relation>
void KxmRUH1ToN<Relation>::ReadMembers(KxmArchive& ar) {
  // Each entry consumes bytes, so a damaged count ends at the end of the data;
  // nothing is sized by it.
  const uint64_t nCount = ar.ReadCompactCount64();
  for (uint64_t i = 0; i < nCount; ++i) {
    MemberRUH* pRUH = nullptr;
    if (ar.IsRawArchive()) {
      KxmSmartPtr<KxmObject> pObject;
      ar.ReadXmObject(pObject, nullptr);
      const uint64_t nOffset = ar.ReadCompactCount64();
      if (pObject.IsNull()) continue;
      Member* const pzMember = dynamic_cast<Member*>(pObject.GetPointer());
      pRUH = KfxHandlerAtOffset<MemberRUH>(pzMember, nOffset);
      if (pRUH == nullptr || pRUH->GetObject() != pzMember) KfxThrowArchiveException(KxmArchiveException::badIndex, ar);
    } else {
      void* const pVoid = ar.ReadVoidPointerOfKind(MemberRUH::GetArchiveKind());
      if (pVoid == KxmUnknownPointer<void>()) continue;
      pRUH = static_cast<MemberRUH*>(pVoid);
    }
    QuietAppend(pRUH);
  }
}

}  // namespace kfc
