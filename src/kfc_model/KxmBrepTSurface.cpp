// The B-rep trimmed surface: its faces, surface, internal T-edges and values.
#include "kfc_model/KxmBrepTSurface.h"

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmBrepBackNetMember.h"
#include "kfc_model/KxmBrepFace.h"
#include "kfc_model/KxmBrepSurface.h"
#include "kfc_model/KxmBrepTEdge.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_model/KxmObjectPlugin.h"
#include "kfc_utility/KxuException.h"

namespace KxmBrepTSurface_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmBrepTSurface";
}  // namespace KxmBrepTSurface_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmBrepTSurface, KxmCompRepChildElement, &KfxNewObjectOfClass<KxmBrepTSurface>)

KxmBrepTSurface::KxmBrepTSurface() = default;

KxmBrepTSurface::~KxmBrepTSurface() {
  using namespace KxmBrepTSurface_cpp;
  if (m_pMeshData == nullptr) return;
  try {
    KxmObjectPlugin* const pzPlugin = GetObjectFamily() != nullptr ? GetObjectPlugin() : nullptr;
    if (pzPlugin != nullptr) pzPlugin->OnFreeMeshData(m_pMeshData);
  }
  KXU_CATCH_LOG_FLUSH("KxmBrepTSurface::~KxmBrepTSurface", kSrc, "unexpected exception")
  m_pMeshData = nullptr;
}

void KxmBrepTSurface::SerializeContents(KxmArchive& ar) {
  using namespace KxmBrepTSurface_cpp;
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
  KXU_CATCH_RETHROW("KxmBrepTSurface::SerializeContents", kSrc)
}

void KxmBrepTSurface::SetModifyNumber(int32_t iValue) {
  NotifyChanged();
  m_iModifyNumber = iValue;
}

void KxmBrepTSurface::SetAllModifyNumber(int32_t iValue) {
  NotifyChanged();
  m_iAllModifyNumber = iValue;
}

void KxmBrepTSurface::SerializeRelations(KxmArchive& ar) {
  using namespace KxmBrepTSurface_cpp;
  try {
    KxmCompRepChildElement::SerializeRelations(ar);
    m_zFaceRing.DelaySerialize(ar);
    m_zSurfaceRUH.DelaySerialize(ar);
    if (KxmBrepBackNetLink::HasBackNetInArchive(ar, StaticRuntimeClass())) m_zBackNetRUH.DelaySerialize(ar);
    if (ar.IsRawArchive()) m_zTEdgeRing.DelaySerialize(ar);
  }
  KXU_CATCH_RETHROW_AT("KxmBrepTSurface::SerializeRelations", kSrc, 68)
}

void KxmBrepTSurface::OnDeleteElement() {
  using namespace KxmBrepTSurface_cpp;
  try {
    const KxmSmartPtr<KxmBrepSurface> pzSurface = GetSurface();
    if (!pzSurface.IsNull()) pzSurface->DeleteElement();
    RemoveAllTEdgeForZukInternalUse();
    m_zFaceRing.RemoveAll(true);
    KxmBrepBackNetLink::LeaveBackNet(this);
    KxmCompRepChildElement::OnDeleteElement();
  }
  KXU_CATCH_RETHROW("KxmBrepTSurface::OnDeleteElement", kSrc)
}

KxmSmartPtr<KxmCompRepScope> KxmBrepTSurface::FindBelongingCompRepScope() const {
  using namespace KxmBrepTSurface_cpp;
  try {
    KxmSmartPtr<KxmCompRepScope> pzScope;
    m_zBackNetRUH.GetPairElement(pzScope);
    if (pzScope.IsNull()) pzScope = GetOwnerCompRepScope();
    // Iterating takes counted pointers to the members; the ring stays as it is.
    auto& zFaces = const_cast<FaceRing&>(m_zFaceRing);
    for (auto it = zFaces.Begin(); pzScope.IsNull() && !(it == zFaces.End()); ++it)
      pzScope = (*it)->FindBelongingCompRepScope();
    return pzScope;
  }
  KXU_CATCH_RETHROW("KxmBrepTSurface::FindBelongingCompRepScope", kSrc)
}

