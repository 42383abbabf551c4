// The surface of a B-rep trimmed surface: a NURBS surface record held by the
#include "kfc_model/KxmBrepSurface.h"

#include "geometry_core/nh_ThreadPrivate.h"
#include "kfc_model/KxmBrepBackNetMember.h"
#include "kfc_model/KxmBrepTSurface.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_utility/KxuException.h"

namespace KxmBrepSurface_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmBrepSurface";
}  // namespace KxmBrepSurface_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmBrepSurface, KxmElement, &KfxNewObjectOfClass<KxmBrepSurface>)

KxmBrepSurface::KxmBrepSurface() = default;

KxmBrepSurface::~KxmBrepSurface() = default;

void KxmBrepSurface::SerializeContents(KxmArchive& ar) {
  using namespace KxmBrepSurface_cpp;
  try {
    KxmElement::SerializeContents(ar);
    m_zSurface.Serialize(ar);
    if (!ar.IsRawArchive()) return;
    if (ar.IsStoring()) {
      ar.WriteCompactCount(static_cast<uint32_t>(m_iModifyNumber));
      ar.WriteCompactCount(static_cast<uint32_t>(m_iAllModifyNumber));
      return;
    }
    m_iModifyNumber = static_cast<int32_t>(ar.ReadCompactCount());
    m_iAllModifyNumber = static_cast<int32_t>(ar.ReadCompactCount());
  }
  KXU_CATCH_RETHROW("KxmBrepSurface::SerializeContents", kSrc)
}

void KxmBrepSurface::SerializeRelations(KxmArchive& ar) {
  using namespace KxmBrepSurface_cpp;
  try {
    KxmElement::SerializeRelations(ar);
    m_zTSurfaceRUH.DelaySerialize(ar);
  }
  KXU_CATCH_RETHROW("KxmBrepSurface::SerializeRelations", kSrc)
}

KxmSmartPtr<KxmElementOwnerScope> KxmBrepSurface::GetElementOwnerScope() const {
  return KxmBrepBackNetMember::GetElementOwnerScope(
      *this, "KxmBrepSurface::GetElementOwnerScope", KxmBrepSurface_cpp::kSrc, __LINE__);
}

void KxmBrepSurface::OnDeleteElement() {
  using namespace KxmBrepSurface_cpp;
  try {
    KxmElement::OnDeleteElement();
    m_zTSurfaceRUH.Detach(true);
  }
  KXU_CATCH_RETHROW("KxmBrepSurface::OnDeleteElement", kSrc)
}

KxmSmartPtr<KxmCompRepScope> KxmBrepSurface::FindBelongingCompRepScope() const {
  using namespace KxmBrepSurface_cpp;
  try {
    const KxmSmartPtr<KxmBrepTSurface> pzPartner = GetTSurface();
    return pzPartner.IsNull() ? KxmSmartPtr<KxmCompRepScope>() : pzPartner->FindBelongingCompRepScope();
  }
  KXU_CATCH_RETHROW("KxmBrepSurface::FindBelongingCompRepScope", kSrc)
}

KxmSmartPtr<KxmCompRep> KxmBrepSurface::FindBelongingCompRep() const {
  return KxmBrepBackNetMember::FindBelongingCompRep(
      *this, "KxmBrepSurface::FindBelongingCompRep", KxmBrepSurface_cpp::kSrc, __LINE__);
}

KxmSmartPtr<KxmBrepTSurface> KxmBrepSurface::GetTSurface() const {
  KxmSmartPtr<KxmBrepTSurface> pzPartner;
  m_zTSurfaceRUH.GetPairElement(pzPartner);
  return pzPartner;
}

KxmNfSurfaceValue& KxmBrepSurface::ModifySurface() {
  NotifyChanged();
  return m_zSurface;
}

NF_SURFACE* KxmBrepSurface::GetGeometry() {
  if (nhIsModifyCallBackSet() == 0) {
    NotifyChanged();
    NotifyModified();
  }
  return m_zSurface.Get();
}

void KxmBrepSurface::SetModifyNumber(int32_t iValue) {
  NotifyChanged();
  m_iModifyNumber = iValue;
}

void KxmBrepSurface::SetAllModifyNumber(int32_t iValue) {
  NotifyChanged();
  m_iAllModifyNumber = iValue;
}

int32_t KxmBrepSurface::GetReservedValue(int32_t iIndex) const {
  return KxmBrepBackNetMember::ReservedValue(m_aiReserved, iIndex, KxmBrepSurface_cpp::kSrc, __LINE__);
}

void KxmBrepSurface::SetReservedValue(int32_t iIndex, int32_t iValue) {
  KxmBrepBackNetMember::ReservedValue(m_aiReserved, iIndex, KxmBrepSurface_cpp::kSrc, __LINE__) = iValue;
}

}  // namespace kfc

namespace KxmBrepSurface_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegistration(&kfc::KxmBrepSurface::StaticRuntimeClass);
}  // namespace KxmBrepSurface_cpp
