// The B-rep edge: its uses, end vertex uses, curve, back-net node and values.
#include "kfc_model/KxmBrepEdge.h"

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmBrepBackNetMember.h"
#include "kfc_model/KxmBrepCurve.h"
#include "kfc_model/KxmBrepTEdge.h"
#include "kfc_model/KxmBrepTVertex.h"
#include "kfc_model/KxmBrepVertex.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_utility/KxuException.h"

namespace KxmBrepEdge_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmBrepEdge";
}  // namespace KxmBrepEdge_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmBrepEdge, KxmCompRepChildElement, &KfxNewObjectOfClass<KxmBrepEdge>)

KxmBrepEdge::KxmBrepEdge() = default;

KxmBrepEdge::~KxmBrepEdge() = default;

void KxmBrepEdge::SerializeContents(KxmArchive& ar) {
  using namespace KxmBrepEdge_cpp;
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
  KXU_CATCH_RETHROW("KxmBrepEdge::SerializeContents", kSrc)
}

void KxmBrepEdge::SetModifyNumber(int32_t iValue) {
  NotifyChanged();
  m_iModifyNumber = iValue;
}

void KxmBrepEdge::SetAllModifyNumber(int32_t iValue) {
  NotifyChanged();
  m_iAllModifyNumber = iValue;
}

void KxmBrepEdge::SerializeRelations(KxmArchive& ar) {
  using namespace KxmBrepEdge_cpp;
  try {
    KxmCompRepChildElement::SerializeRelations(ar);
    m_zTEdgeRing.DelaySerialize(ar);
    m_zStartTVertexRUH.DelaySerialize(ar);
    m_zEndTVertexRUH.DelaySerialize(ar);
    m_zCurveRUH.DelaySerialize(ar);
    if (KxmBrepBackNetLink::HasBackNetInArchive(ar, StaticRuntimeClass())) m_zBackNetRUH.DelaySerialize(ar);
  }
  KXU_CATCH_RETHROW("KxmBrepEdge::SerializeRelations", kSrc)
}

void KxmBrepEdge::OnDeleteElement() {
  using namespace KxmBrepEdge_cpp;
  try {
    const KxmSmartPtr<KxmBrepCurve> pzCurve = GetCurve();
    if (!pzCurve.IsNull()) pzCurve->DeleteElement();
    const KxmSmartPtr<KxmBrepTVertex> pzStart = GetStartTVertex();
    if (!pzStart.IsNull()) pzStart->DeleteElement();
    const KxmSmartPtr<KxmBrepTVertex> pzEnd = GetEndTVertex();
    if (!pzEnd.IsNull()) pzEnd->DeleteElement();
    m_zTEdgeRing.DeleteAllChildren();
    KxmBrepBackNetLink::LeaveBackNet(this);
    KxmCompRepChildElement::OnDeleteElement();
  }
  KXU_CATCH_RETHROW("KxmBrepEdge::OnDeleteElement", kSrc)
}

KxmSmartPtr<KxmCompRepScope> KxmBrepEdge::FindBelongingCompRepScope() const {
  using namespace KxmBrepEdge_cpp;
  try {
    KxmSmartPtr<KxmCompRepScope> pzScope;
    m_zBackNetRUH.GetPairElement(pzScope);
    if (pzScope.IsNull()) pzScope = GetOwnerCompRepScope();
    // Iterating takes counted pointers to the members; the ring stays as it is.
    auto& zUses = const_cast<TEdgeRing&>(m_zTEdgeRing);
    for (auto it = zUses.Begin(); pzScope.IsNull() && !(it == zUses.End()); ++it)
      pzScope = (*it)->FindBelongingCompRepScope();
    return pzScope;
  }
  KXU_CATCH_RETHROW("KxmBrepEdge::FindBelongingCompRepScope", kSrc)
}

KxmSmartPtr<KxmBrepCurve> KxmBrepEdge::GetCurve() const {
  KxmSmartPtr<KxmBrepCurve> pzCurve;
  m_zCurveRUH.GetPairElement(pzCurve);
  return pzCurve;
}

