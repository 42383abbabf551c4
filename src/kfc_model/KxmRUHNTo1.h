// The member's end of a one-to-many relation: the member's entry in its owner's
// ring, which knows the owner and its neighbours.
#pragma once

#include <cstdint>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmArchiveException.h"
#include "kfc_model/KxmObject.h"
#include "kfc_model/KxmRelationReference.h"
#include "kfc_model/KxmSmartPtr.h"
#include "kfc_utility/KxuException.h"

// A one-to-many relation is described once by a traits class; the owner embeds
// a KxmRUH1ToN of it, every member a KxmRUHNTo1 of it:
//
//   struct KxmVolumeShellRelation {
//     using Owner = KxmBrepVolume;
//     using Member = KxmBrepShell;
//     static constexpr KxmRUHPolicy kPolicy = KxmRUHPolicy::kOwnerHoldsMember;
//     using Observer = KxmRUHNTo1DefaultObserver;   // or a class derived from it
//   };
//   class KxmBrepVolume : ... { KxmRUH1ToN<KxmVolumeShellRelation> m_zShellRUH{this}; };
//   class KxmBrepShell : ...  { KxmRUHNTo1<KxmVolumeShellRelation> m_zOwnerRUH{this}; };
//
//   pVolume->m_zShellRUH.Add(&pShell->m_zOwnerRUH);   // the volume now holds the shell
//   pShell->m_zOwnerRUH.Detach(true);                 // and lets it go again
//
// The ring runs: the owner's end node, first member, ..., last member, end node.
// The end node is a KxmRUHNTo1 without an element inside the owner's handler.
//
// A relation whose members pull their owner into an archive (the owner is
// written together with the member) says so in its traits:
//   static constexpr bool kMemberCollectsOwner = true;

namespace KxmRUHNTo1_h {
constexpr const char* kSrc = "src/kfc_model/KxmRUHNTo1";
}  // namespace KxmRUHNTo1_h

namespace kfc {

template <class Relation>
class KxmRUH1ToN;

/// Who keeps whom alive in a one-to-many relation: while attached, the relation
/// holds one counted reference on each member (owner holds member), one on the
/// owner per member (member holds owner), or none.
enum class KxmRUHPolicy { kOwnerHoldsMember, kMemberHoldsOwner, kNoReference };

/// Whether the members of the relation write their owner into an archive's
/// object pass; false unless the traits say kMemberCollectsOwner.
template <class Relation>
constexpr bool KfxRUHMemberCollectsOwner() {
  if constexpr (requires { Relation::kMemberCollectsOwner; })
    return Relation::kMemberCollectsOwner;
  else
    return false;
}

/// The byte offset of a handler embedded in an element, from the element's start.
inline uint64_t KfxHandlerOffset(const void* pzElement, const void* pzHandler) {
  return static_cast<uint64_t>(static_cast<const char*>(pzHandler) - static_cast<const char*>(pzElement));
}

/// The handler of type Handler at nOffset inside pzElement (whose static type
/// is Element), or null when the offset cannot hold such a handler. Offsets come
/// from archives: the caller still checks that the handler belongs to the element.
template <class Handler, class Element>
Handler* KfxHandlerAtOffset(Element* pzElement, uint64_t nOffset) {
  if (pzElement == nullptr || nOffset > sizeof(Element) || sizeof(Element) - nOffset < sizeof(Handler)) return nullptr;
  if (nOffset % alignof(Handler) != 0) return nullptr;
  return reinterpret_cast<Handler*>(reinterpret_cast<char*>(pzElement) + nOffset);
}

/// The hooks a relation calls around every change; a relation's observer derives
/// from this class and hides the hooks it gives a body of its own.
class KxmRUHNTo1DefaultObserver {
 public:
  /// Before the member's link changes (attach, detach).
  template <class Member>
  static void OnMemberPreChange(Member* pzMember) {
    pzMember->NotifyChanged();
  }
  /// Before the owner's ring changes.
  template <class Owner>
  static void OnOwnerPreChange(Owner* pzOwner) {
    pzOwner->NotifyChanged();
  }
  /// Before a member leaves its owner, when the caller asks for observer calls.
  template <class Member>
  static void OnMemberPreDetach(Member*) {}
  /// After a detach, for the owner and for the member, when asked for.
  template <class Owner>
  static void OnOwnerPostDetach(Owner*) {}
  template <class Member>
  static void OnMemberPostDetach(Member*) {}
  /// After an attach, from the owner's insert step.
  template <class Owner, class Member>
  static void OnPostAttach(Owner*, Member*) {}
};

template <class Relation>
class KxmRUHNTo1 {
 public:
  using Owner = typename Relation::Owner;
  using Member = typename Relation::Member;
  using Observer = typename Relation::Observer;
  using OwnerRUH = KxmRUH1ToN<Relation>;

