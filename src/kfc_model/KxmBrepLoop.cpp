// The B-rep loop: its face link, its T-edges, its back-net node and loop type.
#include "kfc_model/KxmBrepLoop.h"

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmBrepBackNetMember.h"
#include "kfc_model/KxmBrepFace.h"
#include "kfc_model/KxmBrepTEdge.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_utility/KxuException.h"

namespace KxmBrepLoop_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmBrepLoop";
}  // namespace KxmBrepLoop_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmBrepLoop, KxmElement, &KfxNewObjectOfClass<KxmBrepLoop>)

KxmBrepLoop::KxmBrepLoop() = default;

KxmBrepLoop::~KxmBrepLoop() = default;

void KxmBrepLoop::SerializeContents(KxmArchive& ar) {
  using namespace KxmBrepLoop_cpp;
  try {
    KxmElement::SerializeContents(ar);
    if (ar.IsStoring())
      ar.WriteValue<int32_t>(m_iLoopType);
    else
      m_iLoopType = ar.ReadValue<int32_t>();
  }
  KXU_CATCH_RETHROW("KxmBrepLoop::SerializeContents", kSrc)
}

void KxmBrepLoop::SerializeRelations(KxmArchive& ar) {
  using namespace KxmBrepLoop_cpp;
  try {
    KxmElement::SerializeRelations(ar);
    m_zFaceRUH.DelaySerialize(ar);
    m_zTEdgeRing.DelaySerialize(ar);
    if (KxmBrepBackNetLink::HasBackNetInArchive(ar, StaticRuntimeClass())) m_zBackNetRUH.DelaySerialize(ar);
  }
  KXU_CATCH_RETHROW_AT("KxmBrepLoop::SerializeRelations", kSrc, 50)
}

void KxmBrepLoop::OnDeleteElement() {
  using namespace KxmBrepLoop_cpp;
  try {
    m_zTEdgeRing.DeleteAllChildren();
    m_zFaceRUH.Detach(true);
    KxmBrepBackNetLink::LeaveBackNet(this);
    KxmElement::OnDeleteElement();
  }
  KXU_CATCH_RETHROW("KxmBrepLoop::OnDeleteElement", kSrc)
}

KxmSmartPtr<KxmCompRepScope> KxmBrepLoop::FindBelongingCompRepScope() const {
  using namespace KxmBrepLoop_cpp;
  try {
    KxmSmartPtr<KxmCompRepScope> pzScope;
    m_zBackNetRUH.GetPairElement(pzScope);
    if (!pzScope.IsNull()) return pzScope;
    const KxmSmartPtr<KxmBrepFace> pzFace = GetFace();
    return pzFace.IsNull() ? KxmSmartPtr<KxmCompRepScope>() : pzFace->FindBelongingCompRepScope();
  }
  KXU_CATCH_RETHROW("KxmBrepLoop::FindBelongingCompRepScope", kSrc)
}

KxmBrepLoop::TEdgeIterator KxmBrepLoop::InsertTEdge(TEdgeIterator itPos, const KxmSmartPtr<KxmBrepTEdge>& pzTEdge) {
  using namespace KxmBrepLoop_cpp;
  try {
    if (pzTEdge.IsNull()) throw KxuRuntimeError("!pzTEdge.IsNull()", kSrc, __LINE__);
    KxmBrepTEdge::LoopRUH* const pzPos = itPos == m_zTEdgeRing.End() ? nullptr : itPos.GetCurrentRUH();
    return m_zTEdgeRing.Insert(pzPos, &pzTEdge->GetLoopRUH());
  }
  KXU_CATCH_RETHROW("KxmBrepLoop::InsertTEdge", kSrc)
}

KxmBrepLoop::TEdgeIterator KxmBrepLoop::RemoveTEdge(TEdgeIterator itPos) {
  using namespace KxmBrepLoop_cpp;
  try {
    KxmBrepTEdge::LoopRUH* const pPairRUH = itPos == m_zTEdgeRing.End() ? nullptr : itPos.GetCurrentRUH();
    if (pPairRUH == nullptr) throw KxuRuntimeError("pPairRUH != NULL", kSrc, __LINE__);
    // An iterator of another loop would unlink that loop's member.
    if (pPairRUH->GetPairRUH() != &m_zTEdgeRing)
      throw KxuRuntimeError("pPairRUH->m_pzPairRUH == this", kSrc, __LINE__);
    TEdgeIterator itNext = itPos;
    ++itNext;
    pPairRUH->Detach(true);
    return itNext;
  }
  KXU_CATCH_RETHROW("KxmBrepLoop::RemoveTEdge", kSrc)
}

KxmSmartPtr<KxmBrepFace> KxmBrepLoop::GetFace() const {
  KxmSmartPtr<KxmBrepFace> pzFace;
  m_zFaceRUH.GetPairElement(pzFace);
  return pzFace;
}

void KxmBrepLoop::SetLoopType(int32_t iValue) {
  NotifyChanged();
  m_iLoopType = iValue;
}