void KxmBrepEdge::SetCurve(const KxmSmartPtr<KxmBrepCurve>& pzCurve) {
  using namespace KxmBrepEdge_cpp;
  try {
    if (pzCurve.IsNull()) throw KxuRuntimeError("!pzCurve.IsNull()", kSrc, __LINE__);
    m_zCurveRUH.Attach(&pzCurve->GetEdgeRUH());
  }
  KXU_CATCH_RETHROW("KxmBrepEdge::SetCurve", kSrc)
}

void KxmBrepEdge::RemoveCurve() {
  using namespace KxmBrepEdge_cpp;
  try {
    m_zCurveRUH.Detach(true);
  }
  KXU_CATCH_RETHROW("KxmBrepEdge::RemoveCurve", kSrc)
}

KxmSmartPtr<KxmBrepTVertex> KxmBrepEdge::GetStartTVertex() const {
  KxmSmartPtr<KxmBrepTVertex> pzTVertex;
  m_zStartTVertexRUH.GetPairElement(pzTVertex);
  return pzTVertex;
}

KxmSmartPtr<KxmBrepTVertex> KxmBrepEdge::GetEndTVertex() const {
  KxmSmartPtr<KxmBrepTVertex> pzTVertex;
  m_zEndTVertexRUH.GetPairElement(pzTVertex);
  return pzTVertex;
}

KxmSmartPtr<KxmBrepTVertex> KxmBrepEdge::PrepareTVertex(int32_t iVertex) {
  using namespace KxmBrepEdge_cpp;
  try {
    if (iVertex != kStart && iVertex != kEnd) throw KxuRuntimeError("iVertex == 1 || iVertex == 2", kSrc, __LINE__);
    TVertexRUH& zLink = iVertex == kStart ? m_zStartTVertexRUH : m_zEndTVertexRUH;
    KxmSmartPtr<KxmBrepTVertex> pzTVertex;
    zLink.GetPairElement(pzTVertex);
    if (!pzTVertex.IsNull()) return pzTVertex;
    pzTVertex = KfxCreateObject<KxmBrepTVertex>(GetObjectFamily());
    if (pzTVertex.IsNull()) throw KxuRuntimeError("!pzTVertex.IsNull()", kSrc, __LINE__);
    zLink.Attach(&pzTVertex->GetEdgeRUH());
    pzTVertex->SetEndMember(iVertex);
    return pzTVertex;
  }
  KXU_CATCH_RETHROW("KxmBrepEdge::PrepareTVertex", kSrc)
}

void KxmBrepEdge::RemoveAllTVertex() {
  using namespace KxmBrepEdge_cpp;
  try {
    m_zStartTVertexRUH.Detach(true);
    m_zEndTVertexRUH.Detach(true);
  }
  KXU_CATCH_RETHROW("KxmBrepEdge::RemoveAllTVertex", kSrc)
}

KxmSmartPtr<KxmBrepVertex> KxmBrepEdge::GetStartVertex() const {
  using namespace KxmBrepEdge_cpp;
  try {
    const KxmSmartPtr<KxmBrepTVertex> pzTVertex = GetStartTVertex();
    return pzTVertex.IsNull() ? KxmSmartPtr<KxmBrepVertex>() : pzTVertex->GetVertex();
  }
  KXU_CATCH_RETHROW("KxmBrepEdge::GetStartVertex", kSrc)
}

KxmSmartPtr<KxmBrepVertex> KxmBrepEdge::GetEndVertex() const {
  using namespace KxmBrepEdge_cpp;
  try {
    const KxmSmartPtr<KxmBrepTVertex> pzTVertex = GetEndTVertex();
    return pzTVertex.IsNull() ? KxmSmartPtr<KxmBrepVertex>() : pzTVertex->GetVertex();
  }
  KXU_CATCH_RETHROW("KxmBrepEdge::GetEndVertex", kSrc)
}

KxmSmartPtr<KxmBrepVertex> KxmBrepEdge::GetVertex(int32_t iVertex) const {
  using namespace KxmBrepEdge_cpp;
  try {
    if (iVertex == kStart) return GetStartVertex();
    if (iVertex == kEnd) return GetEndVertex();
    return {};
  }
  KXU_CATCH_RETHROW_AT("KxmBrepEdge::GetVertex", kSrc, 240)
}

