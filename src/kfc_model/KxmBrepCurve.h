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

  /// The element's contents, then the curve record, the curve number and, in memento archives, the two further values.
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
  int32_t GetCurveNumber() const { return m_iCurveNumber; }
  /// Announces the change first.
  void SetCurveNumber(int32_t iNumber);

 protected:
  ~KxmBrepCurve() override;

 private:
  EdgeRUH m_zEdgeRUH{this};
  KxmNwCurveValue m_zCurve;
  int32_t m_iCurveNumber = -1;
  int32_t m_aiMementoValue[2] = {0, 0};
  int32_t m_iTransient = 0;
  int64_t m_iTransient64 = 0;
  double m_dTransient = -1.0;
};

}  // namespace kfc
