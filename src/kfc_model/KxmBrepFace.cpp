// The B-rep face: its uses, loops, trimmed surface, back-net node and values.
#include "kfc_model/KxmBrepFace.h"

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmBrepBackNetMember.h"
#include "kfc_model/KxmBrepLoop.h"
#include "kfc_model/KxmBrepTFace.h"
#include "kfc_model/KxmBrepTSurface.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_model/KxmObjectPlugin.h"
#include "kfc_utility/KxuException.h"

namespace KxmBrepFace_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmBrepFace";
}  // namespace KxmBrepFace_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmBrepFace, KxmCompRepChildElement, &KfxNewObjectOfClass<KxmBrepFace>)

KxmBrepFace::KxmBrepFace() = default;

KxmBrepFace::~KxmBrepFace() {
  using namespace KxmBrepFace_cpp;
  if (m_pMeshData == nullptr) return;
  try {
    KxmObjectPlugin* const pzPlugin = GetObjectFamily() != nullptr ? GetObjectPlugin() : nullptr;
    if (pzPlugin != nullptr) pzPlugin->OnFreeMeshData(m_pMeshData);
  }
  KXU_CATCH_LOG_FLUSH("KxmBrepFace::~KxmBrepFace", kSrc, "unexpected exception")
  m_pMeshData = nullptr;
}

void KxmBrepFace::SerializeContents(KxmArchive& ar) {
  using namespace KxmBrepFace_cpp;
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
  KXU_CATCH_RETHROW("KxmBrepFace::SerializeContents", kSrc)
}

void KxmBrepFace::SetModifyNumber(int32_t iValue) {
  NotifyChanged();
  m_iModifyNumber = iValue;
}

void KxmBrepFace::SetAllModifyNumber(int32_t iValue) {
  NotifyChanged();
  m_iAllModifyNumber = iValue;
}

void KxmBrepFace::SerializeRelations(KxmArchive& ar) {
  using namespace KxmBrepFace_cpp;
  try {
    KxmCompRepChildElement::SerializeRelations(ar);
    m_zTFaceRing.DelaySerialize(ar);
    m_zLoopRing.DelaySerialize(ar);
    m_zTSurfaceRUH.DelaySerialize(ar);
    if (KxmBrepBackNetLink::HasBackNetInArchive(ar, StaticRuntimeClass())) m_zBackNetRUH.DelaySerialize(ar);
  }
  KXU_CATCH_RETHROW_AT("KxmBrepFace::SerializeRelations", kSrc, 66)
}

void KxmBrepFace::OnDeleteElement() {
  using namespace KxmBrepFace_cpp;
  try {
    m_zLoopRing.DeleteAllChildren();
    m_zTFaceRing.DeleteAllChildren();
    KxmBrepBackNetLink::LeaveBackNet(this);
    KxmCompRepChildElement::OnDeleteElement();
  }
  KXU_CATCH_RETHROW("KxmBrepFace::OnDeleteElement", kSrc)
}

KxmSmartPtr<KxmCompRepScope> KxmBrepFace::FindBelongingCompRepScope() const {
  using namespace KxmBrepFace_cpp;
  try {
    KxmSmartPtr<KxmCompRepScope> pzScope;
    m_zBackNetRUH.GetPairElement(pzScope);
    if (pzScope.IsNull()) pzScope = GetOwnerCompRepScope();
    // Iterating takes counted pointers to the members; the ring stays as it is.
    auto& zUses = const_cast<TFaceRing&>(m_zTFaceRing);
    for (auto it = zUses.Begin(); pzScope.IsNull() && !(it == zUses.End()); ++it)
      pzScope = (*it)->FindBelongingCompRepScope();
    return pzScope;
  }
  KXU_CATCH_RETHROW("KxmBrepFace::FindBelongingCompRepScope", kSrc)
}

KxmSmartPtr<KxmBrepLoop> KxmBrepFace::GetOuterLoop() const {
  using namespace KxmBrepFace_cpp;
  try {
    auto& zLoops = const_cast<LoopRing&>(m_zLoopRing);
    for (auto it = zLoops.Begin(); !(it == zLoops.End()); ++it) {
      KxmSmartPtr<KxmBrepLoop> pzLoop = *it;
      if (pzLoop->IsOuter()) return pzLoop;
    }
    return {};
  }
  KXU_CATCH_RETHROW_AT("KxmBrepFace::GetOuterLoop", kSrc, 269)
}

bool KxmBrepFace::SetOuterLoop(const KxmSmartPtr<KxmBrepLoop>& pzOuterLoop) {
  using namespace KxmBrepFace_cpp;
  try {
    if (pzOuterLoop.IsNull()) throw KxuRuntimeError("!pzOuterLoop.IsNull()", kSrc, __LINE__);
    if (!pzOuterLoop->IsOuter()) throw KxuRuntimeError("pzOuterLoop->IsOuter()", kSrc, __LINE__);
    if (IsSetOuterLoop()) RemoveOuterLoop();
    KxmSmartPtr<KxmBrepLoop> pzFirst;
    if (!m_zLoopRing.IsEmpty()) pzFirst = m_zLoopRing.GetFirstRUH()->GetObject();
    InsertLoop(pzFirst, pzOuterLoop);
    return true;
  }
  KXU_CATCH_RETHROW("KxmBrepFace::SetOuterLoop", kSrc)
}

