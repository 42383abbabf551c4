// The B-rep vertex: its uses, point, back-net node and values.
#include "kfc_model/KxmBrepVertex.h"

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmBrepBackNetMember.h"
#include "kfc_model/KxmBrepEdge.h"
#include "kfc_model/KxmBrepPoint.h"
#include "kfc_model/KxmBrepTVertex.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_utility/KxuException.h"

namespace KxmBrepVertex_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmBrepVertex";
}  // namespace KxmBrepVertex_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmBrepVertex, KxmCompRepChildElement, &KfxNewObjectOfClass<KxmBrepVertex>)

KxmBrepVertex::KxmBrepVertex() = default;

KxmBrepVertex::~KxmBrepVertex() = default;

void KxmBrepVertex::SerializeContents(KxmArchive& ar) {
  using namespace KxmBrepVertex_cpp;
  try {
    KxmCompRepChildElement::SerializeContents(ar);
    if (!ar.IsRawArchive()) return;
    if (ar.IsStoring()) {
      ar.WriteValue<int32_t>(m_iModifyNumber);
      ar.WriteValue<int32_t>(m_iAllModifyNumber);
    } else {
      m_iModifyNumber = ar.ReadValue<int32_t>();
      m_iAllModifyNumber = ar.ReadValue<int32_t>();
    }
  }
  KXU_CATCH_RETHROW("KxmBrepVertex::SerializeContents", kSrc)
}

void KxmBrepVertex::SetModifyNumber(int32_t iValue) {
  NotifyChanged();
  m_iModifyNumber = iValue;
}

void KxmBrepVertex::SetAllModifyNumber(int32_t iValue) {
  NotifyChanged();
  m_iAllModifyNumber = iValue;
}

void KxmBrepVertex::SerializeRelations(KxmArchive& ar) {
  using namespace KxmBrepVertex_cpp;
  try {
    KxmCompRepChildElement::SerializeRelations(ar);
    m_zTVertexRing.DelaySerialize(ar);
    m_zPointRUH.DelaySerialize(ar);
    if (KxmBrepBackNetLink::HasBackNetInArchive(ar, StaticRuntimeClass())) m_zBackNetRUH.DelaySerialize(ar);
  }
  KXU_CATCH_RETHROW_AT("KxmBrepVertex::SerializeRelations", kSrc, 55)
}

void KxmBrepVertex::OnDeleteElement() {
  using namespace KxmBrepVertex_cpp;
  try {
    const KxmSmartPtr<KxmBrepPoint> pzPoint = GetPoint();
    if (!pzPoint.IsNull()) pzPoint->DeleteElement();
    m_zTVertexRing.RemoveAll(true);
    KxmCompRepChildElement::OnDeleteElement();
  }
  KXU_CATCH_RETHROW("KxmBrepVertex::OnDeleteElement", kSrc)
}

KxmSmartPtr<KxmCompRepScope> KxmBrepVertex::FindBelongingCompRepScope() const {
  using namespace KxmBrepVertex_cpp;
  try {
    KxmSmartPtr<KxmCompRepScope> pzScope;
    m_zBackNetRUH.GetPairElement(pzScope);
    if (pzScope.IsNull()) pzScope = GetOwnerCompRepScope();
    // Iterating takes counted pointers to the members; the ring stays as it is.
    auto& zUses = const_cast<TVertexRing&>(m_zTVertexRing);
    for (auto it = zUses.Begin(); pzScope.IsNull() && !(it == zUses.End()); ++it)
      pzScope = (*it)->FindBelongingCompRepScope();
    return pzScope;
  }
  KXU_CATCH_RETHROW("KxmBrepVertex::FindBelongingCompRepScope", kSrc)
}

bool KxmBrepVertex::IsSetEdge(const KxmSmartPtr<KxmBrepEdge>& pzEdge) const {
  using namespace KxmBrepVertex_cpp;
  try {
    if (pzEdge.IsNull()) throw KxuRuntimeError("!pzEdge.IsNull()", kSrc, __LINE__);
    return pzEdge->GetStartVertex().GetPointer() == this || pzEdge->GetEndVertex().GetPointer() == this;
  }
  KXU_CATCH_RETHROW("KxmBrepVertex::IsSetEdge", kSrc)
}

KxmSmartPtr<KxmBrepPoint> KxmBrepVertex::GetPoint() const {
  KxmSmartPtr<KxmBrepPoint> pzPoint;
  m_zPointRUH.GetPairElement(pzPoint);
  return pzPoint;
}

void KxmBrepVertex::SetPoint(const KxmSmartPtr<KxmBrepPoint>& pzPoint) {
  using namespace KxmBrepVertex_cpp;
  try {
    if (pzPoint.IsNull()) throw KxuRuntimeError("!pzPoint.IsNull()", kSrc, __LINE__);
    m_zPointRUH.Attach(&pzPoint->GetVertexRUH());
  }
  KXU_CATCH_RETHROW("KxmBrepVertex::SetPoint", kSrc)
}

void KxmBrepVertex::RemovePoint() {
  using namespace KxmBrepVertex_cpp;
  try {
    m_zPointRUH.Detach(true);
  }
  KXU_CATCH_RETHROW("KxmBrepVertex::RemovePoint", kSrc)
}

