// The position of a B-rep vertex, held by the vertex through a one-to-one
#include "kfc_model/KxmBrepPoint.h"

#include "kfc_model/KxmBrepBackNetMember.h"
#include "kfc_model/KxmBrepVertex.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_utility/KxuException.h"

namespace KxmBrepPoint_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmBrepPoint";
}  // namespace KxmBrepPoint_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmBrepPoint, KxmElement, &KfxNewObjectOfClass<KxmBrepPoint>)

KxmBrepPoint::KxmBrepPoint() = default;

KxmBrepPoint::~KxmBrepPoint() = default;

void KxmBrepPoint::SerializeContents(KxmArchive& ar) {
  using namespace KxmBrepPoint_cpp;
  try {
    KxmElement::SerializeContents(ar);
    if (ar.IsStoring()) {
      for (const double d : m_adPoint) ar.WriteValue<double>(d);
      if (!ar.IsRawArchive()) return;
      ar.WriteCompactCount(static_cast<uint32_t>(m_iModifyNumber));
      ar.WriteCompactCount(static_cast<uint32_t>(m_iAllModifyNumber));
      return;
    }
    for (double& d : m_adPoint) d = ar.ReadValue<double>();
    if (!ar.IsRawArchive()) return;
    m_iModifyNumber = static_cast<int32_t>(ar.ReadCompactCount());
    m_iAllModifyNumber = static_cast<int32_t>(ar.ReadCompactCount());
  }
  KXU_CATCH_RETHROW("KxmBrepPoint::SerializeContents", kSrc)
}

void KxmBrepPoint::SerializeRelations(KxmArchive& ar) {
  using namespace KxmBrepPoint_cpp;
  try {
    KxmElement::SerializeRelations(ar);
    m_zVertexRUH.DelaySerialize(ar);
  }
  KXU_CATCH_RETHROW("KxmBrepPoint::SerializeRelations", kSrc)
}

KxmSmartPtr<KxmElementOwnerScope> KxmBrepPoint::GetElementOwnerScope() const {
  return KxmBrepBackNetMember::GetElementOwnerScope(
      *this, "KxmBrepPoint::GetElementOwnerScope", KxmBrepPoint_cpp::kSrc, __LINE__);
}

void KxmBrepPoint::OnDeleteElement() {
  using namespace KxmBrepPoint_cpp;
  try {
    KxmElement::OnDeleteElement();
    m_zVertexRUH.Detach(true);
  }
  KXU_CATCH_RETHROW("KxmBrepPoint::OnDeleteElement", kSrc)
}

KxmSmartPtr<KxmCompRepScope> KxmBrepPoint::FindBelongingCompRepScope() const {
  using namespace KxmBrepPoint_cpp;
  try {
    const KxmSmartPtr<KxmBrepVertex> pzPartner = GetVertex();
    return pzPartner.IsNull() ? KxmSmartPtr<KxmCompRepScope>() : pzPartner->FindBelongingCompRepScope();
  }
  KXU_CATCH_RETHROW("KxmBrepPoint::FindBelongingCompRepScope", kSrc)
}

KxmSmartPtr<KxmCompRep> KxmBrepPoint::FindBelongingCompRep() const {
  return KxmBrepBackNetMember::FindBelongingCompRep(
      *this, "KxmBrepPoint::FindBelongingCompRep", KxmBrepPoint_cpp::kSrc, __LINE__);
}

KxmSmartPtr<KxmBrepVertex> KxmBrepPoint::GetVertex() const {
  KxmSmartPtr<KxmBrepVertex> pzPartner;
  m_zVertexRUH.GetPairElement(pzPartner);
  return pzPartner;
}

void KxmBrepPoint::SetPoint(const double adPoint[3]) {
  using namespace KxmBrepPoint_cpp;
  try {
    if (adPoint == nullptr) throw KxuRuntimeError("adPoint != NULL", kSrc, __LINE__);
    NotifyChanged();
    for (int i = 0; i < 3; ++i) m_adPoint[i] = adPoint[i];
  }
  KXU_CATCH_RETHROW("KxmBrepPoint::SetPoint", kSrc)
}

void KxmBrepPoint::SetModifyNumber(int32_t iValue) {
  NotifyChanged();
  m_iModifyNumber = iValue;
}

void KxmBrepPoint::SetAllModifyNumber(int32_t iValue) {
  NotifyChanged();
  m_iAllModifyNumber = iValue;
}

int32_t KxmBrepPoint::GetReservedValue(int32_t iIndex) const {
  return KxmBrepBackNetMember::ReservedValue(m_aiReserved, iIndex, KxmBrepPoint_cpp::kSrc, __LINE__);
}

void KxmBrepPoint::SetReservedValue(int32_t iIndex, int32_t iValue) {
  KxmBrepBackNetMember::ReservedValue(m_aiReserved, iIndex, KxmBrepPoint_cpp::kSrc, __LINE__) = iValue;
}

}  // namespace kfc

namespace KxmBrepPoint_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegistration(&kfc::KxmBrepPoint::StaticRuntimeClass);
}  // namespace KxmBrepPoint_cpp