void KxmBrepFace::AddInnerLoop(const KxmSmartPtr<KxmBrepLoop>& pzLoop) {
  using namespace KxmBrepFace_cpp;
  try {
    if (pzLoop.IsNull()) throw KxuRuntimeError("!pzLoop.IsNull()", kSrc, __LINE__);
    if (!pzLoop->IsInner()) throw KxuRuntimeError("pzLoop->IsInner()", kSrc, __LINE__);
    InsertLoop(nullptr, pzLoop);
  }
  KXU_CATCH_RETHROW("KxmBrepFace::AddInnerLoop", kSrc)
}

bool KxmBrepFace::RemoveOuterLoop() {
  using namespace KxmBrepFace_cpp;
  try {
    const KxmSmartPtr<KxmBrepLoop> pzOuter = GetOuterLoop();
    if (pzOuter.IsNull()) return false;
    RemoveLoop(pzOuter);
    return true;
  }
  KXU_CATCH_RETHROW("KxmBrepFace::RemoveOuterLoop", kSrc)
}

void KxmBrepFace::RemoveInnerLoop(const KxmSmartPtr<KxmBrepLoop>& pzLoop) {
  using namespace KxmBrepFace_cpp;
  try {
    if (pzLoop.IsNull()) throw KxuRuntimeError("!pzLoop.IsNull()", kSrc, __LINE__);
    if (!pzLoop->IsInner()) throw KxuRuntimeError("pzLoop->IsInner()", kSrc, __LINE__);
    RemoveLoop(pzLoop);
  }
  KXU_CATCH_RETHROW("KxmBrepFace::RemoveInnerLoop", kSrc)
}

void KxmBrepFace::RemoveFromTSurface() {
  using namespace KxmBrepFace_cpp;
  try {
    m_zTSurfaceRUH.Detach(true);
  }
  KXU_CATCH_RETHROW("KxmBrepFace::RemoveFromTSurface", kSrc)
}

KxmSmartPtr<KxmBrepTSurface> KxmBrepFace::GetTSurface() const {
  KxmSmartPtr<KxmBrepTSurface> pzTSurface;
  m_zTSurfaceRUH.GetPairElement(pzTSurface);
  return pzTSurface;
}

void KxmBrepFace::OnPostSerialize(KxmArchive& ar) {
  KxmBrepBackNetMember::OnPostSerialize<KxmCompRepChildElement>(
      this, ar, "KxmBrepFace::OnPostSerialize", KxmBrepFace_cpp::kSrc, __LINE__);
}

void KxmBrepFace::OnPreDeleteThisWithoutThrowEvent() {
  KxmBrepBackNetMember::OnPreDeleteThisWithoutThrowEvent<KxmCompRepChildElement>(
      this, "KxmBrepFace::OnPreDeleteThisWithoutThrowEvent", KxmBrepFace_cpp::kSrc, __LINE__);
}

KxmCompRepBackNet* KxmBrepFace::GetCompRepBackNet() const {
  return KxmBrepBackNetMember::GetCompRepBackNet(
      m_zBackNetRUH, "KxmBrepFace::GetCompRepBackNet", KxmBrepFace_cpp::kSrc, __LINE__);
}

KxmSmartPtr<KxmCompRep> KxmBrepFace::FindBelongingCompRep() const {
  return KxmBrepBackNetMember::FindBelongingCompRep(
      *this, "KxmBrepFace::FindBelongingCompRep", KxmBrepFace_cpp::kSrc, __LINE__);
}

KxmSmartPtr<KxmElementOwnerScope> KxmBrepFace::GetElementOwnerScope() const {
  return KxmBrepBackNetMember::GetElementOwnerScope(
      *this, "KxmBrepFace::GetElementOwnerScope", KxmBrepFace_cpp::kSrc, __LINE__);
}

int32_t KxmBrepFace::GetReservedValue(int32_t iIndex) const {
  return KxmBrepBackNetMember::ReservedValue(m_aiReserved, iIndex, KxmBrepFace_cpp::kSrc, __LINE__);
}

void KxmBrepFace::SetReservedValue(int32_t iIndex, int32_t iValue) {
  KxmBrepBackNetMember::ReservedValue(m_aiReserved, iIndex, KxmBrepFace_cpp::kSrc, __LINE__) = iValue;
}

void KxmBrepFace::InsertTFace(const KxmSmartPtr<KxmBrepTFace>& pzPos, const KxmSmartPtr<KxmBrepTFace>& pzTFace) {
  using namespace KxmBrepFace_cpp;
  try {
    if (pzTFace.IsNull()) throw KxuRuntimeError("!pzTFace.IsNull()", kSrc, __LINE__);
    if (IsIsolatedFace()) throw KxuRuntimeError("!IsIsolatedFace()", kSrc, __LINE__);
    m_zTFaceRing.Insert(pzPos.IsNull() ? nullptr : &pzPos->GetFaceRUH(), &pzTFace->GetFaceRUH());
  }
  KXU_CATCH_RETHROW("KxmBrepFace::InsertTFace", kSrc)
}

