// A B-rep loop: a member of its face's ring, the ring of its T-edges (the
// edges used in it), its node in the scope's back net and its loop type.
#pragma once

#include <cstdint>

#include "kfc_model/KxmBrepRelations.h"
#include "kfc_model/KxmCompRepBackNet.h"
#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmRUH1ToN.h"
#include "kfc_model/KxmRUHNTo1.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

class KxmCompRep;
class KxmCompRepScope;

/// Registered as "KxmBrepLoop" under KxmElement, creatable by name.
class KxmBrepLoop : public KxmElement {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  using FaceRUH = KxmRUHNTo1<KxmBrepFaceLoopRelation>;
  using TEdgeRing = KxmRUH1ToN<KxmBrepLoopTEdgeRelation>;
  using TEdgeIterator = TEdgeRing::Iterator;
  using BackNetRUH = KxmRUHNTo1<KxmBackNetRelation<KxmBrepLoop>>;

  static constexpr int32_t kOuterLoop = 0;
  static constexpr int32_t kInnerLoop = 1;

  KxmBrepLoop();

  /// The element's contents, then the loop type.
  void SerializeContents(KxmArchive& ar) override;
  /// The base relations, the face link, the T-edges, then the back-net node
  /// (memento archives, or schema 50 and above).
  void SerializeRelations(KxmArchive& ar) override;
  /// Under the back-net condition, the plug-in's attach hook of the kind.
  void OnPostSerialize(KxmArchive& ar) override;
  /// The base step, then the plug-in's detach hook of the kind.
  void OnPreDeleteThisWithoutThrowEvent() override;
  /// FindBelongingCompRepScope as an element-owner scope.
  KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
  uint8_t GetElementTypeCode() const override { return 5; }
  /// Deletes the T-edges, leaves the face and the back net, then the element's step.
  void OnDeleteElement() override;

  // The T-edge ring. Throws "!pzTEdge.IsNull()" and "IsSetTEdge(pzTEdge)".
  void InsertTEdge(const KxmSmartPtr<KxmBrepTEdge>& pzPos, const KxmSmartPtr<KxmBrepTEdge>& pzTEdge);
  void AddTEdge(const KxmSmartPtr<KxmBrepTEdge>& pzTEdge);
  void RemoveTEdge(const KxmSmartPtr<KxmBrepTEdge>& pzTEdge);
  void RemoveAllTEdge();
  bool IsSetTEdge(const KxmSmartPtr<KxmBrepTEdge>& pzTEdge) const;
  void SetFirstTEdgeAsRing(const KxmSmartPtr<KxmBrepTEdge>& pzTEdge);
  /// Links the T-edge before itPos (at the end for End()); the iterator of the
  /// T-edge. Throws "!pzTEdge.IsNull()".
  TEdgeIterator InsertTEdge(TEdgeIterator itPos, const KxmSmartPtr<KxmBrepTEdge>& pzTEdge);
  /// Unlinks the T-edge that itPos designates; the iterator of the next one.
  /// Throws "pPairRUH != NULL" for End().
  TEdgeIterator RemoveTEdge(TEdgeIterator itPos);
  TEdgeRing& GetTEdgeRing() { return m_zTEdgeRing; }
  uint64_t GetTEdgeCount() const { return m_zTEdgeRing.GetSize(); }

  KxmSmartPtr<KxmBrepFace> GetFace() const;
  FaceRUH& GetFaceRUH() { return m_zFaceRUH; }
  /// The scope the element belongs to (back net first); null when none.
  KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const;
  /// The owner representation of that scope; null when none.
  KxmSmartPtr<KxmCompRep> FindBelongingCompRep() const;
  /// The back net that the back-net node names; null while unlinked.
  KxmCompRepBackNet* GetCompRepBackNet() const;
  BackNetRUH& GetBackNetRUH() { return m_zBackNetRUH; }

  /// 0 outer, 1 inner, -1 not set.
  int32_t GetLoopType() const { return m_iLoopType; }
  /// Announces the change first.
  void SetLoopType(int32_t iValue);
  bool IsOuter() const { return m_iLoopType == kOuterLoop; }
  bool IsInner() const { return m_iLoopType == kInnerLoop; }
  /// Reserved values 0 and 1 (never archived); others throw "iIndex == 0 || iIndex == 1".
  int32_t GetReservedValue(int32_t iIndex) const;
  void SetReservedValue(int32_t iIndex, int32_t iValue);

 protected:
  ~KxmBrepLoop() override;

 private:
  FaceRUH m_zFaceRUH{this};
  TEdgeRing m_zTEdgeRing{this};
  BackNetRUH m_zBackNetRUH{this};
  int32_t m_iLoopType = -1;
  int32_t m_aiReserved[2] = {0, 0};
};

}  // namespace kfc
