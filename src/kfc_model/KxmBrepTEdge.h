// The use of a B-rep edge in a loop: a member of the loop's ring (the loop
// keeps it) and of the edge's ring of uses (it keeps the edge).
#pragma once

#include "kfc_model/KxmBrepRelations.h"
#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

class KxmCompRep;
class KxmCompRepScope;

/// Registered as "KxmBrepTEdge" under KxmElement, creatable by name.
class KxmBrepTEdge : public KxmElement {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  using LoopRUH = KxmRUHNTo1<KxmBrepLoopTEdgeRelation>;
  using EdgeRUH = KxmRUHNTo1<KxmBrepEdgeTEdgeRelation>;
  using UVGeomRUH = KxmRUH1To1<KxmBrepTEdgeUVGeomRelation, KxmRUH1To1End::kFirst>;
  using TSurfaceRUH = KxmRUHNTo1<KxmBrepTSurfaceTEdgeRelation>;

  KxmBrepTEdge();

  /// The base relations, the loop link, the edge link, the parameter geometry;
  /// the trimmed surface's internal link in memento archives only.
  void SerializeRelations(KxmArchive& ar) override;
  uint8_t GetElementTypeCode() const override { return 3; }
  KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
  /// Deletes the parameter geometry, leaves the trimmed surface, the edge
  /// (which may then go) and the loop.
  void OnDeleteElement() override;

  /// The loop's scope; else the edge's when the edge is in a back net; else null.
  KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const;
  KxmSmartPtr<KxmCompRep> FindBelongingCompRep() const;

  /// Throws "!pzUVGeom.IsNull()"; an earlier partner of either side is dropped.
  void SetUVGeom(const KxmSmartPtr<KxmBrepUVGeom>& pzUVGeom);
  /// Unlinks and releases the parameter geometry, if any.
  void RemoveUVGeom();
  KxmSmartPtr<KxmBrepUVGeom> GetUVGeom() const;
  KxmSmartPtr<KxmBrepLoop> GetLoop() const;
  KxmSmartPtr<KxmBrepEdge> GetEdge() const;
  KxmSmartPtr<KxmBrepTSurface> GetTSurface() const;

  LoopRUH& GetLoopRUH() { return m_zLoopRUH; }
  EdgeRUH& GetEdgeRUH() { return m_zEdgeRUH; }
  UVGeomRUH& GetUVGeomRUH() { return m_zUVGeomRUH; }
  TSurfaceRUH& GetTSurfaceRUH() { return m_zTSurfaceRUH; }

 protected:
  ~KxmBrepTEdge() override;

 private:
  LoopRUH m_zLoopRUH{this};
  EdgeRUH m_zEdgeRUH{this};
  UVGeomRUH m_zUVGeomRUH{this};
  TSurfaceRUH m_zTSurfaceRUH{this};
};

}  // namespace kfc
