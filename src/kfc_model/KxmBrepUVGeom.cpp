// The parameter-space geometry of a trimmed edge: two NURBS curve records held
#include "kfc_model/KxmBrepUVGeom.h"

#include "geometry_core/nh_ThreadPrivate.h"
#include "kfc_model/KxmBrepBackNetMember.h"
#include "kfc_model/KxmBrepTEdge.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_utility/KxuException.h"

namespace KxmBrepUVGeom_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmBrepUVGeom";
}  // namespace KxmBrepUVGeom_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmBrepUVGeom, KxmElement, &KfxNewObjectOfClass<KxmBrepUVGeom>)

KxmBrepUVGeom::KxmBrepUVGeom() = default;

KxmBrepUVGeom::~KxmBrepUVGeom() = default;

void KxmBrepUVGeom::SerializeContents(KxmArchive& ar) {
  using namespace KxmBrepUVGeom_cpp;
  try {
    KxmElement::SerializeContents(ar);
    m_azCurve[0].Serialize(ar);
    m_azCurve[1].Serialize(ar);
  }
  KXU_CATCH_RETHROW("KxmBrepUVGeom::SerializeContents", kSrc)
}

void KxmBrepUVGeom::SerializeRelations(KxmArchive& ar) {
  using namespace KxmBrepUVGeom_cpp;
  try {
    KxmElement::SerializeRelations(ar);
    m_zTEdgeRUH.DelaySerialize(ar);
  }
  KXU_CATCH_RETHROW("KxmBrepUVGeom::SerializeRelations", kSrc)
}

KxmSmartPtr<KxmElementOwnerScope> KxmBrepUVGeom::GetElementOwnerScope() const {
  return KxmBrepBackNetMember::GetElementOwnerScope(
      *this, "KxmBrepUVGeom::GetElementOwnerScope", KxmBrepUVGeom_cpp::kSrc, __LINE__);
}

void KxmBrepUVGeom::OnDeleteElement() {
  using namespace KxmBrepUVGeom_cpp;
  try {
    KxmElement::OnDeleteElement();
    m_zTEdgeRUH.Detach(true);
  }
  KXU_CATCH_RETHROW("KxmBrepUVGeom::OnDeleteElement", kSrc)
}

KxmSmartPtr<KxmCompRepScope> KxmBrepUVGeom::FindBelongingCompRepScope() const {
  using namespace KxmBrepUVGeom_cpp;
  try {
    const KxmSmartPtr<KxmBrepTEdge> pzPartner = GetTEdge();
    return pzPartner.IsNull() ? KxmSmartPtr<KxmCompRepScope>() : pzPartner->FindBelongingCompRepScope();
  }
  KXU_CATCH_RETHROW("KxmBrepUVGeom::FindBelongingCompRepScope", kSrc)
}

KxmSmartPtr<KxmCompRep> KxmBrepUVGeom::FindBelongingCompRep() const {
  return KxmBrepBackNetMember::FindBelongingCompRep(
      *this, "KxmBrepUVGeom::FindBelongingCompRep", KxmBrepUVGeom_cpp::kSrc, __LINE__);
}

KxmSmartPtr<KxmBrepTEdge> KxmBrepUVGeom::GetTEdge() const {
  KxmSmartPtr<KxmBrepTEdge> pzPartner;
  m_zTEdgeRUH.GetPairElement(pzPartner);
  return pzPartner;
}

const KxmNwCurveValue& KxmBrepUVGeom::GetCurve(int32_t iIndex) const {
  using namespace KxmBrepUVGeom_cpp;
  if (iIndex != 0 && iIndex != 1) throw KxuRuntimeError("iIndex == 0 || iIndex == 1", kSrc, __LINE__);
  return m_azCurve[iIndex];
}

NW_CURVE* KxmBrepUVGeom::GetGeometry() {
  if (nhIsModifyCallBackSet() == 0) NotifyChanged();
  return m_azCurve[0].Get();
}

NW_CURVE* KxmBrepUVGeom::Get3DGeometry() {
  if (nhIsModifyCallBackSet() == 0) NotifyChanged();
  return m_azCurve[1].Get();
}

KxmNwCurveValue& KxmBrepUVGeom::ModifyCurve(int32_t iIndex) {
  using namespace KxmBrepUVGeom_cpp;
  if (iIndex != 0 && iIndex != 1) throw KxuRuntimeError("iIndex == 0 || iIndex == 1", kSrc, __LINE__);
  NotifyChanged();
  return m_azCurve[iIndex];
}

int32_t KxmBrepUVGeom::GetReservedValue(int32_t iIndex) const {
  return KxmBrepBackNetMember::ReservedValue(m_aiReserved, iIndex, KxmBrepUVGeom_cpp::kSrc, __LINE__);
}

void KxmBrepUVGeom::SetReservedValue(int32_t iIndex, int32_t iValue) {
  KxmBrepBackNetMember::ReservedValue(m_aiReserved, iIndex, KxmBrepUVGeom_cpp::kSrc, __LINE__) = iValue;
}

}  // namespace kfc

namespace KxmBrepUVGeom_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegistration(&kfc::KxmBrepUVGeom::StaticRuntimeClass);
}  // namespace KxmBrepUVGeom_cpp
