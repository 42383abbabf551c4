// The use of an edge in a loop.
#include "kfc_model/KxmBrepTEdge.h"

#include "kfc_model/KxmBrepBackNetMember.h"
#include "kfc_model/KxmBrepEdge.h"
#include "kfc_model/KxmBrepLoop.h"
#include "kfc_model/KxmBrepTSurface.h"
#include "kfc_model/KxmBrepUVGeom.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_utility/KxuException.h"

namespace KxmBrepTEdge_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmBrepTEdge";

// Files of schemas 41-49 and 60 on carry the geometry status; those of 0-40
// and of the 5x series do not, and their uses keep the status of a new one.
bool HasGeometryStatus(const kfc::KxmArchive& ar) {
  if (ar.IsRawArchive()) return true;
  const uint32_t nSchema = ar.GetObjectSchema(kfc::KxmBrepTEdge::StaticRuntimeClass()) & 0x7FFFFFFFu;
  const uint32_t nTens = nSchema / 10;
  return nTens >= 6 || (nTens == 4 && nSchema % 10 >= 1);
}
}  // namespace KxmBrepTEdge_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmBrepTEdge, KxmElement, &KfxNewObjectOfClass<KxmBrepTEdge>)

KxmBrepTEdge::KxmBrepTEdge() = default;

KxmBrepTEdge::~KxmBrepTEdge() = default;

void KxmBrepTEdge::SetDirectionFlag(int32_t iValue) {
  NotifyChanged();
  m_iDirectionFlag = iValue;
}

void KxmBrepTEdge::SetBoundaryFlag(int32_t iValue) {
  NotifyChanged();
  m_iBoundaryFlag = iValue;
}

void KxmBrepTEdge::SetGeometryStatus(int32_t iValue) {
  NotifyChanged();
  m_iGeometryStatus = iValue;
}

int32_t KxmBrepTEdge::GetReservedValue(int32_t iIndex) const {
  return KxmBrepBackNetMember::ReservedValue(m_aiReserved, iIndex, KxmBrepTEdge_cpp::kSrc, __LINE__);
}

void KxmBrepTEdge::SetReservedValue(int32_t iIndex, int32_t iValue) {
  KxmBrepBackNetMember::ReservedValue(m_aiReserved, iIndex, KxmBrepTEdge_cpp::kSrc, __LINE__) = iValue;
}

void KxmBrepTEdge::SerializeContents(KxmArchive& ar) {
  using namespace KxmBrepTEdge_cpp;
  try {
    KxmElement::SerializeContents(ar);
    const bool bGeometryStatus = HasGeometryStatus(ar);
    if (ar.IsStoring()) {
      ar.WriteCompactCount(static_cast<uint32_t>(m_iDirectionFlag));
      ar.WriteCompactCount(static_cast<uint32_t>(m_iBoundaryFlag));
      if (bGeometryStatus) ar.WriteCompactCount(static_cast<uint32_t>(m_iGeometryStatus));
      return;
    }
    m_iDirectionFlag = static_cast<int32_t>(ar.ReadCompactCount());
    m_iBoundaryFlag = static_cast<int32_t>(ar.ReadCompactCount());
    if (bGeometryStatus) m_iGeometryStatus = static_cast<int32_t>(ar.ReadCompactCount());
  }
  KXU_CATCH_RETHROW("KxmBrepTEdge::SerializeContents", kSrc)
}

void KxmBrepTEdge::SerializeRelations(KxmArchive& ar) {
  using namespace KxmBrepTEdge_cpp;
  try {
    KxmElement::SerializeRelations(ar);
    m_zLoopRUH.DelaySerialize(ar);
    m_zEdgeRUH.DelaySerialize(ar);
    m_zUVGeomRUH.DelaySerialize(ar);
    if (ar.IsRawArchive()) m_zTSurfaceRUH.DelaySerialize(ar);
  }
  KXU_CATCH_RETHROW("KxmBrepTEdge::SerializeRelations", kSrc)
}

KxmSmartPtr<KxmElementOwnerScope> KxmBrepTEdge::GetElementOwnerScope() const {
  return KxmBrepBackNetMember::GetElementOwnerScope(
      *this, "KxmBrepTEdge::GetElementOwnerScope", KxmBrepTEdge_cpp::kSrc, __LINE__);
}

