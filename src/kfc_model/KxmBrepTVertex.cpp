// The use of a vertex by an edge end.
#include "kfc_model/KxmBrepTVertex.h"

#include "kfc_model/KxmBrepBackNetMember.h"
#include "kfc_model/KxmBrepEdge.h"
#include "kfc_model/KxmBrepVertex.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_utility/KxuException.h"

namespace KxmBrepTVertex_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmBrepTVertex";
}  // namespace KxmBrepTVertex_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmBrepTVertex, KxmElement, &KfxNewObjectOfClass<KxmBrepTVertex>)

KxmBrepTVertex::KxmBrepTVertex() = default;

KxmBrepTVertex::~KxmBrepTVertex() = default;

void KxmBrepTVertex::SerializeContents(KxmArchive& ar) {
  using namespace KxmBrepTVertex_cpp;
  try {
    KxmElement::SerializeContents(ar);
    if (ar.IsStoring())
      ar.WriteCompactCount(static_cast<uint32_t>(m_iEndMember));
    else
      m_iEndMember = static_cast<int32_t>(ar.ReadCompactCount());
  }
  KXU_CATCH_RETHROW("KxmBrepTVertex::SerializeContents", kSrc)
}

void KxmBrepTVertex::SerializeRelations(KxmArchive& ar) {
  using namespace KxmBrepTVertex_cpp;
  try {
    KxmElement::SerializeRelations(ar);
    m_zEdgeRUH.DelaySerialize(ar);
    m_zVertexRUH.DelaySerialize(ar);
  }
  KXU_CATCH_RETHROW("KxmBrepTVertex::SerializeRelations", kSrc)
}

KxmSmartPtr<KxmElementOwnerScope> KxmBrepTVertex::GetElementOwnerScope() const {
  return KxmBrepBackNetMember::GetElementOwnerScope(
      *this, "KxmBrepTVertex::GetElementOwnerScope", KxmBrepTVertex_cpp::kSrc, __LINE__);
}

void KxmBrepTVertex::OnDeleteElement() {
  using namespace KxmBrepTVertex_cpp;
  try {
    m_zVertexRUH.Detach(true);
    KxmElement::OnDeleteElement();
    // Last: the edge's reference may be the one that keeps this element.
    m_zEdgeRUH.Detach(true);
  }
  KXU_CATCH_RETHROW("KxmBrepTVertex::OnDeleteElement", kSrc)
}

KxmSmartPtr<KxmCompRepScope> KxmBrepTVertex::FindBelongingCompRepScope() const {
  using namespace KxmBrepTVertex_cpp;
  try {
    const KxmSmartPtr<KxmBrepEdge> pzEdge = GetEdge();
    return pzEdge.IsNull() ? KxmSmartPtr<KxmCompRepScope>() : pzEdge->FindBelongingCompRepScope();
  }
  KXU_CATCH_RETHROW_AT("KxmBrepTVertex::FindBelongingCompRepScope", kSrc, 73)
}

KxmSmartPtr<KxmCompRep> KxmBrepTVertex::FindBelongingCompRep() const {
  return KxmBrepBackNetMember::FindBelongingCompRep(
      *this, "KxmBrepTVertex::FindBelongingCompRep", KxmBrepTVertex_cpp::kSrc, __LINE__);
}

void KxmBrepTVertex::RemoveFromVertex() {
  using namespace KxmBrepTVertex_cpp;
  try {
    m_zVertexRUH.Detach(true);
  }
  KXU_CATCH_RETHROW("KxmBrepTVertex::RemoveFromVertex", kSrc)
}

KxmSmartPtr<KxmBrepEdge> KxmBrepTVertex::GetEdge() const {
  KxmSmartPtr<KxmBrepEdge> pzEdge;
  m_zEdgeRUH.GetPairElement(pzEdge);
  return pzEdge;
}

KxmSmartPtr<KxmBrepVertex> KxmBrepTVertex::GetVertex() const {
  KxmSmartPtr<KxmBrepVertex> pzVertex;
  m_zVertexRUH.GetPairElement(pzVertex);
  return pzVertex;
}

void KxmBrepTVertex::SetEndMember(int32_t iEndMember) {
  NotifyChanged();
  m_iEndMember = iEndMember;
}

int32_t KxmBrepTVertex::GetReservedValue(int32_t iIndex) const {
  return KxmBrepBackNetMember::ReservedValue(m_aiReserved, iIndex, KxmBrepTVertex_cpp::kSrc, __LINE__);
}

void KxmBrepTVertex::SetReservedValue(int32_t iIndex, int32_t iValue) {
  KxmBrepBackNetMember::ReservedValue(m_aiReserved, iIndex, KxmBrepTVertex_cpp::kSrc, __LINE__) = iValue;
}

}  // namespace kfc

namespace KxmBrepTVertex_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegistration(&kfc::KxmBrepTVertex::StaticRuntimeClass);
}  // namespace KxmBrepTVertex_cpp