void KxmBrepFace::AddTFace(const KxmSmartPtr<KxmBrepTFace>& pzTFace) {
  using namespace KxmBrepFace_cpp;
  try {
    InsertTFace(nullptr, pzTFace);
  }
  KXU_CATCH_RETHROW("KxmBrepFace::AddTFace", kSrc)
}

void KxmBrepFace::RemoveTFace(const KxmSmartPtr<KxmBrepTFace>& pzTFace) {
  using namespace KxmBrepFace_cpp;
  try {
    if (!IsSetTFace(pzTFace)) throw KxuRuntimeError("IsSetTFace(pzTFace)", kSrc, __LINE__);
    pzTFace->GetFaceRUH().Detach(true);
  }
  KXU_CATCH_RETHROW("KxmBrepFace::RemoveTFace", kSrc)
}

void KxmBrepFace::RemoveAllTFace() {
  using namespace KxmBrepFace_cpp;
  try {
    m_zTFaceRing.RemoveAll(true);
  }
  KXU_CATCH_RETHROW("KxmBrepFace::RemoveAllTFace", kSrc)
}

bool KxmBrepFace::IsSetTFace(const KxmSmartPtr<KxmBrepTFace>& pzTFace) const {
  using namespace KxmBrepFace_cpp;
  try {
    if (pzTFace.IsNull()) throw KxuRuntimeError("!pzTFace.IsNull()", kSrc, __LINE__);
    return m_zTFaceRing.IsSet(&pzTFace->GetFaceRUH());
  }
  KXU_CATCH_RETHROW("KxmBrepFace::IsSetTFace", kSrc)
}

void KxmBrepFace::SetFirstTFaceAsRing(const KxmSmartPtr<KxmBrepTFace>& pzTFace) {
  using namespace KxmBrepFace_cpp;
  try {
    if (!IsSetTFace(pzTFace)) throw KxuRuntimeError("IsSetTFace(pzTFace)", kSrc, __LINE__);
    m_zTFaceRing.SetFirstAsRing(&pzTFace->GetFaceRUH());
  }
  KXU_CATCH_RETHROW("KxmBrepFace::SetFirstTFaceAsRing", kSrc)
}

void KxmBrepFace::InsertLoop(const KxmSmartPtr<KxmBrepLoop>& pzPos, const KxmSmartPtr<KxmBrepLoop>& pzLoop) {
  using namespace KxmBrepFace_cpp;
  try {
    if (pzLoop.IsNull()) throw KxuRuntimeError("!pzLoop.IsNull()", kSrc, __LINE__);
    m_zLoopRing.Insert(pzPos.IsNull() ? nullptr : &pzPos->GetFaceRUH(), &pzLoop->GetFaceRUH());
  }
  KXU_CATCH_RETHROW("KxmBrepFace::InsertLoop", kSrc)
}

void KxmBrepFace::RemoveLoop(const KxmSmartPtr<KxmBrepLoop>& pzLoop) {
  using namespace KxmBrepFace_cpp;
  try {
    if (!IsSetLoop(pzLoop)) throw KxuRuntimeError("IsSetLoop(pzLoop)", kSrc, __LINE__);
    pzLoop->GetFaceRUH().Detach(true);
  }
  KXU_CATCH_RETHROW("KxmBrepFace::RemoveLoop", kSrc)
}

void KxmBrepFace::RemoveAllLoop() {
  using namespace KxmBrepFace_cpp;
  try {
    m_zLoopRing.RemoveAll(true);
  }
  KXU_CATCH_RETHROW("KxmBrepFace::RemoveAllLoop", kSrc)
}

bool KxmBrepFace::IsSetLoop(const KxmSmartPtr<KxmBrepLoop>& pzLoop) const {
  using namespace KxmBrepFace_cpp;
  try {
    if (pzLoop.IsNull()) throw KxuRuntimeError("!pzLoop.IsNull()", kSrc, __LINE__);
    return m_zLoopRing.IsSet(&pzLoop->GetFaceRUH());
  }
  KXU_CATCH_RETHROW("KxmBrepFace::IsSetLoop", kSrc)
}

void KxmBrepFace::SetFirstLoopAsRing(const KxmSmartPtr<KxmBrepLoop>& pzLoop) {
  using namespace KxmBrepFace_cpp;
  try {
    if (!IsSetLoop(pzLoop)) throw KxuRuntimeError("IsSetLoop(pzLoop)", kSrc, __LINE__);
    m_zLoopRing.SetFirstAsRing(&pzLoop->GetFaceRUH());
  }
  KXU_CATCH_RETHROW("KxmBrepFace::SetFirstLoopAsRing", kSrc)
}

}  // namespace kfc

namespace KxmBrepFace_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegistration(&kfc::KxmBrepFace::StaticRuntimeClass);
}  // namespace KxmBrepFace_cpp
