// The position of a B-rep vertex, held by the vertex through a one-to-one
// link.
#pragma once

#include <cstdint>

#include "kfc_model/KxmBrepRelations.h"
#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

class KxmCompRep;
class KxmCompRepScope;

/// Registered as "KxmBrepPoint" under KxmElement, creatable by name.
class KxmBrepPoint : public KxmElement {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  using VertexRUH = KxmRUH1To1<KxmBrepVertexPointRelation, KxmRUH1To1End::kSecond>;

  KxmBrepPoint();

  /// The element's contents, the point (three doubles) and, in memento
  /// archives, the two modify numbers (compact counts).
  void SerializeContents(KxmArchive& ar) override;
  /// The base relations, then the link to its vertex.
  void SerializeRelations(KxmArchive& ar) override;
  KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
  /// Leaves its vertex, whose reference may be the last.
  void OnDeleteElement() override;

  /// The scope of its vertex; null while unlinked.
  KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const;
  KxmSmartPtr<KxmCompRep> FindBelongingCompRep() const;

  KxmSmartPtr<KxmBrepVertex> GetVertex() const;
  VertexRUH& GetVertexRUH() { return m_zVertexRUH; }

  const double* GetPoint() const { return m_adPoint; }
  /// Announces the change first. Throws "adPoint != NULL".
  void SetPoint(const double adPoint[3]);

  /// The kernel's counters; the setters announce the change so that undo
  /// records them.
  int32_t GetModifyNumber() const { return m_iModifyNumber; }
  void SetModifyNumber(int32_t iValue);
  int32_t GetAllModifyNumber() const { return m_iAllModifyNumber; }
  void SetAllModifyNumber(int32_t iValue);
  /// Reserved values 0 and 1 (never archived); others throw "iIndex == 0 || iIndex == 1".
  int32_t GetReservedValue(int32_t iIndex) const;
  void SetReservedValue(int32_t iIndex, int32_t iValue);

 protected:
  ~KxmBrepPoint() override;

 private:
  VertexRUH m_zVertexRUH{this};
  double m_adPoint[3] = {0.0, 0.0, 0.0};
  // Counted from 0 so that one change marks a new point as modified.
  int32_t m_iModifyNumber = 0;
  int32_t m_iAllModifyNumber = 0;
  int32_t m_aiReserved[2] = {0, 0};
};

}  // namespace kfc