  /// pzObject: the member that embeds the handler (null only for an end node).
  explicit KxmRUHNTo1(Member* pzObject) : m_pzObject(pzObject) {}
  KxmRUHNTo1(const KxmRUHNTo1&) = delete;
  KxmRUHNTo1& operator=(const KxmRUHNTo1&) = delete;
  /// Detaches without observer calls; never throws (failures are reported, and
  /// the handler is unlinked in any case).
  ~KxmRUHNTo1();

  Member* GetObject() const { return m_pzObject; }
  /// The owner's handler; null while detached.
  OwnerRUH* GetPairRUH() const { return m_pzPairRUH; }
  bool IsPairSet() const { return m_pzPairRUH != nullptr; }

  /// Links this handler between two entries of a ring; no count, reference or
  /// notification. Throws "pPrevRUH != NULL", "pNextRUH != NULL".
  void InsertBetween(OwnerRUH* pzPairRUH, KxmRUHNTo1* pPrevRUH, KxmRUHNTo1* pNextRUH);
  /// Unlinks this handler from its ring and clears its links; no count,
  /// reference or notification. Throws "m_pzPrevRUH != NULL", "m_pzNextRUH != NULL".
  void Unlink();
  /// Moves this handler into the given ring position, leaving its old ring
  /// first (the old owner's RemoveRUH). The caller raises the new owner's count.
  void AttachTo(OwnerRUH* pzPairRUH, KxmRUHNTo1* pPrevRUH, KxmRUHNTo1* pNextRUH, bool bNotifyOldOwner,
                bool bNotifyObserver);
  /// Leaves the owner, with the notifications of both elements and the
  /// policy's release. Nothing when detached.
  void Detach(bool bNotifyObserver);

  /// A counted pointer to the owner element; null when detached.
  void GetPairElement(KxmSmartPtr<Owner>& rpOwner) const;
  /// The member after (before) this one in the owner's ring, wrapping around;
  /// never the end node. Throws "m_pzPairRUH != NULL" when detached.
  void GetNextElementAsRing(KxmSmartPtr<Member>& rpMember) const;
  void GetPrevElementAsRing(KxmSmartPtr<Member>& rpMember) const;

  /// Called from the member's SerializeRelations: in the object pass, announces
  /// this handler (the owner's ring writes it by that symbol), then queues Serialize.
  void DelaySerialize(KxmArchive& ar);
  /// The queued step. File archives: the member writes nothing (the owner's
  /// ring does), except that a collecting member gathers its owner in the object
  /// pass. Raw archives: tag 0, or tag 1, the owner and the locator of its
  /// handler; reading puts this handler in the place of the stale entry that
  /// stands for it in the owner's ring. Throws "invalid tag".
  void Serialize(KxmArchive& ar);
  static void OnDelaySerialize(void* pHandler, KxmArchive& ar) { static_cast<KxmRUHNTo1*>(pHandler)->Serialize(ar); }
  /// Identifies this relation's member handlers among the void pointers of an archive.
  static const void* GetArchiveKind() {
    static char s_cKind = 0;
    return &s_cKind;
  }

 private:
  friend OwnerRUH;
  // Which element, if any, is being destroyed while the handler detaches.
  enum class Dying { kNone, kMember, kOwner };

