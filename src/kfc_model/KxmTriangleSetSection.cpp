// The triangle-set section element: its index, its volume and its archive form.
#include "kfc_model/KxmTriangleSetSection.h"

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmElementOwnerScope.h"
#include "kfc_model/KxmPolygonVolume.h"
#include "kfc_utility/KxuException.h"

namespace KxmTriangleSetSection_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmTriangleSetSection";
}  // namespace KxmTriangleSetSection_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmTriangleSetSection, KxmElement, &KfxNewObjectOfClass<KxmTriangleSetSection>)

KxmTriangleSetSection::KxmTriangleSetSection() = default;

KxmTriangleSetSection::~KxmTriangleSetSection() = default;

void KxmTriangleSetSection::SerializeContents(KxmArchive& ar) {
  using namespace KxmTriangleSetSection_cpp;
  try {
    KxmElement::SerializeContents(ar);
    if (ar.IsStoring()) {
      if (ar.IsRawArchive()) ar.WriteCompactCount(static_cast<uint32_t>(m_iStorageKey));
      ar.WriteCompactCount(static_cast<uint32_t>(m_iSectionIndex));
      return;
    }
    m_iStorageKey = ar.IsRawArchive() ? static_cast<int32_t>(ar.ReadCompactCount()) : 0;
    m_iSectionIndex = static_cast<int32_t>(ar.ReadCompactCount());
  }
  KXU_CATCH_RETHROW("KxmTriangleSetSection::SerializeContents", kSrc)
}

void KxmTriangleSetSection::SerializeSmartPtrs(KxmArchive& ar) {
  using namespace KxmTriangleSetSection_cpp;
  try {
    KxmElement::SerializeContents(ar);
    if (ar.IsStoring()) {
      ar << KxmSmartPtr<KxmPolygonVolume>(m_pzVolume);
      return;
    }
    KxmSmartPtr<KxmPolygonVolume> pzVolume;
    ar >> pzVolume;
    m_pzVolume = pzVolume.GetPointer();
  }
  KXU_CATCH_RETHROW("KxmTriangleSetSection::SerializeSmartPtrs", kSrc)
}

KxmSmartPtr<KxmElementOwnerScope> KxmTriangleSetSection::GetElementOwnerScope() const {
  return KxmSmartPtr<KxmElementOwnerScope>();
}

void KxmTriangleSetSection::OnDeleteElement() {
  using namespace KxmTriangleSetSection_cpp;
  try {
    KxmElement::OnDeleteElement();
  }
  KXU_CATCH_RETHROW("KxmTriangleSetSection::OnDeleteElement", kSrc)
}

}  // namespace kfc

namespace KxmTriangleSetSection_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegistration(&kfc::KxmTriangleSetSection::StaticRuntimeClass);
}  // namespace KxmTriangleSetSection_cpp
