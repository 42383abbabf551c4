// A B-rep edge: the ring of its uses (T-edges, which keep it), its start and
// end vertex uses, its 3D curve, its node in the scope's back net and values.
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

/// Registered as "KxmBrepEdge" under KxmCompRepChildElement, creatable by name.
/// End selectors: 1 start, 2 end.
class KxmBrepEdge : public KxmCompRepChildElement {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  using TEdgeRing = KxmRUH1ToN<KxmBrepEdgeTEdgeRelation>;
  using TVertexRUH = KxmRUH1To1<KxmBrepEdgeTVertexRelation, KxmRUH1To1End::kFirst>;
  using CurveRUH = KxmRUH1To1<KxmBrepEdgeCurveRelation, KxmRUH1To1End::kFirst>;
  using BackNetRUH = KxmRUHNTo1<KxmBackNetRelation<KxmBrepEdge>>;

  static constexpr int32_t kStart = 1;
  static constexpr int32_t kEnd = 2;

  KxmBrepEdge();

  /// The element's contents; in memento archives the two modify numbers.
  void SerializeContents(KxmArchive& ar) override;
  /// The base relations, T-edges, start and end T-vertex, curve, then the
  /// back-net node (memento archives, or schema 50 and above).
  void SerializeRelations(KxmArchive& ar) override;
  /// Under the back-net condition, the plug-in's attach hook of the kind.
  void OnPostSerialize(KxmArchive& ar) override;
  /// The base step, then the plug-in's detach hook of the kind.
  void OnPreDeleteThisWithoutThrowEvent() override;
  /// FindBelongingCompRepScope as an element-owner scope.
  KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
  uint8_t GetElementTypeCode() const override { return 2; }
  /// Deletes the curve, both T-vertices and the T-edges, leaves the back net,
  /// then the child element's steps.
  void OnDeleteElement() override;

  // The ring of uses. Throws "!pzTEdge.IsNull()", "IsSetTEdge(pzTEdge)"; the
  // insert also "!IsIsolatedEdge()".
  void InsertTEdge(const KxmSmartPtr<KxmBrepTEdge>& pzPos, const KxmSmartPtr<KxmBrepTEdge>& pzTEdge);
  void AddTEdge(const KxmSmartPtr<KxmBrepTEdge>& pzTEdge);
  void RemoveTEdge(const KxmSmartPtr<KxmBrepTEdge>& pzTEdge);
  void RemoveAllTEdge();
  bool IsSetTEdge(const KxmSmartPtr<KxmBrepTEdge>& pzTEdge) const;
  void SetFirstTEdgeAsRing(const KxmSmartPtr<KxmBrepTEdge>& pzTEdge);
  TEdgeRing& GetTEdgeRing() { return m_zTEdgeRing; }
  /// The edge is directly a child element of a scope.
  bool IsIsolatedEdge() const { return GetOwnerScopeRUH().IsPairSet(); }

  KxmSmartPtr<KxmBrepCurve> GetCurve() const;
  bool IsSetCurve() const { return m_zCurveRUH.IsSet(); }
  /// Throws "!pzCurve.IsNull()"; a curve of another edge moves here.
  void SetCurve(const KxmSmartPtr<KxmBrepCurve>& pzCurve);
  /// Unlinks and releases the curve, if any.
  void RemoveCurve();

  KxmSmartPtr<KxmBrepTVertex> GetStartTVertex() const;
  KxmSmartPtr<KxmBrepTVertex> GetEndTVertex() const;
  /// The T-vertex of the end, made (with its end member set) when missing.
  /// Throws "iVertex == 1 || iVertex == 2".
  KxmSmartPtr<KxmBrepTVertex> PrepareTVertex(int32_t iVertex);
  /// Unlinks and releases the start, then the end T-vertex.
  void RemoveAllTVertex();

  /// The vertex of the end's T-vertex; null when there is none. GetVertex
  /// answers null for selectors other than 1 and 2.
  KxmSmartPtr<KxmBrepVertex> GetStartVertex() const;
  KxmSmartPtr<KxmBrepVertex> GetEndVertex() const;
  KxmSmartPtr<KxmBrepVertex> GetVertex(int32_t iVertex) const;
  /// Throws "!pzStartVertex.IsNull()" / "!pzEndVertex.IsNull()"; the end's
  /// T-vertex (made when missing) joins the vertex's ring.
  void SetStartVertex(const KxmSmartPtr<KxmBrepVertex>& pzStartVertex);
  void SetEndVertex(const KxmSmartPtr<KxmBrepVertex>& pzEndVertex);
  /// Other selectors change nothing.
  void SetVertex(int32_t iVertex, const KxmSmartPtr<KxmBrepVertex>& pzVertex);
  /// The end's T-vertex leaves its vertex; the edge keeps the T-vertex.
  void RemoveStartVertex();
  void RemoveEndVertex();
  void RemoveVertex(int32_t iVertex);
  bool IsSetStartVertex() const { return !GetStartVertex().IsNull(); }
  bool IsSetEndVertex() const { return !GetEndVertex().IsNull(); }
  bool IsSetVertex(int32_t iVertex) const;

  TVertexRUH& GetStartTVertexRUH() { return m_zStartTVertexRUH; }
  TVertexRUH& GetEndTVertexRUH() { return m_zEndTVertexRUH; }
  CurveRUH& GetCurveRUH() { return m_zCurveRUH; }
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
  int32_t GetApproximationFlag() const { return m_iApproximationFlag; }
  void SetApproximationFlag(int32_t iValue) { m_iApproximationFlag = iValue; }

 protected:
  ~KxmBrepEdge() override;

 private:
  TEdgeRing m_zTEdgeRing{this};
  TVertexRUH m_zStartTVertexRUH{this};
  TVertexRUH m_zEndTVertexRUH{this};
  CurveRUH m_zCurveRUH{this};
  BackNetRUH m_zBackNetRUH{this};
  int32_t m_iModifyNumber = 0;
  int32_t m_iAllModifyNumber = 0;
  int32_t m_aiReserved[2] = {0, 0};
  int32_t m_iApproximationFlag = 0;
};

}  // namespace kfc
