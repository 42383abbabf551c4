// The 3D curve of a B-rep edge: a NURBS curve record held by the edge
#include "kfc_model/KxmBrepCurve.h"

#include "geometry_core/nh_ThreadPrivate.h"
#include "kfc_model/KxmBrepBackNetMember.h"
#include "kfc_model/KxmBrepEdge.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_utility/KxuException.h"

namespace KxmBrepCurve_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmBrepCurve";
}  // namespace KxmBrepCurve_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmBrepCurve, KxmElement, &KfxNewObjectOfClass<KxmBrepCurve>)

KxmBrepCurve::KxmBrepCurve() = default;

KxmBrepCurve::~KxmBrepCurve() = default;

void KxmBrepCurve::SerializeContents(KxmArchive& ar) {
  using namespace KxmBrepCurve_cpp;
  try {
    KxmElement::SerializeContents(ar);
    m_zCurve.Serialize(ar);
    if (ar.IsStoring()) {
      ar.WriteCompactCount(static_cast<uint32_t>(m_iDegenerateFlag));
      if (!ar.IsRawArchive()) return;
      ar.WriteCompactCount(static_cast<uint32_t>(m_iModifyNumber));
      ar.WriteCompactCount(static_cast<uint32_t>(m_iAllModifyNumber));
      return;
    }
    m_iDegenerateFlag = static_cast<int32_t>(ar.ReadCompactCount());
    if (!ar.IsRawArchive()) return;
    m_iModifyNumber = static_cast<int32_t>(ar.ReadCompactCount());
    m_iAllModifyNumber = static_cast<int32_t>(ar.ReadCompactCount());
  }
  KXU_CATCH_RETHROW("KxmBrepCurve::SerializeContents", kSrc)
}

void KxmBrepCurve::SerializeRelations(KxmArchive& ar) {
  using namespace KxmBrepCurve_cpp;
  try {
    KxmElement::SerializeRelations(ar);
    m_zEdgeRUH.DelaySerialize(ar);
  }
  KXU_CATCH_RETHROW("KxmBrepCurve::SerializeRelations", kSrc)
}

KxmSmartPtr<KxmElementOwnerScope> KxmBrepCurve::GetElementOwnerScope() const {
  return KxmBrepBackNetMember::GetElementOwnerScope(
      *this, "KxmBrepCurve::GetElementOwnerScope", KxmBrepCurve_cpp::kSrc, __LINE__);
}

void KxmBrepCurve::OnDeleteElement() {
  using namespace KxmBrepCurve_cpp;
  try {
    KxmElement::OnDeleteElement();
    m_zEdgeRUH.Detach(true);
  }
  KXU_CATCH_RETHROW("KxmBrepCurve::OnDeleteElement", kSrc)
}

KxmSmartPtr<KxmCompRepScope> KxmBrepCurve::FindBelongingCompRepScope() const {
  using namespace KxmBrepCurve_cpp;
  try {
    const KxmSmartPtr<KxmBrepEdge> pzPartner = GetEdge();
    return pzPartner.IsNull() ? KxmSmartPtr<KxmCompRepScope>() : pzPartner->FindBelongingCompRepScope();
  }
  KXU_CATCH_RETHROW("KxmBrepCurve::FindBelongingCompRepScope", kSrc)
}

KxmSmartPtr<KxmCompRep> KxmBrepCurve::FindBelongingCompRep() const {
  return KxmBrepBackNetMember::FindBelongingCompRep(
      *this, "KxmBrepCurve::FindBelongingCompRep", KxmBrepCurve_cpp::kSrc, __LINE__);
}

KxmSmartPtr<KxmBrepEdge> KxmBrepCurve::GetEdge() const {
  KxmSmartPtr<KxmBrepEdge> pzPartner;
  m_zEdgeRUH.GetPairElement(pzPartner);
  return pzPartner;
}

NW_CURVE* KxmBrepCurve::GetGeometry() {
  if (nhIsModifyCallBackSet() == 0) {
    NotifyChanged();
    NotifyModified();
  }
  return m_zCurve.Get();
}

KxmNwCurveValue& KxmBrepCurve::ModifyCurve() {
  NotifyChanged();
  return m_zCurve;
}

void KxmBrepCurve::SetDegenerateFlag(int32_t iValue) {
  NotifyChanged();
  m_iDegenerateFlag = iValue;
}

void KxmBrepCurve::SetModifyNumber(int32_t iValue) {
  NotifyChanged();
  m_iModifyNumber = iValue;
}

void KxmBrepCurve::SetAllModifyNumber(int32_t iValue) {
  NotifyChanged();
  m_iAllModifyNumber = iValue;
}

int32_t KxmBrepCurve::GetReservedValue(int32_t iIndex) const {
  return KxmBrepBackNetMember::ReservedValue(m_aiReserved, iIndex, KxmBrepCurve_cpp::kSrc, __LINE__);
}

void KxmBrepCurve::SetReservedValue(int32_t iIndex, int32_t iValue) {
  KxmBrepBackNetMember::ReservedValue(m_aiReserved, iIndex, KxmBrepCurve_cpp::kSrc, __LINE__) = iValue;
}

}  // namespace kfc

namespace KxmBrepCurve_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegistration(&kfc::KxmBrepCurve::StaticRuntimeClass);
}  // namespace KxmBrepCurve_cpp
