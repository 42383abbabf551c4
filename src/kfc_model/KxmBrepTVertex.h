// The use of a B-rep vertex by one end of an edge: held by the edge, it keeps
// the vertex alive as a member of the vertex's ring of uses.
#pragma once

#include <cstdint>

#include "kfc_model/KxmBrepRelations.h"
#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

class KxmCompRep;
class KxmCompRepScope;

/// Registered as "KxmBrepTVertex" under KxmElement, creatable by name.
class KxmBrepTVertex : public KxmElement {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  using EdgeRUH = KxmRUH1To1<KxmBrepEdgeTVertexRelation, KxmRUH1To1End::kSecond>;
  using VertexRUH = KxmRUHNTo1<KxmBrepVertexTVertexRelation>;

  KxmBrepTVertex();

  /// The element's contents, then the end member (compact count).
  void SerializeContents(KxmArchive& ar) override;
  /// The base relations, the edge link, the vertex link.
  void SerializeRelations(KxmArchive& ar) override;
  uint8_t GetElementTypeCode() const override { return 1; }
  KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
  /// Leaves the vertex (which may then go) and the edge.
  void OnDeleteElement() override;

  /// The scope of its edge; null without edge.
  KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const;
  KxmSmartPtr<KxmCompRep> FindBelongingCompRep() const;
  /// Cuts the link to the vertex, with notification; the edge link stays.
  void RemoveFromVertex();

  KxmSmartPtr<KxmBrepEdge> GetEdge() const;
  KxmSmartPtr<KxmBrepVertex> GetVertex() const;
  /// 1 start, 2 end of its edge; -1 before PrepareTVertex set it.
  int32_t GetEndMember() const { return m_iEndMember; }
  /// Announces the change first.
  void SetEndMember(int32_t iEndMember);
  /// Reserved values 0 and 1 (never archived); others throw "iIndex == 0 || iIndex == 1".
  int32_t GetReservedValue(int32_t iIndex) const;
  void SetReservedValue(int32_t iIndex, int32_t iValue);

  EdgeRUH& GetEdgeRUH() { return m_zEdgeRUH; }
  VertexRUH& GetVertexRUH() { return m_zVertexRUH; }

 protected:
  ~KxmBrepTVertex() override;

 private:
  EdgeRUH m_zEdgeRUH{this};
  VertexRUH m_zVertexRUH{this};
  int32_t m_iEndMember = -1;
  int32_t m_aiReserved[2] = {0, 0};
};

}  // namespace kfc
