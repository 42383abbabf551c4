// A B-rep vertex: the ring of its uses (T-vertices of edge ends, which keep
// it), its point, its node in the scope's back net and kernel values.
#pragma once

#include <cstdint>

#include "kfc_model/KxmBrepRelations.h"
#include "kfc_model/KxmCompRepBackNet.h"
#include "kfc_model/KxmCompRepChildElement.h"
#include "kfc_model/KxmRUH1To1.h"
#include "kfc_model/KxmRUH1ToN.h"
#include "kfc_model/KxmRUHNTo1.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

class KxmCompRep;
class KxmCompRepScope;

/// Registered as "KxmBrepVertex" under KxmCompRepChildElement, creatable by name.
class KxmBrepVertex : public KxmCompRepChildElement {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  using TVertexRing = KxmRUH1ToN<KxmBrepVertexTVertexRelation>;
  using PointRUH = KxmRUH1To1<KxmBrepVertexPointRelation, KxmRUH1To1End::kFirst>;
  using BackNetRUH = KxmRUHNTo1<KxmBackNetRelation<KxmBrepVertex>>;

  KxmBrepVertex();

  /// The element's contents; in memento archives the two modify numbers.
  void SerializeContents(KxmArchive& ar) override;
  /// The base relations, T-vertices, point link, then the back-net node
  /// (memento archives, or schema 50 and above).
  void SerializeRelations(KxmArchive& ar) override;
  /// Under the back-net condition, the plug-in's attach hook of the kind.
  void OnPostSerialize(KxmArchive& ar) override;
  /// The base step, then the plug-in's detach hook of the kind.
  void OnPreDeleteThisWithoutThrowEvent() override;
  /// FindBelongingCompRepScope as an element-owner scope.
  KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
  uint8_t GetElementTypeCode() const override { return 0; }
  /// Deletes the point, lets every T-vertex go (they stay on their edges), then
  /// the child element's steps. The back-net node goes with the vertex itself.
  void OnDeleteElement() override;

  // The ring of uses (no remove-all). Throws "!pzTVertex.IsNull()",
  // "IsSetTVertex(pzTVertex)"; the insert also "!IsIsolatedVertex()".
  void InsertTVertex(const KxmSmartPtr<KxmBrepTVertex>& pzPos, const KxmSmartPtr<KxmBrepTVertex>& pzTVertex);
  void AddTVertex(const KxmSmartPtr<KxmBrepTVertex>& pzTVertex);
  void RemoveTVertex(const KxmSmartPtr<KxmBrepTVertex>& pzTVertex);
  bool IsSetTVertex(const KxmSmartPtr<KxmBrepTVertex>& pzTVertex) const;
  void SetFirstTVertexAsRing(const KxmSmartPtr<KxmBrepTVertex>& pzTVertex);
  TVertexRing& GetTVertexRing() { return m_zTVertexRing; }
  /// The vertex is directly a child element of a scope.
  bool IsIsolatedVertex() const { return GetOwnerScopeRUH().IsPairSet(); }
  /// This vertex is the edge's start or end vertex. Throws "!pzEdge.IsNull()".
  bool IsSetEdge(const KxmSmartPtr<KxmBrepEdge>& pzEdge) const;

  KxmSmartPtr<KxmBrepPoint> GetPoint() const;
  bool IsSetPoint() const { return m_zPointRUH.IsSet(); }
  /// Throws "!pzPoint.IsNull()"; a point of another vertex moves here.
  void SetPoint(const KxmSmartPtr<KxmBrepPoint>& pzPoint);
  /// Unlinks and releases the point, if any.
  void RemovePoint();
  PointRUH& GetPointRUH() { return m_zPointRUH; }
  /// The scope the element belongs to (back net first); null when none.
  KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const;
  /// The owner representation of that scope; null when none.
  KxmSmartPtr<KxmCompRep> FindBelongingCompRep() const;
  /// The back net that the back-net node names; null while unlinked.
  KxmCompRepBackNet* GetCompRepBackNet() const;
  BackNetRUH& GetBackNetRUH() { return m_zBackNetRUH; }

  /// Stored in memento archives only; the setters announce the change.
  int32_t GetModifyNumber() const { return m_iModifyNumber; }
  void SetModifyNumber(int32_t iValue);
  int32_t GetAllModifyNumber() const { return m_iAllModifyNumber; }
  void SetAllModifyNumber(int32_t iValue);
  /// Reserved values 0 and 1 (never archived); others throw "iIndex == 0 || iIndex == 1".
  int32_t GetReservedValue(int32_t iIndex) const;
  void SetReservedValue(int32_t iIndex, int32_t iValue);
  int32_t GetVertexStatus() const { return m_iVertexStatus; }
  void SetVertexStatus(int32_t iValue) { m_iVertexStatus = iValue; }

 protected:
  ~KxmBrepVertex() override;

 private:
  TVertexRing m_zTVertexRing{this};
  PointRUH m_zPointRUH{this};
  BackNetRUH m_zBackNetRUH{this};
  int32_t m_iModifyNumber = 0;
  int32_t m_iAllModifyNumber = 0;
  int32_t m_aiReserved[2] = {0, 0};
  int32_t m_iVertexStatus = 0;
};

}  // namespace kfc