void KxmBrepEdge::SetStartVertex(const KxmSmartPtr<KxmBrepVertex>& pzStartVertex) {
  using namespace KxmBrepEdge_cpp;
  try {
    if (pzStartVertex.IsNull()) throw KxuRuntimeError("!pzStartVertex.IsNull()", kSrc, __LINE__);
    pzStartVertex->AddTVertex(PrepareTVertex(kStart));
  }
  KXU_CATCH_RETHROW("KxmBrepEdge::SetStartVertex", kSrc)
}

void KxmBrepEdge::SetEndVertex(const KxmSmartPtr<KxmBrepVertex>& pzEndVertex) {
  using namespace KxmBrepEdge_cpp;
  try {
    if (pzEndVertex.IsNull()) throw KxuRuntimeError("!pzEndVertex.IsNull()", kSrc, __LINE__);
    pzEndVertex->AddTVertex(PrepareTVertex(kEnd));
  }
  KXU_CATCH_RETHROW("KxmBrepEdge::SetEndVertex", kSrc)
}

void KxmBrepEdge::SetVertex(int32_t iVertex, const KxmSmartPtr<KxmBrepVertex>& pzVertex) {
  using namespace KxmBrepEdge_cpp;
  try {
    if (iVertex == kStart) SetStartVertex(pzVertex);
    if (iVertex == kEnd) SetEndVertex(pzVertex);
  }
  KXU_CATCH_RETHROW("KxmBrepEdge::SetVertex", kSrc)
}

void KxmBrepEdge::RemoveStartVertex() {
  using namespace KxmBrepEdge_cpp;
  try {
    const KxmSmartPtr<KxmBrepTVertex> pzTVertex = GetStartTVertex();
    if (!pzTVertex.IsNull()) pzTVertex->RemoveFromVertex();
  }
  KXU_CATCH_RETHROW("KxmBrepEdge::RemoveStartVertex", kSrc)
}

void KxmBrepEdge::RemoveEndVertex() {
  using namespace KxmBrepEdge_cpp;
  try {
    const KxmSmartPtr<KxmBrepTVertex> pzTVertex = GetEndTVertex();
    if (!pzTVertex.IsNull()) pzTVertex->RemoveFromVertex();
  }
  KXU_CATCH_RETHROW("KxmBrepEdge::RemoveEndVertex", kSrc)
}

void KxmBrepEdge::RemoveVertex(int32_t iVertex) {
  using namespace KxmBrepEdge_cpp;
  try {
    if (iVertex == kStart) RemoveStartVertex();
    if (iVertex == kEnd) RemoveEndVertex();
  }
  KXU_CATCH_RETHROW("KxmBrepEdge::RemoveVertex", kSrc)
}

bool KxmBrepEdge::IsSetVertex(int32_t iVertex) const {
  using namespace KxmBrepEdge_cpp;
  try {
    if (iVertex == kStart) return IsSetStartVertex();
    if (iVertex == kEnd) return IsSetEndVertex();
    return false;
  }
  KXU_CATCH_RETHROW("KxmBrepEdge::IsSetVertex", kSrc)
}

void KxmBrepEdge::OnPostSerialize(KxmArchive& ar) {
  KxmBrepBackNetMember::OnPostSerialize<KxmCompRepChildElement>(
      this, ar, "KxmBrepEdge::OnPostSerialize", KxmBrepEdge_cpp::kSrc, __LINE__);
}

void KxmBrepEdge::OnPreDeleteThisWithoutThrowEvent() {
  KxmBrepBackNetMember::OnPreDeleteThisWithoutThrowEvent<KxmCompRepChildElement>(
      this, "KxmBrepEdge::OnPreDeleteThisWithoutThrowEvent", KxmBrepEdge_cpp::kSrc, __LINE__);
}

KxmCompRepBackNet* KxmBrepEdge::GetCompRepBackNet() const {
  return KxmBrepBackNetMember::GetCompRepBackNet(
      m_zBackNetRUH, "KxmBrepEdge::GetCompRepBackNet", KxmBrepEdge_cpp::kSrc, __LINE__);
}

KxmSmartPtr<KxmCompRep> KxmBrepEdge::FindBelongingCompRep() const {
  return KxmBrepBackNetMember::FindBelongingCompRep(
      *this, "KxmBrepEdge::FindBelongingCompRep", KxmBrepEdge_cpp::kSrc, __LINE__);
}

