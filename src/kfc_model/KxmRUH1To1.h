// One-to-one relation between two data-model elements: one small handler
// embedded in each element, the two pointing at each other.
#pragma once

#include <cstdint>
#include <type_traits>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmArchiveException.h"
#include "kfc_model/KxmArchiveOutputRedirect.h"
#include "kfc_model/KxmObject.h"
#include "kfc_model/KxmRUHNTo1.h"
#include "kfc_model/KxmRUHObserverForEfcBackNet.h"
#include "kfc_model/KxmRelationReference.h"
#include "kfc_model/KxmSmartPtr.h"
#include "kfc_utility/KxuException.h"

// A relation is described once by a traits class, and each of its two ends is
// a KxmRUH1To1 of that relation, so that handlers of different relations are
// different types and can never be linked to each other:
//
//   struct KxmEdgeCurveRelation {
//     using First = KxmBrepEdge;      // the holding end when kReferenced
//     using Second = KxmCurve;        // the held end when kReferenced
//     static constexpr bool kReferenced = true;
//     using Observer = KxmRUH1To1ObserverForShapeChanged;  // or KxmRUH1To1DefaultObserver
//   };
//   class KxmBrepEdge : ... { KxmRUH1To1<KxmEdgeCurveRelation, KxmRUH1To1End::kFirst> m_zCurveRUH{this}; };
//   class KxmCurve : ...    { KxmRUH1To1<KxmEdgeCurveRelation, KxmRUH1To1End::kSecond> m_zEdgeRUH{this}; };
//
//   pEdge->m_zCurveRUH.Attach(&pCurve->m_zEdgeRUH);   // the curve is held by the edge
//
// Referenced relations: while set, the held element carries one counted
// reference (a step of its header count) that belongs to the relation; cutting
// the link gives it up, which deletes the held element when it was the last.
// Unreferenced relations (an element and its alias) are two plain pointers.
// Observer::OnPreChange is the shape pre-change of the holding element.
//
// In archives the holding end gathers the held element in the object pass, and
// each end writes its link in the delayed step. A relation whose file archives
// carry the link from the holding end alone (the scope relations) says so:
//   static constexpr bool kFileLinkFromHoldingEnd = true;

namespace KxmRUH1To1_h {
constexpr const char* kSrc = "src/kfc_model/KxmRUH1To1";
}  // namespace KxmRUH1To1_h

namespace kfc {

enum class KxmRUH1To1End { kFirst, kSecond };

/// The plain pre-change of a holding element: KxmObject::NotifyChanged.
class KxmRUH1To1DefaultObserver {
 public:
  static void OnPreChange(KxmObject* pzObject) { pzObject->NotifyChanged(); }
};

template <class Relation, KxmRUH1To1End End>
class KxmRUH1To1 {
 public:
  static constexpr KxmRUH1To1End kOtherEnd = End == KxmRUH1To1End::kFirst ? KxmRUH1To1End::kSecond
                                                                          : KxmRUH1To1End::kFirst;
  using Self = std::conditional_t<End == KxmRUH1To1End::kFirst, typename Relation::First, typename Relation::Second>;
  using Other = std::conditional_t<End == KxmRUH1To1End::kFirst, typename Relation::Second, typename Relation::First>;
  using Partner = KxmRUH1To1<Relation, kOtherEnd>;

  /// This end keeps the element at the other end alive while linked.
  static constexpr bool kHolding = Relation::kReferenced && End == KxmRUH1To1End::kFirst;
  /// The element of this end is kept alive by the relation while linked.
  static constexpr bool kHeld = Relation::kReferenced && End == KxmRUH1To1End::kSecond;

  /// Owner: the object that embeds the handler. Throws "pzOwner != NULL".
  explicit KxmRUH1To1(Self* pzOwner);
  KxmRUH1To1(const KxmRUH1To1&) = delete;
  KxmRUH1To1& operator=(const KxmRUH1To1&) = delete;
  /// Cuts a link that is still set; never throws (failures are reported).
  ~KxmRUH1To1();

  Self* GetOwner() const { return m_pzOwner; }
  Partner* GetPair() const { return m_pzPair; }
  bool IsSet() const { return m_pzPair != nullptr; }

