// The parameter-space geometry of a trimmed edge: two NURBS curve records held
// by the trimmed edge through a one-to-one link.
#pragma once

#include <cstdint>

#include "kfc_model/KxmBrepRelations.h"
#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmNwCurveValue.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

class KxmCompRep;
class KxmCompRepScope;

/// Registered as "KxmBrepUVGeom" under KxmElement, creatable by name.
class KxmBrepUVGeom : public KxmElement {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  using TEdgeRUH = KxmRUH1To1<KxmBrepTEdgeUVGeomRelation, KxmRUH1To1End::kSecond>;

  KxmBrepUVGeom();

  /// The element's contents, then both curve records in member order.
  void SerializeContents(KxmArchive& ar) override;
  /// The base relations, then the link to its tedge.
  void SerializeRelations(KxmArchive& ar) override;
  KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
  /// Leaves its tedge, whose reference may be the last.
  void OnDeleteElement() override;

  /// The scope of its tedge; null while unlinked.
  KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const;
  KxmSmartPtr<KxmCompRep> FindBelongingCompRep() const;

  KxmSmartPtr<KxmBrepTEdge> GetTEdge() const;
  TEdgeRUH& GetTEdgeRUH() { return m_zTEdgeRUH; }

  /// Curve 0 or 1; others throw "iIndex == 0 || iIndex == 1".
  const KxmNwCurveValue& GetCurve(int32_t iIndex) const;
  /// Announces the change, then hands out the holder.
  KxmNwCurveValue& ModifyCurve(int32_t iIndex);
  /// The 2D and the 3D curve record, lent for modification; without a
  /// geometry-modify callback on this thread the change is announced first.
  virtual NW_CURVE* GetGeometry();
  virtual NW_CURVE* Get3DGeometry();

  /// The kernel's bookkeeping of the 3D curve, never archived and stored
  /// without notice: its length type (0 none) and length (-1 none).
  int32_t Get3DLengthType() const { return m_i3DLengthType; }
  void Set3DLengthType(int32_t iValue) { m_i3DLengthType = iValue; }
  double Get3DLength() const { return m_d3DLength; }
  void Set3DLength(double dValue) { m_d3DLength = dValue; }
  /// Reserved values 0 and 1 (never archived); others throw "iIndex == 0 || iIndex == 1".
  int32_t GetReservedValue(int32_t iIndex) const;
  void SetReservedValue(int32_t iIndex, int32_t iValue);

 protected:
  ~KxmBrepUVGeom() override;

 private:
  TEdgeRUH m_zTEdgeRUH{this};
  KxmNwCurveValue m_azCurve[2];
  int32_t m_i3DLengthType = 0;
  double m_d3DLength = -1.0;
  int32_t m_aiReserved[2] = {0, 0};
};

}  // namespace kfc
