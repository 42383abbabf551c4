// The use of a face in a shell.
#include "kfc_model/KxmBrepTFace.h"

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmBrepBackNetMember.h"
#include "kfc_model/KxmBrepFace.h"
#include "kfc_model/KxmBrepShell.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_utility/KxuException.h"

namespace KxmBrepTFace_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmBrepTFace";
}  // namespace KxmBrepTFace_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmBrepTFace, KxmElement, &KfxNewObjectOfClass<KxmBrepTFace>)

KxmBrepTFace::KxmBrepTFace() = default;

KxmBrepTFace::~KxmBrepTFace() = default;

void KxmBrepTFace::SerializeContents(KxmArchive& ar) {
  using namespace KxmBrepTFace_cpp;
  try {
    KxmElement::SerializeContents(ar);
    // A negative direction travels as its 32-bit pattern (the long form).
    if (ar.IsStoring())
      ar.WriteCompactCount(static_cast<uint32_t>(m_iDirection));
    else
      m_iDirection = static_cast<int32_t>(ar.ReadCompactCount());
  }
  KXU_CATCH_RETHROW("KxmBrepTFace::SerializeContents", kSrc)
}

void KxmBrepTFace::SetDirection(int32_t iValue) {
  NotifyChanged();
  m_iDirection = iValue;
}

int32_t KxmBrepTFace::GetReservedValue(int32_t iIndex) const {
  return KxmBrepBackNetMember::ReservedValue(m_aiReserved, iIndex, KxmBrepTFace_cpp::kSrc, __LINE__);
}

void KxmBrepTFace::SetReservedValue(int32_t iIndex, int32_t iValue) {
  KxmBrepBackNetMember::ReservedValue(m_aiReserved, iIndex, KxmBrepTFace_cpp::kSrc, __LINE__) = iValue;
}

void KxmBrepTFace::SerializeRelations(KxmArchive& ar) {
  using namespace KxmBrepTFace_cpp;
  try {
    KxmElement::SerializeRelations(ar);
    m_zShellRUH.DelaySerialize(ar);
    m_zFaceRUH.DelaySerialize(ar);
  }
  KXU_CATCH_RETHROW("KxmBrepTFace::SerializeRelations", kSrc)
}

KxmSmartPtr<KxmElementOwnerScope> KxmBrepTFace::GetElementOwnerScope() const {
  return KxmBrepBackNetMember::GetElementOwnerScope(
      *this, "KxmBrepTFace::GetElementOwnerScope", KxmBrepTFace_cpp::kSrc, __LINE__);
}

void KxmBrepTFace::OnDeleteElement() {
  using namespace KxmBrepTFace_cpp;
  try {
    m_zFaceRUH.Detach(true);
    m_zShellRUH.Detach(true);
    KxmElement::OnDeleteElement();
  }
  KXU_CATCH_RETHROW("KxmBrepTFace::OnDeleteElement", kSrc)
}

KxmSmartPtr<KxmCompRepScope> KxmBrepTFace::FindBelongingCompRepScope() const {
  using namespace KxmBrepTFace_cpp;
  try {
    const KxmSmartPtr<KxmBrepShell> pzShell = GetShell();
    if (!pzShell.IsNull()) return pzShell->FindBelongingCompRepScope();
    // Only a face already in a back net answers for itself: asking it further
    // would ask its uses, this one among them, again.
    const KxmSmartPtr<KxmBrepFace> pzFace = GetFace();
    if (!pzFace.IsNull() && pzFace->GetCompRepBackNet() != nullptr) return pzFace->FindBelongingCompRepScope();
    return {};
  }
  KXU_CATCH_RETHROW("KxmBrepTFace::FindBelongingCompRepScope", kSrc)
}

KxmSmartPtr<KxmCompRep> KxmBrepTFace::FindBelongingCompRep() const {
  return KxmBrepBackNetMember::FindBelongingCompRep(
      *this, "KxmBrepTFace::FindBelongingCompRep", KxmBrepTFace_cpp::kSrc, __LINE__);
}

KxmSmartPtr<KxmBrepShell> KxmBrepTFace::GetShell() const {
  KxmSmartPtr<KxmBrepShell> pzShell;
  m_zShellRUH.GetPairElement(pzShell);
  return pzShell;
}

KxmSmartPtr<KxmBrepFace> KxmBrepTFace::GetFace() const {
  KxmSmartPtr<KxmBrepFace> pzFace;
  m_zFaceRUH.GetPairElement(pzFace);
  return pzFace;
}

}  // namespace kfc

namespace KxmBrepTFace_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegistration(&kfc::KxmBrepTFace::StaticRuntimeClass);
}  // namespace KxmBrepTFace_cpp