  /// A counted pointer to the element at the other end; null when not set.
  void GetPairElement(KxmSmartPtr<Other>& rpElement) const;

  /// Links to pzNew (null: unlinks) without notifications: reading archives and
  /// internal moves. Old partners on either side are cut; references follow the policy.
  void SetPair(Partner* pzNew);

  /// Links to pzNew with notifications; null removes the link. Holding and
  /// unreferenced ends only.
  /// Defined here: clang does not match an out-of-line definition that repeats
  /// a requires-clause naming a member of the class.
  void Attach(Partner* pzNew)
    requires(!kHeld)
  {
    using namespace KxmRUH1To1_h;
    try {
      if (pzNew == m_pzPair) return;
      const KxmRelationKeepAlive zKeepThis(m_pzOwner);
      if constexpr (kHolding)
        AttachHolding(pzNew);
      else
        AttachUnreferenced(pzNew);
    }
    KXU_CATCH_RETHROW("KxmRUH1To1::Attach", kSrc)
  }

  /// Cuts the link; bNotify adds this element's pre-change and the post-detach
  /// events. Nothing when not set.
  void Detach(bool bNotify);

  /// Called from the element's SerializeRelations: in the object pass,
  /// announces this handler (its partner writes it by that symbol), then queues
  /// Serialize. The held end of a relation whose file link is written by the
  /// holding end alone only announces itself, as if set, outside raw archives.
  void DelaySerialize(KxmArchive& ar);
  /// The queued step: tag 0 (not set), or tag 1 and the partner, by its symbol
  /// (file archives; a partner without one is written as not set) or by its
  /// element and locator (raw archives). Reading links with SetPair. Throws
  /// "invalid tag"; a symbol of another relation's handler is the archive
  /// exception badClass, a damaged locator badIndex.
  void Serialize(KxmArchive& ar);
  static void OnDelaySerialize(void* pHandler, KxmArchive& ar) { static_cast<KxmRUH1To1*>(pHandler)->Serialize(ar); }
  /// Identifies this end of this relation among the void pointers of an archive.
  static const void* GetArchiveKind() {
    static char s_cKind = 0;
    return &s_cKind;
  }

 private:
  friend Partner;

  static void PreChange(KxmObject* pzObject) { pzObject->NotifyChanged(); }
  // The holding element of a referenced relation; plain for unreferenced ones.
  static void ShapePreChange(KxmObject* pzObject) {
    if constexpr (Relation::kReferenced)
      Relation::Observer::OnPreChange(pzObject);
    else
      pzObject->NotifyChanged();
  }
  static void PostAttach(KxmObject* pzHolding, KxmObject* pzHeld) {
    KxmRUHObserverForEfcBackNet::OnPostAttach(pzHolding, pzHeld);
  }
  static void PostDetach(KxmObject* pzObject) { KxmRUHObserverForEfcBackNet::OnPostAttach(pzObject); }

  static constexpr bool FileLinkFromHoldingEnd() {
    if constexpr (requires { Relation::kFileLinkFromHoldingEnd; })
      return Relation::kFileLinkFromHoldingEnd;
    else
      return false;
  }
  void WriteLink(KxmArchive& ar);
  void ReadLink(KxmArchive& ar);

  void SetPairUnreferenced(Partner* pzNew);
  void SetPairHolding(Partner* pzNew);
  void SetPairHeld(Partner* pzNew);
  void AttachUnreferenced(Partner* pzNew);
  void AttachHolding(Partner* pzNew);
  // Holding end: unlinks the held end, telling it when bNotify, and gives up its reference.
  void CutHeldEnd(bool bNotify);