void KxmBrepLoop::OnPostSerialize(KxmArchive& ar) {
  KxmBrepBackNetMember::OnPostSerialize<KxmElement>(
      this, ar, "KxmBrepLoop::OnPostSerialize", KxmBrepLoop_cpp::kSrc, __LINE__);
}

void KxmBrepLoop::OnPreDeleteThisWithoutThrowEvent() {
  KxmBrepBackNetMember::OnPreDeleteThisWithoutThrowEvent<KxmElement>(
      this, "KxmBrepLoop::OnPreDeleteThisWithoutThrowEvent", KxmBrepLoop_cpp::kSrc, __LINE__);
}

KxmCompRepBackNet* KxmBrepLoop::GetCompRepBackNet() const {
  return KxmBrepBackNetMember::GetCompRepBackNet(
      m_zBackNetRUH, "KxmBrepLoop::GetCompRepBackNet", KxmBrepLoop_cpp::kSrc, __LINE__);
}

KxmSmartPtr<KxmCompRep> KxmBrepLoop::FindBelongingCompRep() const {
  return KxmBrepBackNetMember::FindBelongingCompRep(
      *this, "KxmBrepLoop::FindBelongingCompRep", KxmBrepLoop_cpp::kSrc, __LINE__);
}

KxmSmartPtr<KxmElementOwnerScope> KxmBrepLoop::GetElementOwnerScope() const {
  return KxmBrepBackNetMember::GetElementOwnerScope(
      *this, "KxmBrepLoop::GetElementOwnerScope", KxmBrepLoop_cpp::kSrc, __LINE__);
}

int32_t KxmBrepLoop::GetReservedValue(int32_t iIndex) const {
  return KxmBrepBackNetMember::ReservedValue(m_aiReserved, iIndex, KxmBrepLoop_cpp::kSrc, __LINE__);
}

void KxmBrepLoop::SetReservedValue(int32_t iIndex, int32_t iValue) {
  KxmBrepBackNetMember::ReservedValue(m_aiReserved, iIndex, KxmBrepLoop_cpp::kSrc, __LINE__) = iValue;
}

void KxmBrepLoop::InsertTEdge(const KxmSmartPtr<KxmBrepTEdge>& pzPos, const KxmSmartPtr<KxmBrepTEdge>& pzTEdge) {
  using namespace KxmBrepLoop_cpp;
  try {
    if (pzTEdge.IsNull()) throw KxuRuntimeError("!pzTEdge.IsNull()", kSrc, __LINE__);
    m_zTEdgeRing.Insert(pzPos.IsNull() ? nullptr : &pzPos->GetLoopRUH(), &pzTEdge->GetLoopRUH());
  }
  KXU_CATCH_RETHROW("KxmBrepLoop::InsertTEdge", kSrc)
}

void KxmBrepLoop::AddTEdge(const KxmSmartPtr<KxmBrepTEdge>& pzTEdge) {
  using namespace KxmBrepLoop_cpp;
  try {
    InsertTEdge(nullptr, pzTEdge);
  }
  KXU_CATCH_RETHROW("KxmBrepLoop::AddTEdge", kSrc)
}

void KxmBrepLoop::RemoveTEdge(const KxmSmartPtr<KxmBrepTEdge>& pzTEdge) {
  using namespace KxmBrepLoop_cpp;
  try {
    if (!IsSetTEdge(pzTEdge)) throw KxuRuntimeError("IsSetTEdge(pzTEdge)", kSrc, __LINE__);
    pzTEdge->GetLoopRUH().Detach(true);
  }
  KXU_CATCH_RETHROW("KxmBrepLoop::RemoveTEdge", kSrc)
}

void KxmBrepLoop::RemoveAllTEdge() {
  using namespace KxmBrepLoop_cpp;
  try {
    m_zTEdgeRing.RemoveAll(true);
  }
  KXU_CATCH_RETHROW("KxmBrepLoop::RemoveAllTEdge", kSrc)
}

bool KxmBrepLoop::IsSetTEdge(const KxmSmartPtr<KxmBrepTEdge>& pzTEdge) const {
  using namespace KxmBrepLoop_cpp;
  try {
    if (pzTEdge.IsNull()) throw KxuRuntimeError("!pzTEdge.IsNull()", kSrc, __LINE__);
    return m_zTEdgeRing.IsSet(&pzTEdge->GetLoopRUH());
  }
  KXU_CATCH_RETHROW("KxmBrepLoop::IsSetTEdge", kSrc)
}

void KxmBrepLoop::SetFirstTEdgeAsRing(const KxmSmartPtr<KxmBrepTEdge>& pzTEdge) {
  using namespace KxmBrepLoop_cpp;
  try {
    if (!IsSetTEdge(pzTEdge)) throw KxuRuntimeError("IsSetTEdge(pzTEdge)", kSrc, __LINE__);
    m_zTEdgeRing.SetFirstAsRing(&pzTEdge->GetLoopRUH());
  }
  KXU_CATCH_RETHROW("KxmBrepLoop::SetFirstTEdgeAsRing", kSrc)
}

}  // namespace kfc

namespace KxmBrepLoop_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegistration(&kfc::KxmBrepLoop::StaticRuntimeClass);
}  // namespace KxmBrepLoop_cpp
