// The 3D curve of a B-rep edge: a NURBS curve record held by the edge
// through a one-to-one link.
#pragma once

#include <cstdint>

#include "kfc_model/KxmBrepRelations.h"
#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmNwCurveValue.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

class KxmCompRep;
class KxmCompRepScope;

/// Registered as "KxmBrepCurve" under KxmElement, creatable by name.
class KxmBrepCurve : public KxmElement {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  using EdgeRUH = KxmRUH1To1<KxmBrepEdgeCurveRelation, KxmRUH1To1End::kSecond>;

  KxmBrepCurve();

  /// The element's contents, the curve record, the degenerate flag and, in
  /// memento archives, the two modify numbers (compact counts).
  void SerializeContents(KxmArchive& ar) override;
  /// The base relations, then the link to its edge.
  void SerializeRelations(KxmArchive& ar) override;
  KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
  /// Leaves its edge, whose reference may be the last.
  void OnDeleteElement() override;

  /// The scope of its edge; null while unlinked.
  KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const;
  KxmSmartPtr<KxmCompRep> FindBelongingCompRep() const;

  KxmSmartPtr<KxmBrepEdge> GetEdge() const;
  EdgeRUH& GetEdgeRUH() { return m_zEdgeRUH; }

  /// The curve record holder; changes go through ModifyCurve.
  const KxmNwCurveValue& GetCurve() const { return m_zCurve; }
  /// Announces the change, then hands out the holder.
  KxmNwCurveValue& ModifyCurve();
  /// The curve record, lent for modification; announced as KxmBrepSurface::GetGeometry.
  virtual NW_CURVE* GetGeometry();
  /// 1 shrunk to a point, 0 not, -1 not determined. Archived: the setter
  /// announces the change.
  int32_t GetDegenerateFlag() const { return m_iDegenerateFlag; }
  void SetDegenerateFlag(int32_t iValue);
  /// The kernel's counters; the setters announce the change so that undo
  /// records them.
  int32_t GetModifyNumber() const { return m_iModifyNumber; }
  void SetModifyNumber(int32_t iValue);
  int32_t GetAllModifyNumber() const { return m_iAllModifyNumber; }
  void SetAllModifyNumber(int32_t iValue);
  /// Reserved values 0 and 1 (never archived); others throw "iIndex == 0 || iIndex == 1".
  int32_t GetReservedValue(int32_t iIndex) const;
  void SetReservedValue(int32_t iIndex, int32_t iValue);
  /// The kernel's length cache, never archived and stored without notice: the
  /// length type (0 none) and the length (-1 when none).
  int32_t GetLengthType() const { return m_iLengthType; }
  void SetLengthType(int32_t iValue) { m_iLengthType = iValue; }
  double GetLength() const { return m_dLength; }
  void SetLength(double dValue) { m_dLength = dValue; }

 protected:
  ~KxmBrepCurve() override;

 private:
  EdgeRUH m_zEdgeRUH{this};
  KxmNwCurveValue m_zCurve;
  int32_t m_iDegenerateFlag = -1;
  int32_t m_iModifyNumber = 0;
  int32_t m_iAllModifyNumber = 0;
  int32_t m_aiReserved[2] = {0, 0};
  int32_t m_iLengthType = 0;
  double m_dLength = -1.0;
};

}  // namespace kfc