void KxmBrepTEdge::OnDeleteElement() {
  using namespace KxmBrepTEdge_cpp;
  try {
    KxmSmartPtr<KxmBrepUVGeom> pzUVGeom = GetUVGeom();
    if (!pzUVGeom.IsNull()) pzUVGeom->DeleteElement();
    m_zTSurfaceRUH.Detach(true);
    m_zEdgeRUH.Detach(true);
    m_zLoopRUH.Detach(true);
    KxmElement::OnDeleteElement();
  }
  KXU_CATCH_RETHROW("KxmBrepTEdge::OnDeleteElement", kSrc)
}

KxmSmartPtr<KxmCompRepScope> KxmBrepTEdge::FindBelongingCompRepScope() const {
  using namespace KxmBrepTEdge_cpp;
  try {
    const KxmSmartPtr<KxmBrepLoop> pzLoop = GetLoop();
    if (!pzLoop.IsNull()) return pzLoop->FindBelongingCompRepScope();
    // An edge outside every back net would ask its uses, this one among them.
    const KxmSmartPtr<KxmBrepEdge> pzEdge = GetEdge();
    if (!pzEdge.IsNull() && pzEdge->GetCompRepBackNet() != nullptr) return pzEdge->FindBelongingCompRepScope();
    return {};
  }
  KXU_CATCH_RETHROW_AT("KxmBrepTEdge::FindBelongingCompRepScope", kSrc, 100)
}

KxmSmartPtr<KxmCompRep> KxmBrepTEdge::FindBelongingCompRep() const {
  return KxmBrepBackNetMember::FindBelongingCompRep(
      *this, "KxmBrepTEdge::FindBelongingCompRep", KxmBrepTEdge_cpp::kSrc, __LINE__);
}

void KxmBrepTEdge::SetUVGeom(const KxmSmartPtr<KxmBrepUVGeom>& pzUVGeom) {
  using namespace KxmBrepTEdge_cpp;
  try {
    if (pzUVGeom.IsNull()) throw KxuRuntimeError("!pzUVGeom.IsNull()", kSrc, __LINE__);
    m_zUVGeomRUH.Attach(&pzUVGeom->GetTEdgeRUH());
  }
  KXU_CATCH_RETHROW("KxmBrepTEdge::SetUVGeom", kSrc)
}

void KxmBrepTEdge::RemoveUVGeom() {
  using namespace KxmBrepTEdge_cpp;
  try {
    m_zUVGeomRUH.Detach(true);
  }
  KXU_CATCH_RETHROW("KxmBrepTEdge::RemoveUVGeom", kSrc)
}

void KxmBrepTEdge::RemoveFromEdge() {
  using namespace KxmBrepTEdge_cpp;
  try {
    m_zEdgeRUH.Detach(true);
  }
  KXU_CATCH_RETHROW("KxmBrepTEdge::RemoveFromEdge", kSrc)
}

KxmSmartPtr<KxmBrepUVGeom> KxmBrepTEdge::GetUVGeom() const {
  KxmSmartPtr<KxmBrepUVGeom> pzUVGeom;
  m_zUVGeomRUH.GetPairElement(pzUVGeom);
  return pzUVGeom;
}

KxmSmartPtr<KxmBrepLoop> KxmBrepTEdge::GetLoop() const {
  KxmSmartPtr<KxmBrepLoop> pzLoop;
  m_zLoopRUH.GetPairElement(pzLoop);
  return pzLoop;
}

KxmSmartPtr<KxmBrepEdge> KxmBrepTEdge::GetEdge() const {
  KxmSmartPtr<KxmBrepEdge> pzEdge;
  m_zEdgeRUH.GetPairElement(pzEdge);
  return pzEdge;
}

KxmSmartPtr<KxmBrepTSurface> KxmBrepTEdge::GetTSurface() const {
  KxmSmartPtr<KxmBrepTSurface> pzTSurface;
  m_zTSurfaceRUH.GetPairElement(pzTSurface);
  return pzTSurface;
}

}  // namespace kfc

namespace KxmBrepTEdge_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegistration(&kfc::KxmBrepTEdge::StaticRuntimeClass);
}  // namespace KxmBrepTEdge_cpp
