// The polygon face: its group index, its link into the volume's face list and
// its archive form.
#include "kfc_model/KxmPolygonFace.h"

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmElementOwnerScope.h"
#include "kfc_model/KxmPolygonVolume.h"
#include "kfc_utility/KxuException.h"

namespace KxmPolygonFace_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmPolygonFace";
}  // namespace KxmPolygonFace_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmPolygonFace, KxmElement, &KfxNewObjectOfClass<KxmPolygonFace>)

KxmPolygonFace::KxmPolygonFace() = default;

KxmPolygonFace::~KxmPolygonFace() = default;

void KxmPolygonFace::SerializeContents(KxmArchive& ar) {
  using namespace KxmPolygonFace_cpp;
  try {
    KxmElement::SerializeContents(ar);
    if (ar.IsStoring())
      ar.WriteCompactCount64(static_cast<uint64_t>(m_iGroupIndex));
    else
      m_iGroupIndex = static_cast<int64_t>(ar.ReadCompactCount64());
  }
  KXU_CATCH_RETHROW("KxmPolygonFace::SerializeContents", kSrc)
}

void KxmPolygonFace::SerializeRelations(KxmArchive& ar) {
  using namespace KxmPolygonFace_cpp;
  try {
    KxmElement::SerializeRelations(ar);
    m_zVolumeRUH.DelaySerialize(ar);
  }
  KXU_CATCH_RETHROW("KxmPolygonFace::SerializeRelations", kSrc)
}

KxmSmartPtr<KxmPolygonVolume> KxmPolygonFace::GetPolygonVolume() const {
  KxmSmartPtr<KxmPolygonVolume> pzVolume;
  m_zVolumeRUH.GetPairElement(pzVolume);
  return pzVolume;
}

KxmSmartPtr<KxmElementOwnerScope> KxmPolygonFace::GetElementOwnerScope() const {
  using namespace KxmPolygonFace_cpp;
  try {
    const KxmSmartPtr<KxmPolygonVolume> pzVolume = GetPolygonVolume();
    if (pzVolume.IsNull()) return KxmSmartPtr<KxmElementOwnerScope>();
    return pzVolume->GetElementOwnerScope();
  }
  KXU_CATCH_RETHROW("KxmPolygonFace::GetElementOwner", kSrc)
}

void KxmPolygonFace::OnDeleteElement() {
  using namespace KxmPolygonFace_cpp;
  try {
    m_zVolumeRUH.Detach(true);
    KxmElement::OnDeleteElement();
  }
  KXU_CATCH_RETHROW("KxmPolygonFace::OnDeleteElement", kSrc)
}

void KxmPolygonFace::SetGroupIndex(int64_t iGroupIndex) {
  NotifyChanged();
  m_iGroupIndex = iGroupIndex;
}

}  // namespace kfc

namespace KxmPolygonFace_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegistration(&kfc::KxmPolygonFace::StaticRuntimeClass);
}  // namespace KxmPolygonFace_cpp