void KxmBrepTSurface::SetSurface(const KxmSmartPtr<KxmBrepSurface>& pzSurface) {
  using namespace KxmBrepTSurface_cpp;
  try {
    if (pzSurface.IsNull()) throw KxuRuntimeError("!pzSurface.IsNull()", kSrc, __LINE__);
    m_zSurfaceRUH.Attach(&pzSurface->GetTSurfaceRUH());
  }
  KXU_CATCH_RETHROW("KxmBrepTSurface::SetSurface", kSrc)
}

void KxmBrepTSurface::RemoveSurface() {
  using namespace KxmBrepTSurface_cpp;
  try {
    m_zSurfaceRUH.Detach(true);
  }
  KXU_CATCH_RETHROW("KxmBrepTSurface::RemoveSurface", kSrc)
}

KxmSmartPtr<KxmBrepSurface> KxmBrepTSurface::GetSurface() const {
  KxmSmartPtr<KxmBrepSurface> pzSurface;
  m_zSurfaceRUH.GetPairElement(pzSurface);
  return pzSurface;
}

KxmBrepTSurface::TEdgeRing::Iterator KxmBrepTSurface::AddTEdgeForZukInternalUse(
    const KxmSmartPtr<KxmBrepTEdge>& pzTEdge) {
  using namespace KxmBrepTSurface_cpp;
  try {
    if (pzTEdge.IsNull()) throw KxuRuntimeError("!pzTEdge.IsNull()", kSrc, __LINE__);
    return m_zTEdgeRing.Add(&pzTEdge->GetTSurfaceRUH());
  }
  KXU_CATCH_RETHROW("KxmBrepTSurface::AddTEdgeForZukInternalUse", kSrc)
}

void KxmBrepTSurface::RemoveTEdgeForZukInternalUse(const KxmSmartPtr<KxmBrepTEdge>& pzTEdge) {
  using namespace KxmBrepTSurface_cpp;
  try {
    if (!IsSetTEdgeForZukInternalUse(pzTEdge))
      throw KxuRuntimeError("IsSetTEdgeForZukInternalUse(pzTEdge)", kSrc, __LINE__);
    pzTEdge->GetTSurfaceRUH().Detach(true);
  }
  KXU_CATCH_RETHROW("KxmBrepTSurface::RemoveTEdgeForZukInternalUse", kSrc)
}

void KxmBrepTSurface::RemoveAllTEdgeForZukInternalUse() {
  using namespace KxmBrepTSurface_cpp;
  try {
    m_zTEdgeRing.RemoveAll(true);
  }
  KXU_CATCH_RETHROW("KxmBrepTSurface::RemoveAllTEdgeForZukInternalUse", kSrc)
}

bool KxmBrepTSurface::IsSetTEdgeForZukInternalUse(const KxmSmartPtr<KxmBrepTEdge>& pzTEdge) const {
  using namespace KxmBrepTSurface_cpp;
  try {
    if (pzTEdge.IsNull()) throw KxuRuntimeError("!pzTEdge.IsNull()", kSrc, __LINE__);
    return m_zTEdgeRing.IsSet(&pzTEdge->GetTSurfaceRUH());
  }
  KXU_CATCH_RETHROW("KxmBrepTSurface::IsSetTEdgeForZukInternalUse", kSrc)
}

void KxmBrepTSurface::OnPostSerialize(KxmArchive& ar) {
  KxmBrepBackNetMember::OnPostSerialize<KxmCompRepChildElement>(
      this, ar, "KxmBrepTSurface::OnPostSerialize", KxmBrepTSurface_cpp::kSrc, __LINE__);
}

void KxmBrepTSurface::OnPreDeleteThisWithoutThrowEvent() {
  KxmBrepBackNetMember::OnPreDeleteThisWithoutThrowEvent<KxmCompRepChildElement>(
      this, "KxmBrepTSurface::OnPreDeleteThisWithoutThrowEvent", KxmBrepTSurface_cpp::kSrc, __LINE__);
}

KxmCompRepBackNet* KxmBrepTSurface::GetCompRepBackNet() const {
  return KxmBrepBackNetMember::GetCompRepBackNet(
      m_zBackNetRUH, "KxmBrepTSurface::GetCompRepBackNet", KxmBrepTSurface_cpp::kSrc, __LINE__);
}

