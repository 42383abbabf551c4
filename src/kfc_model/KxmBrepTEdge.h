// The use of a B-rep edge in a loop: a member of the loop's ring (the loop
// keeps it) and of the edge's ring of uses (it keeps the edge).
#pragma once

#include <cstdint>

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

  /// The element's contents, then the direction and boundary flags and, in
  /// memento archives and in files of schema 41-49 or 60 on, the geometry
  /// status (compact counts).
  void SerializeContents(KxmArchive& ar) override;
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
  /// Leaves the edge's ring of uses, with notification; nothing when unlinked.
  void RemoveFromEdge();
  KxmSmartPtr<KxmBrepUVGeom> GetUVGeom() const;
  KxmSmartPtr<KxmBrepLoop> GetLoop() const;
  KxmSmartPtr<KxmBrepEdge> GetEdge() const;
  KxmSmartPtr<KxmBrepTSurface> GetTSurface() const;

  LoopRUH& GetLoopRUH() { return m_zLoopRUH; }
  EdgeRUH& GetEdgeRUH() { return m_zEdgeRUH; }
  UVGeomRUH& GetUVGeomRUH() { return m_zUVGeomRUH; }
  TSurfaceRUH& GetTSurfaceRUH() { return m_zTSurfaceRUH; }

  /// 1 the use runs with its edge, -1 against it, 0 not set. Announces changes.
  int32_t GetDirectionFlag() const { return m_iDirectionFlag; }
  void SetDirectionFlag(int32_t iValue);
  /// -1 not computed, 0 on no boundary, 1..4 on a boundary of the surface's
  /// parameter range. Announces changes.
  int32_t GetBoundaryFlag() const { return m_iBoundaryFlag; }
  void SetBoundaryFlag(int32_t iValue);
  /// 1 when the use has its parameter geometry, else 0. Announces changes.
  int32_t GetGeometryStatus() const { return m_iGeometryStatus; }
  void SetGeometryStatus(int32_t iValue);
  /// 1 on the seam of a closed surface, else 0; stored without announcement.
  int32_t GetSeamFlag() const { return m_iSeamFlag; }
  void SetSeamFlag(int32_t iValue) { m_iSeamFlag = iValue; }
  /// Reserved values 0 and 1 (never archived); others throw "iIndex == 0 || iIndex == 1".
  int32_t GetReservedValue(int32_t iIndex) const;
  void SetReservedValue(int32_t iIndex, int32_t iValue);

 protected:
  ~KxmBrepTEdge() override;

 private:
  LoopRUH m_zLoopRUH{this};
  EdgeRUH m_zEdgeRUH{this};
  UVGeomRUH m_zUVGeomRUH{this};
  int32_t m_iDirectionFlag = 0;
  int32_t m_iBoundaryFlag = 0;
  int32_t m_iGeometryStatus = 0;
  TSurfaceRUH m_zTSurfaceRUH{this};
  int32_t m_iSeamFlag = 0;
  int32_t m_aiReserved[2] = {0, 0};
};

}  // namespace kfc