  void DetachImpl(bool bNotifyObserver, Dying eDying);
  // Raw reading: the entry of the owner's ring with this handler's element
  // (same object header) and position inside it gives its place to this handler.
  void TakePlaceOfStaleEntry(OwnerRUH* pzOwnerRUH);
  void StepAsRing(bool bForward, KxmSmartPtr<Member>& rpMember) const;

  Member* m_pzObject;
  OwnerRUH* m_pzPairRUH = nullptr;
  KxmRUHNTo1* m_pzPrevRUH = nullptr;
  KxmRUHNTo1* m_pzNextRUH = nullptr;
};

// ---------------------------------------------------------------------------

template <class Relation>
KxmRUHNTo1<Relation>::~KxmRUHNTo1() {
  using namespace KxmRUHNTo1_h;
  if (m_pzPairRUH == nullptr || m_pzObject == nullptr) return;
  try {
    DetachImpl(false, Dying::kMember);
  }
  KXU_CATCH_LOG_FLUSH("KxmRUHNTo1::~KxmRUHNTo1", kSrc, "unexpected exception")
  // A failed notification must not leave the ring pointing into this element.
  if (m_pzPairRUH != nullptr && m_pzPrevRUH != nullptr && m_pzNextRUH != nullptr) {
    --m_pzPairRUH->m_nCount;
    Unlink();
  }
}

template <class Relation>
void KxmRUHNTo1<Relation>::InsertBetween(OwnerRUH* pzPairRUH, KxmRUHNTo1* pPrevRUH, KxmRUHNTo1* pNextRUH) {
  using namespace KxmRUHNTo1_h;
  if (pPrevRUH == nullptr) throw KxuRuntimeError("pPrevRUH != NULL", kSrc, 285);
  if (pNextRUH == nullptr) throw KxuRuntimeError("pNextRUH != NULL", kSrc, 290);
  pPrevRUH->m_pzNextRUH = this;
  pNextRUH->m_pzPrevRUH = this;
  m_pzPairRUH = pzPairRUH;
  m_pzNextRUH = pNextRUH;
  m_pzPrevRUH = pPrevRUH;
}

template <class Relation>
void KxmRUHNTo1<Relation>::Unlink() {
  using namespace KxmRUHNTo1_h;
  if (m_pzPrevRUH == nullptr) throw KxuRuntimeError("m_pzPrevRUH != NULL", kSrc, 269);
  if (m_pzNextRUH == nullptr) throw KxuRuntimeError("m_pzNextRUH != NULL", kSrc, 272);
  m_pzPrevRUH->m_pzNextRUH = m_pzNextRUH;
  m_pzNextRUH->m_pzPrevRUH = m_pzPrevRUH;
  m_pzPairRUH = nullptr;
  m_pzPrevRUH = nullptr;
  m_pzNextRUH = nullptr;
}

template <class Relation>
void KxmRUHNTo1<Relation>::AttachTo(OwnerRUH* pzPairRUH, KxmRUHNTo1* pPrevRUH, KxmRUHNTo1* pNextRUH,
                                    bool bNotifyOldOwner, bool bNotifyObserver) {
  using namespace KxmRUHNTo1_h;
  try {
    if (pPrevRUH == nullptr) throw KxuRuntimeError("pPrevRUH != NULL", kSrc, 285);
    if (pNextRUH == nullptr) throw KxuRuntimeError("pNextRUH != NULL", kSrc, 290);
    Observer::OnMemberPreChange(m_pzObject);
    if (m_pzPairRUH != nullptr)
      m_pzPairRUH->RemoveRUH(this, bNotifyOldOwner, bNotifyObserver);  // an owner-held reference moves along
    else if constexpr (Relation::kPolicy == KxmRUHPolicy::kOwnerHoldsMember)
      KfxAddRelationReference(m_pzObject);
    InsertBetween(pzPairRUH, pPrevRUH, pNextRUH);
  }
  KXU_CATCH_RETHROW("KxmRUHNTo1::AttachTo", kSrc)
}

template <class Relation>
void KxmRUHNTo1<Relation>::Detach(bool bNotifyObserver) {
  using namespace KxmRUHNTo1_h;
  try {
    DetachImpl(bNotifyObserver, Dying::kNone);
  }
  KXU_CATCH_RETHROW("KxmRUHNTo1::Detach", kSrc)
}

template <class Relation>
void KxmRUHNTo1<Relation>::DetachImpl(bool bNotifyObserver, Dying eDying) {
  if (m_pzPairRUH == nullptr) return;
  OwnerRUH* const pzOwnerRUH = m_pzPairRUH;
  Owner* const pzOwner = pzOwnerRUH->GetOwner();
  Member* const pzMember = m_pzObject;
  // Releasing the owner may release this member too (when the owner held it
  // by another relation); the member's own release comes last and may delete it.
  constexpr bool kMemberReleasedHere = Relation::kPolicy == KxmRUHPolicy::kOwnerHoldsMember;
  const KxmRelationKeepAlive zKeepMember(kMemberReleasedHere || eDying == Dying::kMember ? nullptr : pzMember);

  Observer::OnMemberPreChange(pzMember);
  if (bNotifyObserver) Observer::OnMemberPreDetach(pzMember);
  Observer::OnOwnerPreChange(pzOwner);
  Unlink();
  --pzOwnerRUH->m_nCount;
  if (bNotifyObserver) Observer::OnOwnerPostDetach(pzOwner);
  if constexpr (Relation::kPolicy == KxmRUHPolicy::kMemberHoldsOwner) {
    if (eDying == Dying::kOwner)
      KfxReleaseRelationReferenceOfDyingObject(pzOwner);
    else
      KfxReleaseRelationReference(pzOwner);
  }
  if (bNotifyObserver) Observer::OnMemberPostDetach(pzMember);
  if constexpr (kMemberReleasedHere) {
    if (eDying == Dying::kMember)
      KfxReleaseRelationReferenceOfDyingObject(pzMember);
    else
      KfxReleaseRelationReference(pzMember);  // may delete the member and this handler
  }
}

template <class Relation>
void KxmRUHNTo1<Relation>::GetPairElement(KxmSmartPtr<Owner>& rpOwner) const {
  using namespace KxmRUHNTo1_h;
  try {
    rpOwner = m_pzPairRUH != nullptr ? m_pzPairRUH->GetOwner() : nullptr;
  }
  KXU_CATCH_RETHROW("KxmRUHNTo1::GetPairElement", kSrc)
}

template <class Relation>
void KxmRUHNTo1<Relation>::GetNextElementAsRing(KxmSmartPtr<Member>& rpMember) const {
  using namespace KxmRUHNTo1_h;
  try {
    StepAsRing(true, rpMember);
  }
  KXU_CATCH_RETHROW("KxmRUHNTo1::GetNextElementAsRing", kSrc)
}

template <class Relation>
void KxmRUHNTo1<Relation>::GetPrevElementAsRing(KxmSmartPtr<Member>& rpMember) const {
  using namespace KxmRUHNTo1_h;
  try {
    StepAsRing(false, rpMember);
  }
  KXU_CATCH_RETHROW("KxmRUHNTo1::GetPrevElementAsRing", kSrc)
}

template <class Relation>
void KxmRUHNTo1<Relation>::StepAsRing(bool bForward, KxmSmartPtr<Member>& rpMember) const {
  using namespace KxmRUHNTo1_h;
  if (m_pzPairRUH == nullptr) throw KxuRuntimeError("m_pzPairRUH != NULL", kSrc, __LINE__);
  const KxmRUHNTo1* pRUH = bForward ? m_pzNextRUH : m_pzPrevRUH;
  if (pRUH == nullptr || pRUH->m_pzPairRUH == nullptr)
    throw KxuRuntimeError("m_pzPairRUH != NULL", kSrc, __LINE__);
  if (pRUH == &pRUH->m_pzPairRUH->m_zEndRUH) pRUH = bForward ? pRUH->m_pzNextRUH : pRUH->m_pzPrevRUH;
  if (pRUH == nullptr) throw KxuRuntimeError("pRUH != NULL", kSrc, __LINE__);
  rpMember = pRUH->m_pzObject;
}

template <class Relation>
void KxmRUHNTo1<Relation>::DelaySerialize(KxmArchive& ar) {
  using namespace KxmRUHNTo1_h;
  try {
    if (ar.IsSerializeContentsPhase()) ar.MapVoidPointerOfKind(this, m_pzPairRUH != nullptr, GetArchiveKind());
    ar.AddDelaySerialize(&KxmRUHNTo1::OnDelaySerialize, this);
  }
  KXU_CATCH_RETHROW("KxmRUHNTo1::DelaySerialize", kSrc)
}

template <class Relation>
void KxmRUHNTo1<Relation>::Serialize(KxmArchive& ar) {
  using namespace KxmRUHNTo1_h;
  try {
    if (ar.IsStoring()) {
      if (ar.IsSerializeContentsPhase()) {
        if constexpr (KfxRUHMemberCollectsOwner<Relation>()) {
          if (m_pzPairRUH != nullptr) ar.WriteXmObject(KxmSmartPtr<KxmObject>(m_pzPairRUH->GetOwner()));
        }
        return;
      }
      if (!ar.IsRawArchive()) return;
      if (m_pzPairRUH == nullptr) {
        ar.WriteByte(0);
        return;
      }
      ar.WriteByte(1);
      Owner* const pzOwner = m_pzPairRUH->GetOwner();
      ar.WriteXmObject(KxmSmartPtr<KxmObject>(pzOwner));
      ar.WriteCompactCount64(KfxHandlerOffset(pzOwner, m_pzPairRUH));
      return;
    }
    if (!ar.IsRawArchive()) return;
    const uint8_t nTag = ar.ReadByte();
    if (nTag == 0) return;
    if (nTag != 1) throw KxuRuntimeError("invalid tag", kSrc, 232);
    KxmSmartPtr<KxmObject> pObject;
    ar.ReadXmObject(pObject, nullptr);
    const uint64_t nOffset = ar.ReadCompactCount64();
    Owner* const pzOwner = dynamic_cast<Owner*>(pObject.GetPointer());
    OwnerRUH* const pzOwnerRUH = KfxHandlerAtOffset<OwnerRUH>(pzOwner, nOffset);
    // A locator that names no ring of this relation in that owner is damage.
    if (pzOwnerRUH == nullptr || !pzOwnerRUH->IsOwnRing(pzOwner))
      KfxThrowArchiveException(KxmArchiveException::badIndex, ar);
    TakePlaceOfStaleEntry(pzOwnerRUH);
  }
  KXU_CATCH_RETHROW("KxmRUHNTo1::Serialize", kSrc)
}

template <class Relation>
void KxmRUHNTo1<Relation>::TakePlaceOfStaleEntry(OwnerRUH* pzOwnerRUH) {
  using namespace KxmRUHNTo1_h;
  const KxmObjectHeader* const pzHeader = m_pzObject->GetObjectHeader();
  const uint64_t nOffset = KfxHandlerOffset(m_pzObject, this);
  KxmRUHNTo1* const pEnd = &pzOwnerRUH->m_zEndRUH;
  uint64_t nLeft = pzOwnerRUH->m_nCount;
  for (KxmRUHNTo1* pRUH = pEnd->m_pzNextRUH; pRUH != pEnd && nLeft != 0; pRUH = pRUH->m_pzNextRUH, --nLeft) {
    if (pRUH == nullptr) throw KxuRuntimeError("m_pCurrentRUH != NULL", kSrc, 49);
    if (pRUH->m_pzObject == nullptr || pRUH->m_pzObject->GetObjectHeader() != pzHeader) continue;
    if (KfxHandlerOffset(pRUH->m_pzObject, pRUH) != nOffset) continue;
    if (pRUH == this) return;
    KxmRUHNTo1* const pPrev = pRUH->m_pzPrevRUH;
    KxmRUHNTo1* const pNext = pRUH->m_pzNextRUH;
    // This handler must not sit in two rings; the stale entry carries the ring's count.
    if (m_pzPairRUH != nullptr) return;
    pRUH->Unlink();
    InsertBetween(pzOwnerRUH, pPrev, pNext);
    return;
  }
}

}  // namespace kfc

#include "kfc_model/KxmRUH1ToN.h"