KxmSmartPtr<KxmCompRep> KxmBrepTSurface::FindBelongingCompRep() const {
  return KxmBrepBackNetMember::FindBelongingCompRep(
      *this, "KxmBrepTSurface::FindBelongingCompRep", KxmBrepTSurface_cpp::kSrc, __LINE__);
}

KxmSmartPtr<KxmElementOwnerScope> KxmBrepTSurface::GetElementOwnerScope() const {
  return KxmBrepBackNetMember::GetElementOwnerScope(
      *this, "KxmBrepTSurface::GetElementOwnerScope", KxmBrepTSurface_cpp::kSrc, __LINE__);
}

int32_t KxmBrepTSurface::GetReservedValue(int32_t iIndex) const {
  return KxmBrepBackNetMember::ReservedValue(m_aiReserved, iIndex, KxmBrepTSurface_cpp::kSrc, __LINE__);
}

void KxmBrepTSurface::SetReservedValue(int32_t iIndex, int32_t iValue) {
  KxmBrepBackNetMember::ReservedValue(m_aiReserved, iIndex, KxmBrepTSurface_cpp::kSrc, __LINE__) = iValue;
}

void KxmBrepTSurface::InsertFace(const KxmSmartPtr<KxmBrepFace>& pzPos, const KxmSmartPtr<KxmBrepFace>& pzFace) {
  using namespace KxmBrepTSurface_cpp;
  try {
    if (pzFace.IsNull()) throw KxuRuntimeError("!pzFace.IsNull()", kSrc, __LINE__);
    if (IsIsolatedTSurface()) throw KxuRuntimeError("!IsIsolatedTSurface()", kSrc, __LINE__);
    m_zFaceRing.Insert(pzPos.IsNull() ? nullptr : &pzPos->GetTSurfaceRUH(), &pzFace->GetTSurfaceRUH());
  }
  KXU_CATCH_RETHROW("KxmBrepTSurface::InsertFace", kSrc)
}

void KxmBrepTSurface::AddFace(const KxmSmartPtr<KxmBrepFace>& pzFace) {
  using namespace KxmBrepTSurface_cpp;
  try {
    InsertFace(nullptr, pzFace);
  }
  KXU_CATCH_RETHROW_AT("KxmBrepTSurface::AddFace", kSrc, 163)
}

void KxmBrepTSurface::RemoveFace(const KxmSmartPtr<KxmBrepFace>& pzFace) {
  using namespace KxmBrepTSurface_cpp;
  try {
    if (!IsSetFace(pzFace)) throw KxuRuntimeError("IsSetFace(pzFace)", kSrc, __LINE__);
    pzFace->GetTSurfaceRUH().Detach(true);
  }
  KXU_CATCH_RETHROW("KxmBrepTSurface::RemoveFace", kSrc)
}

void KxmBrepTSurface::RemoveAllFace() {
  using namespace KxmBrepTSurface_cpp;
  try {
    m_zFaceRing.RemoveAll(true);
  }
  KXU_CATCH_RETHROW("KxmBrepTSurface::RemoveAllFace", kSrc)
}

bool KxmBrepTSurface::IsSetFace(const KxmSmartPtr<KxmBrepFace>& pzFace) const {
  using namespace KxmBrepTSurface_cpp;
  try {
    if (pzFace.IsNull()) throw KxuRuntimeError("!pzFace.IsNull()", kSrc, __LINE__);
    return m_zFaceRing.IsSet(&pzFace->GetTSurfaceRUH());
  }
  KXU_CATCH_RETHROW("KxmBrepTSurface::IsSetFace", kSrc)
}

void KxmBrepTSurface::SetFirstFaceAsRing(const KxmSmartPtr<KxmBrepFace>& pzFace) {
  using namespace KxmBrepTSurface_cpp;
  try {
    if (!IsSetFace(pzFace)) throw KxuRuntimeError("IsSetFace(pzFace)", kSrc, __LINE__);
    m_zFaceRing.SetFirstAsRing(&pzFace->GetTSurfaceRUH());
  }
  KXU_CATCH_RETHROW("KxmBrepTSurface::SetFirstFaceAsRing", kSrc)
}

}  // namespace kfc

namespace KxmBrepTSurface_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegistration(&kfc::KxmBrepTSurface::StaticRuntimeClass);
}  // namespace KxmBrepTSurface_cpp