  Self* m_pzOwner;
  Partner* m_pzPair = nullptr;
};

// ---------------------------------------------------------------------------

template <class Relation, KxmRUH1To1End End>
KxmRUH1To1<Relation, End>::KxmRUH1To1(Self* pzOwner) : m_pzOwner(pzOwner) {
  using namespace KxmRUH1To1_h;
  if (pzOwner == nullptr) throw KxuRuntimeError("pzOwner != NULL", kSrc, __LINE__);
}

template <class Relation, KxmRUH1To1End End>
KxmRUH1To1<Relation, End>::~KxmRUH1To1() {
  using namespace KxmRUH1To1_h;
  constexpr const char* kName = "KxmRUH1To1::~KxmRUH1To1";
  Partner* const pzPair = m_pzPair;
  if (pzPair == nullptr) return;
  KxmObject* const pzPairOwner = pzPair->m_pzOwner;
  try {
    if constexpr (kHeld)
      ShapePreChange(pzPairOwner);
    else
      PreChange(pzPairOwner);
  }
  KXU_CATCH_LOG_FLUSH(kName, kSrc, "unexpected exception")
  // Unlinked whatever the notification did, and before the release, which may
  // delete the partner: nothing may keep pointing into a deleted element.
  pzPair->m_pzPair = nullptr;
  m_pzPair = nullptr;
  try {
    if constexpr (kHolding)
      KfxReleaseRelationReference(pzPairOwner);
    else if constexpr (kHeld)
      KfxReleaseRelationReferenceOfDyingObject(m_pzOwner);
  }
  KXU_CATCH_LOG_FLUSH(kName, kSrc, "unexpected exception")
}

template <class Relation, KxmRUH1To1End End>
void KxmRUH1To1<Relation, End>::GetPairElement(KxmSmartPtr<Other>& rpElement) const {
  using namespace KxmRUH1To1_h;
  try {
    rpElement = m_pzPair != nullptr ? m_pzPair->m_pzOwner : nullptr;
  }
  KXU_CATCH_RETHROW("KxmRUH1To1::GetPairElement", kSrc)
}

template <class Relation, KxmRUH1To1End End>
void KxmRUH1To1<Relation, End>::SetPair(Partner* pzNew) {
  using namespace KxmRUH1To1_h;
  try {
    if (pzNew == m_pzPair) return;
    // A held end's own release comes last and may rightly delete it.
    const KxmRelationKeepAlive zKeepThis(kHeld ? nullptr : m_pzOwner);
    if constexpr (kHolding)
      SetPairHolding(pzNew);
    else if constexpr (kHeld)
      SetPairHeld(pzNew);
    else
      SetPairUnreferenced(pzNew);
  }
  KXU_CATCH_RETHROW("KxmRUH1To1::SetPair", kSrc)
}

template <class Relation, KxmRUH1To1End End>
void KxmRUH1To1<Relation, End>::SetPairUnreferenced(Partner* pzNew) {
  if (m_pzPair != nullptr) m_pzPair->m_pzPair = nullptr;
  m_pzPair = pzNew;
  if (pzNew == nullptr) return;
  if (pzNew->m_pzPair != nullptr && pzNew->m_pzPair != this) pzNew->m_pzPair->m_pzPair = nullptr;
  pzNew->m_pzPair = this;
}

template <class Relation, KxmRUH1To1End End>
void KxmRUH1To1<Relation, End>::SetPairHolding(Partner* pzNew) {
  // Moving the link between two handlers of one element must not delete that
  // element on the way.
  const bool bSameElement = m_pzPair != nullptr && pzNew != nullptr && m_pzPair->m_pzOwner == pzNew->m_pzOwner;
  const KxmRelationKeepAlive zKeepHeld(bSameElement ? m_pzPair->m_pzOwner : nullptr);
  if (m_pzPair != nullptr) {
    Partner* const pzOld = m_pzPair;
    pzOld->m_pzPair = nullptr;
    m_pzPair = nullptr;
    KfxReleaseRelationReference(pzOld->m_pzOwner);
  }
  m_pzPair = pzNew;
  if (pzNew == nullptr) return;
  if (pzNew->m_pzPair == nullptr)
    KfxAddRelationReference(pzNew->m_pzOwner);
  else
    pzNew->m_pzPair->m_pzPair = nullptr;  // its reference passes to this link
  pzNew->m_pzPair = this;
}

template <class Relation, KxmRUH1To1End End>
void KxmRUH1To1<Relation, End>::SetPairHeld(Partner* pzNew) {
  if (pzNew == nullptr) {
    // Unlinking a held end gives up the relation's reference on its element.
    m_pzPair->m_pzPair = nullptr;
    m_pzPair = nullptr;
    KfxReleaseRelationReference(m_pzOwner);
    return;
  }
  if (m_pzPair == nullptr)
    KfxAddRelationReference(m_pzOwner);
  else
    m_pzPair->m_pzPair = nullptr;  // the reference on this element stays, for the new link
  m_pzPair = pzNew;
  KxmRUH1To1* const pzOtherHeld = pzNew->m_pzPair;
  pzNew->m_pzPair = this;
  if (pzOtherHeld != nullptr && pzOtherHeld != this) {
    pzOtherHeld->m_pzPair = nullptr;
    KfxReleaseRelationReference(pzOtherHeld->m_pzOwner);
  }
}

template <class Relation, KxmRUH1To1End End>
void KxmRUH1To1<Relation, End>::CutHeldEnd(bool bNotify) {
  Partner* const pzOld = m_pzPair;
  PreChange(pzOld->m_pzOwner);
  pzOld->m_pzPair = nullptr;
  m_pzPair = nullptr;
  if (bNotify) PostDetach(pzOld->m_pzOwner);
  KfxReleaseRelationReference(pzOld->m_pzOwner);
}

template <class Relation, KxmRUH1To1End End>
void KxmRUH1To1<Relation, End>::AttachHolding(Partner* pzNew) {
  ShapePreChange(m_pzOwner);
  if (pzNew == nullptr) {
    CutHeldEnd(true);
    PostDetach(m_pzOwner);
    return;
  }
  // The old and the new partner may sit in the same element, which must
  // survive until the new link holds it.
  const bool bSameElement = m_pzPair != nullptr && m_pzPair->m_pzOwner == pzNew->m_pzOwner;
  const KxmRelationKeepAlive zKeepHeld(bSameElement ? m_pzPair->m_pzOwner : nullptr);
  if (m_pzPair != nullptr) CutHeldEnd(true);
  m_pzPair = pzNew;
  PreChange(pzNew->m_pzOwner);
  KxmRUH1To1* const pzOtherHolding = pzNew->m_pzPair;
  if (pzOtherHolding == nullptr) {
    KfxAddRelationReference(pzNew->m_pzOwner);
  } else {
    // The held element's reference passes to this link unchanged.
    ShapePreChange(pzOtherHolding->m_pzOwner);
    pzOtherHolding->m_pzPair = nullptr;
    PostDetach(pzOtherHolding->m_pzOwner);
  }
  pzNew->m_pzPair = this;
  PostAttach(m_pzOwner, pzNew->m_pzOwner);
}

template <class Relation, KxmRUH1To1End End>
void KxmRUH1To1<Relation, End>::AttachUnreferenced(Partner* pzNew) {
  if (pzNew == nullptr) {
    Detach(true);
    return;
  }
  PreChange(m_pzOwner);
  if (m_pzPair != nullptr) {
    PreChange(m_pzPair->m_pzOwner);
    m_pzPair->m_pzPair = nullptr;
  }
  m_pzPair = pzNew;
  PreChange(pzNew->m_pzOwner);
  if (pzNew->m_pzPair != nullptr) {
    PreChange(pzNew->m_pzPair->m_pzOwner);
    pzNew->m_pzPair->m_pzPair = nullptr;
  }
  pzNew->m_pzPair = this;
}

template <class Relation, KxmRUH1To1End End>
void KxmRUH1To1<Relation, End>::Detach(bool bNotify) {
  using namespace KxmRUH1To1_h;
  try {
    if (m_pzPair == nullptr) return;
    // A holding element survives the release of its held end; a held end's own
    // release comes last and may rightly delete it.
    const KxmRelationKeepAlive zKeepThis(kHeld ? nullptr : m_pzOwner);
    if constexpr (kHolding) {
      if (bNotify) ShapePreChange(m_pzOwner);
      CutHeldEnd(bNotify);
      if (bNotify) PostDetach(m_pzOwner);
    } else if constexpr (kHeld) {
      Partner* const pzHolding = m_pzPair;
      if (bNotify) PreChange(m_pzOwner);
      ShapePreChange(pzHolding->m_pzOwner);
      pzHolding->m_pzPair = nullptr;
      m_pzPair = nullptr;
      if (bNotify) PostDetach(pzHolding->m_pzOwner);
      if (bNotify) PostDetach(m_pzOwner);
      // Last: this may delete the element, and this handler with it.
      KfxReleaseRelationReference(m_pzOwner);
    } else {
      if (bNotify) PreChange(m_pzOwner);
      PreChange(m_pzPair->m_pzOwner);
      m_pzPair->m_pzPair = nullptr;
      m_pzPair = nullptr;
    }
  }
  KXU_CATCH_RETHROW("KxmRUH1To1::Detach", kSrc)
}

template <class Relation, KxmRUH1To1End End>
void KxmRUH1To1<Relation, End>::DelaySerialize(KxmArchive& ar) {
  using namespace KxmRUH1To1_h;
  try {
    if (kHeld && FileLinkFromHoldingEnd() && !ar.IsRawArchive()) {
      if (ar.IsSerializeContentsPhase()) ar.MapVoidPointerOfKind(this, true, GetArchiveKind());
      return;
    }
    if (ar.IsSerializeContentsPhase()) ar.MapVoidPointerOfKind(this, m_pzPair != nullptr, GetArchiveKind());
    ar.AddDelaySerialize(&KxmRUH1To1::OnDelaySerialize, this);
  }
  KXU_CATCH_RETHROW("KxmRUH1To1::DelaySerialize", kSrc)
}

template <class Relation, KxmRUH1To1End End>
void KxmRUH1To1<Relation, End>::Serialize(KxmArchive& ar) {
  using namespace KxmRUH1To1_h;
  try {
    if (ar.IsStoring())
      WriteLink(ar);
    else
      ReadLink(ar);
  }
  KXU_CATCH_RETHROW("KxmRUH1To1::Serialize", kSrc)
}

template <class Relation, KxmRUH1To1End End>
void KxmRUH1To1<Relation, End>::WriteLink(KxmArchive& ar) {
  if (ar.IsSerializeContentsPhase()) {
    if (kHolding && m_pzPair != nullptr) ar.WriteXmObject(KxmSmartPtr<KxmObject>(m_pzPair->m_pzOwner));
    return;
  }
  if (m_pzPair == nullptr) {
    ar.WriteByte(0);
    return;
  }
  if (ar.IsRawArchive()) {
    ar.WriteByte(1);
    ar.WriteXmObject(KxmSmartPtr<KxmObject>(m_pzPair->m_pzOwner));
    ar.WriteCompactCount64(KfxHandlerOffset(m_pzPair->m_pzOwner, m_pzPair));
    return;
  }
  // A partner outside this archive has no symbol: the link is left out.
  KxmArchiveOutputRedirect zRedirect(ar);
  const bool bWritten = ar.TryToWriteVoidPtr(m_pzPair);
  zRedirect.Restore();
  ar.WriteByte(bWritten ? 1 : 0);
  if (bWritten) zRedirect.CopyToArchive();
}

template <class Relation, KxmRUH1To1End End>
void KxmRUH1To1<Relation, End>::ReadLink(KxmArchive& ar) {
  using namespace KxmRUH1To1_h;
  const uint8_t nTag = ar.ReadByte();
  if (nTag == 0) return;
  if (nTag != 1) throw KxuRuntimeError("invalid tag", kSrc, 233);
  Partner* pzPartner = nullptr;
  if (ar.IsRawArchive()) {
    KxmSmartPtr<KxmObject> pObject;
    ar.ReadXmObject(pObject, nullptr);
    const uint64_t nOffset = ar.ReadCompactCount64();
    if (pObject.IsNull()) return;
    Other* const pzOther = dynamic_cast<Other*>(pObject.GetPointer());
    pzPartner = KfxHandlerAtOffset<Partner>(pzOther, nOffset);
    if (pzPartner == nullptr || pzPartner->m_pzOwner != pzOther)
      KfxThrowArchiveException(KxmArchiveException::badIndex, ar);
  } else {
    void* const pVoid = ar.ReadVoidPointerOfKind(Partner::GetArchiveKind());
    if (pVoid == KxmUnknownPointer<void>()) return;
    pzPartner = static_cast<Partner*>(pVoid);
  }
  if (pzPartner != nullptr) SetPair(pzPartner);
}

}  // namespace kfc