KxmSmartPtr<KxmElementOwnerScope> KxmBrepEdge::GetElementOwnerScope() const {
  return KxmBrepBackNetMember::GetElementOwnerScope(
      *this, "KxmBrepEdge::GetElementOwnerScope", KxmBrepEdge_cpp::kSrc, __LINE__);
}

int32_t KxmBrepEdge::GetReservedValue(int32_t iIndex) const {
  return KxmBrepBackNetMember::ReservedValue(m_aiReserved, iIndex, KxmBrepEdge_cpp::kSrc, __LINE__);
}

void KxmBrepEdge::SetReservedValue(int32_t iIndex, int32_t iValue) {
  KxmBrepBackNetMember::ReservedValue(m_aiReserved, iIndex, KxmBrepEdge_cpp::kSrc, __LINE__) = iValue;
}

void KxmBrepEdge::InsertTEdge(const KxmSmartPtr<KxmBrepTEdge>& pzPos, const KxmSmartPtr<KxmBrepTEdge>& pzTEdge) {
  using namespace KxmBrepEdge_cpp;
  try {
    if (pzTEdge.IsNull()) throw KxuRuntimeError("!pzTEdge.IsNull()", kSrc, __LINE__);
    if (IsIsolatedEdge()) throw KxuRuntimeError("!IsIsolatedEdge()", kSrc, __LINE__);
    m_zTEdgeRing.Insert(pzPos.IsNull() ? nullptr : &pzPos->GetEdgeRUH(), &pzTEdge->GetEdgeRUH());
  }
  KXU_CATCH_RETHROW("KxmBrepEdge::InsertTEdge", kSrc)
}

void KxmBrepEdge::AddTEdge(const KxmSmartPtr<KxmBrepTEdge>& pzTEdge) {
  using namespace KxmBrepEdge_cpp;
  try {
    InsertTEdge(nullptr, pzTEdge);
  }
  KXU_CATCH_RETHROW("KxmBrepEdge::AddTEdge", kSrc)
}

void KxmBrepEdge::RemoveTEdge(const KxmSmartPtr<KxmBrepTEdge>& pzTEdge) {
  using namespace KxmBrepEdge_cpp;
  try {
    if (!IsSetTEdge(pzTEdge)) throw KxuRuntimeError("IsSetTEdge(pzTEdge)", kSrc, __LINE__);
    pzTEdge->GetEdgeRUH().Detach(true);
  }
  KXU_CATCH_RETHROW("KxmBrepEdge::RemoveTEdge", kSrc)
}

void KxmBrepEdge::RemoveAllTEdge() {
  using namespace KxmBrepEdge_cpp;
  try {
    m_zTEdgeRing.RemoveAll(true);
  }
  KXU_CATCH_RETHROW("KxmBrepEdge::RemoveAllTEdge", kSrc)
}

bool KxmBrepEdge::IsSetTEdge(const KxmSmartPtr<KxmBrepTEdge>& pzTEdge) const {
  using namespace KxmBrepEdge_cpp;
  try {
    if (pzTEdge.IsNull()) throw KxuRuntimeError("!pzTEdge.IsNull()", kSrc, __LINE__);
    return m_zTEdgeRing.IsSet(&pzTEdge->GetEdgeRUH());
  }
  KXU_CATCH_RETHROW("KxmBrepEdge::IsSetTEdge", kSrc)
}

void KxmBrepEdge::SetFirstTEdgeAsRing(const KxmSmartPtr<KxmBrepTEdge>& pzTEdge) {
  using namespace KxmBrepEdge_cpp;
  try {
    if (!IsSetTEdge(pzTEdge)) throw KxuRuntimeError("IsSetTEdge(pzTEdge)", kSrc, __LINE__);
    m_zTEdgeRing.SetFirstAsRing(&pzTEdge->GetEdgeRUH());
  }
  KXU_CATCH_RETHROW("KxmBrepEdge::SetFirstTEdgeAsRing", kSrc)
}

}  // namespace kfc

namespace KxmBrepEdge_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegistration(&kfc::KxmBrepEdge::StaticRuntimeClass);
}  // namespace KxmBrepEdge_cpp
