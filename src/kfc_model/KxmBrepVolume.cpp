// The back-net part and lookups of the B-rep volume.
#include "kfc_model/KxmBrepVolume.h"

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmOccTree.h"
#include "kfc_model/KxmOccurrence.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_utility/KxuException.h"

namespace KxmBrepVolume_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmBrepVolume";
constexpr uint32_t kBackNetSchema = 50;
}  // namespace KxmBrepVolume_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmBrepVolume, KxmCompRepChildElement, &KfxNewObjectOfClass<KxmBrepVolume>)

KxmBrepVolume::KxmBrepVolume() = default;

KxmBrepVolume::~KxmBrepVolume() = default;

void KxmBrepVolume::SerializeContents(KxmArchive& ar) {
  using namespace KxmBrepVolume_cpp;
  try {
    KxmCompRepChildElement::SerializeContents(ar);
    if (ar.IsStoring())
      ar.WriteValue<int32_t>(m_iUnloadedVolumeNumber);
    else
      m_iUnloadedVolumeNumber = ar.ReadValue<int32_t>();
  }
  KXU_CATCH_RETHROW_AT("KxmBrepVolume::SerializeContents", kSrc, 31)
}

void KxmBrepVolume::SetUnloadedVolumeNumber(int32_t iNumber) {
  NotifyChanged();
  m_iUnloadedVolumeNumber = iNumber;
}

void KxmBrepVolume::SerializeRelations(KxmArchive& ar) {
  using namespace KxmBrepVolume_cpp;
  try {
    KxmCompRepChildElement::SerializeRelations(ar);
    const uint32_t nSchema = ar.GetObjectSchema(StaticRuntimeClass()) & 0x7FFFFFFFu;
    if (ar.IsRawArchive() || nSchema >= kBackNetSchema) m_zBackNetRUH.DelaySerialize(ar);
  }
  KXU_CATCH_RETHROW("KxmBrepVolume::SerializeRelations", kSrc)
}

void KxmBrepVolume::OnDeleteElement() {
  using namespace KxmBrepVolume_cpp;
  try {
    m_zBackNetRUH.Detach(false);
    KxmCompRepChildElement::OnDeleteElement();
  }
  KXU_CATCH_RETHROW("KxmBrepVolume::OnDeleteElement", kSrc)
}

KxmSmartPtr<KxmCompRepScope> KxmBrepVolume::FindBelongingCompRepScope() const {
  using namespace KxmBrepVolume_cpp;
  try {
    KxmSmartPtr<KxmCompRepScope> pzScope;
    m_zBackNetRUH.GetPairElement(pzScope);
    if (pzScope.IsNull()) pzScope = GetOwnerCompRepScope();
    return pzScope;
  }
  KXU_CATCH_RETHROW("KxmBrepVolume::FindBelongingCompRepScope", kSrc)
}

KxmSmartPtr<KxmCompRep> KxmBrepVolume::FindBelongingCompRep() const {
  using namespace KxmBrepVolume_cpp;
  try {
    const KxmSmartPtr<KxmCompRepScope> pzScope = FindBelongingCompRepScope();
    return pzScope.IsNull() ? KxmSmartPtr<KxmCompRep>() : pzScope->GetOwnerCompRep();
  }
  KXU_CATCH_RETHROW("KxmBrepVolume::FindBelongingCompRep", kSrc)
}

KxmCompRepBackNet* KxmBrepVolume::GetCompRepBackNet() const {
  using namespace KxmBrepVolume_cpp;
  try {
    const auto* const pzList = m_zBackNetRUH.GetPairRUH();
    return pzList == nullptr ? nullptr : static_cast<KxmCompRepBackNet*>(pzList->GetOwner());
  }
  KXU_CATCH_RETHROW("KxmBrepVolume::GetCompRepBackNet", kSrc)
}

}  // namespace kfc

namespace KxmBrepVolume_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegistration(&kfc::KxmBrepVolume::StaticRuntimeClass);
}  // namespace KxmBrepVolume_cpp