void KxmBrepVertex::OnPostSerialize(KxmArchive& ar) {
  KxmBrepBackNetMember::OnPostSerialize<KxmCompRepChildElement>(
      this, ar, "KxmBrepVertex::OnPostSerialize", KxmBrepVertex_cpp::kSrc, __LINE__);
}

void KxmBrepVertex::OnPreDeleteThisWithoutThrowEvent() {
  KxmBrepBackNetMember::OnPreDeleteThisWithoutThrowEvent<KxmCompRepChildElement>(
      this, "KxmBrepVertex::OnPreDeleteThisWithoutThrowEvent", KxmBrepVertex_cpp::kSrc, __LINE__);
}

KxmCompRepBackNet* KxmBrepVertex::GetCompRepBackNet() const {
  return KxmBrepBackNetMember::GetCompRepBackNet(
      m_zBackNetRUH, "KxmBrepVertex::GetCompRepBackNet", KxmBrepVertex_cpp::kSrc, __LINE__);
}

KxmSmartPtr<KxmCompRep> KxmBrepVertex::FindBelongingCompRep() const {
  return KxmBrepBackNetMember::FindBelongingCompRep(
      *this, "KxmBrepVertex::FindBelongingCompRep", KxmBrepVertex_cpp::kSrc, __LINE__);
}

KxmSmartPtr<KxmElementOwnerScope> KxmBrepVertex::GetElementOwnerScope() const {
  return KxmBrepBackNetMember::GetElementOwnerScope(
      *this, "KxmBrepVertex::GetElementOwnerScope", KxmBrepVertex_cpp::kSrc, __LINE__);
}

int32_t KxmBrepVertex::GetReservedValue(int32_t iIndex) const {
  return KxmBrepBackNetMember::ReservedValue(m_aiReserved, iIndex, KxmBrepVertex_cpp::kSrc, __LINE__);
}

void KxmBrepVertex::SetReservedValue(int32_t iIndex, int32_t iValue) {
  KxmBrepBackNetMember::ReservedValue(m_aiReserved, iIndex, KxmBrepVertex_cpp::kSrc, __LINE__) = iValue;
}

void KxmBrepVertex::InsertTVertex(const KxmSmartPtr<KxmBrepTVertex>& pzPos, const KxmSmartPtr<KxmBrepTVertex>& pzTVertex) {
  using namespace KxmBrepVertex_cpp;
  try {
    if (pzTVertex.IsNull()) throw KxuRuntimeError("!pzTVertex.IsNull()", kSrc, __LINE__);
    if (IsIsolatedVertex()) throw KxuRuntimeError("!IsIsolatedVertex()", kSrc, __LINE__);
    m_zTVertexRing.Insert(pzPos.IsNull() ? nullptr : &pzPos->GetVertexRUH(), &pzTVertex->GetVertexRUH());
  }
  KXU_CATCH_RETHROW("KxmBrepVertex::InsertTVertex", kSrc)
}

void KxmBrepVertex::AddTVertex(const KxmSmartPtr<KxmBrepTVertex>& pzTVertex) {
  using namespace KxmBrepVertex_cpp;
  try {
    InsertTVertex(nullptr, pzTVertex);
  }
  KXU_CATCH_RETHROW("KxmBrepVertex::AddTVertex", kSrc)
}

void KxmBrepVertex::RemoveTVertex(const KxmSmartPtr<KxmBrepTVertex>& pzTVertex) {
  using namespace KxmBrepVertex_cpp;
  try {
    if (!IsSetTVertex(pzTVertex)) throw KxuRuntimeError("IsSetTVertex(pzTVertex)", kSrc, __LINE__);
    pzTVertex->GetVertexRUH().Detach(true);
  }
  KXU_CATCH_RETHROW("KxmBrepVertex::RemoveTVertex", kSrc)
}

bool KxmBrepVertex::IsSetTVertex(const KxmSmartPtr<KxmBrepTVertex>& pzTVertex) const {
  using namespace KxmBrepVertex_cpp;
  try {
    if (pzTVertex.IsNull()) throw KxuRuntimeError("!pzTVertex.IsNull()", kSrc, __LINE__);
    return m_zTVertexRing.IsSet(&pzTVertex->GetVertexRUH());
  }
  KXU_CATCH_RETHROW("KxmBrepVertex::IsSetTVertex", kSrc)
}

void KxmBrepVertex::SetFirstTVertexAsRing(const KxmSmartPtr<KxmBrepTVertex>& pzTVertex) {
  using namespace KxmBrepVertex_cpp;
  try {
    if (!IsSetTVertex(pzTVertex)) throw KxuRuntimeError("IsSetTVertex(pzTVertex)", kSrc, __LINE__);
    m_zTVertexRing.SetFirstAsRing(&pzTVertex->GetVertexRUH());
  }
  KXU_CATCH_RETHROW("KxmBrepVertex::SetFirstTVertexAsRing", kSrc)
}

}  // namespace kfc

namespace KxmBrepVertex_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegistration(&kfc::KxmBrepVertex::StaticRuntimeClass);
}  // namespace KxmBrepVertex_cpp
