// The polygon volume: its polygon set, its faces, transform, deletion and
// archive form.
#include "kfc_model/KxmPolygonVolume.h"

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmDefaultPolygonSet.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmMeshNPolygonSet.h"
#include "kfc_model/KxmPolygonSetArchiveReader.h"
#include "kfc_model/KxmPolygonSetArchiveWriter.h"
#include "kfc_utility/KxuException.h"

namespace KxmPolygonVolume_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmPolygonVolume";
// Archives whose class schema is below this carry every set as a default set.
constexpr uint32_t kCurrentFormSchema = 50;

bool st_IsOldForm(kfc::KxmArchive& ar) {
  if (ar.IsRawArchive()) return false;
  return (ar.GetObjectSchema(kfc::KxmPolygonVolume::StaticRuntimeClass()) & 0x7FFFFFFFu) < kCurrentFormSchema;
}
}  // namespace KxmPolygonVolume_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmPolygonVolume, KxmCompRepChildElement, &KfxNewObjectOfClass<KxmPolygonVolume>)

KxmPolygonVolume::KxmPolygonVolume() = default;

KxmPolygonVolume::~KxmPolygonVolume() {
  using namespace KxmPolygonVolume_cpp;
  try {
    m_zFaceRing.RemoveAll(false);
    DeletePolygonSetImplForSerialize();
  } catch (const KxuException&) {
    erLogAndFlush("KxmPolygonVolume::~KxmPolygonVolume", 0, "unexpected KxmException", kSrc, __LINE__);
  } catch (...) {
    erLogAndFlush("KxmPolygonVolume::~KxmPolygonVolume", 0, "unexpected exception", kSrc, __LINE__);
  }
}

// ---- The polygon set ----

void KxmPolygonVolume::DeletePolygonSetImplForSerialize() {
  using namespace KxmPolygonVolume_cpp;
  try {
    m_pzPolygonSet.reset();
    m_ePolygonSetType = NULL_TYPE;
  }
  KXU_CATCH_RETHROW("KxmPolygonVolume::DeletePolygonSetImplForSerialize", kSrc)
}

void KxmPolygonVolume::DeletePolygonSetImpl() {
  using namespace KxmPolygonVolume_cpp;
  try {
    NotifyChanged();
    if (m_pzPolygonSet == nullptr) return;
    m_pzPolygonSet.reset();
    NotifyChanged();
    m_ePolygonSetType = NULL_TYPE;
  }
  KXU_CATCH_RETHROW("KxmPolygonVolume::DeletePolygonSetImpl", kSrc)
}

void KxmPolygonVolume::DeletePolygonSet() {
  using namespace KxmPolygonVolume_cpp;
  try {
    DeletePolygonSetImpl();
    m_zFaceRing.RemoveAll(true);
  }
  KXU_CATCH_RETHROW("KxmPolygonVolume::DeletePolygonSet", kSrc)
}

void KxmPolygonVolume::AttachPolygonSet(std::unique_ptr<KxmDefaultPolygonSet> pzSet) {
  using namespace KxmPolygonVolume_cpp;
  try {
    NotifyChanged();
    m_ePolygonSetType = pzSet != nullptr ? DEFAULT_TYPE : NULL_TYPE;
    m_pzPolygonSet = std::move(pzSet);
  }
  KXU_CATCH_RETHROW("KxmPolygonVolume::AttachPolygonSet", kSrc)
}

void KxmPolygonVolume::AttachPolygonSet(std::unique_ptr<KxmMeshNPolygonSet> pzSet) {
  using namespace KxmPolygonVolume_cpp;
  try {
    NotifyChanged();
    m_ePolygonSetType = pzSet != nullptr ? MESHN_TYPE : NULL_TYPE;
    m_pzPolygonSet = std::move(pzSet);
  }
  KXU_CATCH_RETHROW("KxmPolygonVolume::AttachPolygonSet", kSrc)
}

KxmMeshNPolygonSet* KxmPolygonVolume::InitializePolygonSetByMeshNPolygonSet(KxmNormalVectorMode eNormalVectorMode) {
  using namespace KxmPolygonVolume_cpp;
  try {
    DeletePolygonSet();
    auto pzSet = std::make_unique<KxmMeshNPolygonSet>(eNormalVectorMode);
    KxmMeshNPolygonSet* const pzRaw = pzSet.get();
    AttachPolygonSet(std::move(pzSet));
    return pzRaw;
  }
  KXU_CATCH_RETHROW("KxmPolygonVolume::InitializePolygonSetByMeshNPolygonSet", kSrc)
}

void KxmPolygonVolume::ReplacePolygonSetByMeshNPolygonSet(std::unique_ptr<KxmMeshNPolygonSet> pzSet) {
  using namespace KxmPolygonVolume_cpp;
  try {
    DeletePolygonSet();
    AttachPolygonSet(std::move(pzSet));
  }
  KXU_CATCH_RETHROW("KxmPolygonVolume::ReplacePolygonSetByMeshNPolygonSet", kSrc)
}

KxmMeshNPolygonSet* KxmPolygonVolume::GetMeshNPolygonSet() {
  using namespace KxmPolygonVolume_cpp;
  try {
    NotifyChanged();
    return m_ePolygonSetType == MESHN_TYPE ? static_cast<KxmMeshNPolygonSet*>(m_pzPolygonSet.get()) : nullptr;
  }
  KXU_CATCH_RETHROW("KxmPolygonVolume::GetMeshNPolygonSet", kSrc)
}

KxmDefaultPolygonSet* KxmPolygonVolume::InitializePolygonSetByDefaultPolygonSet(KxmNormalVectorMode eNormalVectorMode,
                                                                                KxmUvParameterMode eUvParameterMode) {
  using namespace KxmPolygonVolume_cpp;
  try {
    DeletePolygonSet();
    auto pzSet = std::make_unique<KxmDefaultPolygonSet>(eNormalVectorMode, eUvParameterMode);
    KxmDefaultPolygonSet* const pzRaw = pzSet.get();
    AttachPolygonSet(std::move(pzSet));
    return pzRaw;
  }
  KXU_CATCH_RETHROW("KxmPolygonVolume::InitializePolygonSetByDefaultPolygonSet", kSrc)
}

void KxmPolygonVolume::ReplacePolygonSetByDefaultPolygonSet(std::unique_ptr<KxmDefaultPolygonSet> pzSet) {
  using namespace KxmPolygonVolume_cpp;
  try {
    if (m_pzPolygonSet != nullptr) DeletePolygonSetImpl();
    AttachPolygonSet(std::move(pzSet));
  }
  KXU_CATCH_RETHROW("KxmPolygonVolume::ReplacePolygonSetByDefaultPolygonSet", kSrc)
}

KxmDefaultPolygonSet* KxmPolygonVolume::GetDefaultPolygonSet() {
  using namespace KxmPolygonVolume_cpp;
  try {
    NotifyChanged();
    return m_ePolygonSetType == DEFAULT_TYPE ? static_cast<KxmDefaultPolygonSet*>(m_pzPolygonSet.get()) : nullptr;
  }
  KXU_CATCH_RETHROW("KxmPolygonVolume::GetDefaultPolygonSet", kSrc)
}

// ---- Faces ----

KxmSmartPtr<KxmPolygonFace> KxmPolygonVolume::CreateFace(int64_t iGroupIndex) {
  using namespace KxmPolygonVolume_cpp;
  try {
    if (m_bNoFaceGroupCheck == 0) {
      const KxmPolygonSet* const pzSet = m_pzPolygonSet.get();
      if (pzSet == nullptr) throw KxuRuntimeError("pzSet != NULL", kSrc, __LINE__);
      pzSet->GetAllPolygonIndexInPolygonGroup(iGroupIndex, 0, nullptr);
    }
    const KxmSmartPtr<KxmPolygonFace> pzFace = KfxCreateObject<KxmPolygonFace>(GetObjectFamily());
    if (pzFace.IsNull()) throw KxuRuntimeError("!pzFace.IsNull()", kSrc, __LINE__);
    pzFace->SetGroupIndex(iGroupIndex);
    m_zFaceRing.Add(&pzFace->GetVolumeRUH());
    return pzFace;
  }
  KXU_CATCH_RETHROW("KxmPolygonVolume::CreateFace", kSrc)
}

void KxmPolygonVolume::SetNoFaceGroupCheck(bool bNoCheck) {
  NotifyChanged();
  m_bNoFaceGroupCheck = bNoCheck ? 1 : 0;
}

// ---- Transform and deletion ----

void KxmPolygonVolume::OnTransform(double dZeroTol, const double adTransform[16]) {
  using namespace KxmPolygonVolume_cpp;
  try {
    KxmCompRepChildElement::OnTransform(dZeroTol, adTransform);
    NotifyChanged();
    if (m_pzPolygonSet != nullptr) m_pzPolygonSet->Transform(dZeroTol, adTransform);
    for (auto it = m_zFaceRing.Begin(); it != m_zFaceRing.End(); ++it) {
      const KxmSmartPtr<KxmPolygonFace> pzFace = *it;
      pzFace->TransformProperties(dZeroTol, adTransform);
      pzFace->OnPostTransformProperties(dZeroTol, adTransform);
    }
  }
  KXU_CATCH_RETHROW("KxmPolygonVolume::OnTransform", kSrc)
}

void KxmPolygonVolume::Transform(double dZeroTol, const double adTransform[16]) {
  using namespace KxmPolygonVolume_cpp;
  try {
    KxmCompRepChildElement::Transform(dZeroTol, adTransform);
  }
  KXU_CATCH_RETHROW("KxmPolygonVolume::Transform", kSrc)
}

void KxmPolygonVolume::OnDeleteElement() {
  using namespace KxmPolygonVolume_cpp;
  try {
    m_zFaceRing.DeleteAllChildren();
    DeletePolygonSet();
    KxmCompRepChildElement::OnDeleteElement();
  }
  KXU_CATCH_RETHROW("KxmPolygonVolume::OnDeleteElement", kSrc)
}

// ---- Archive ----

void KxmPolygonVolume::LoadDefaultPolygonSet(KxmArchive& ar) {
  auto pzSet = std::make_unique<KxmDefaultPolygonSet>(KXM_NORM_VEC_MODE_NO_NORMAL, KXM_UV_PARAM_MODE_NO_PARAM);
  ar >> *pzSet;
  m_pzPolygonSet = std::move(pzSet);
  m_ePolygonSetType = DEFAULT_TYPE;
}

void KxmPolygonVolume::SerializeNoFaceGroupCheck(KxmArchive& ar) {
  if (ar.IsStoring())
    ar.WriteCompactCount(static_cast<uint32_t>(m_bNoFaceGroupCheck));
  else
    m_bNoFaceGroupCheck = static_cast<int32_t>(ar.ReadCompactCount());
}

void KxmPolygonVolume::SerializeContents(KxmArchive& ar) {
  using namespace KxmPolygonVolume_cpp;
  try {
    if (st_IsOldForm(ar)) {
      SerializeContentsKfcLibVersion1(ar);
      return;
    }
    KxmCompRepChildElement::SerializeContents(ar);
    if (ar.IsStoring()) {
      ar.WriteCompactCount(static_cast<uint32_t>(m_ePolygonSetType));
      if (m_ePolygonSetType == DEFAULT_TYPE) ar << *m_pzPolygonSet;
      // Triangle sets are never held here (see the class comment); mesh-N sets
      // have no stream in this form.
    } else {
      const auto eType = static_cast<PolygonSetType>(static_cast<int32_t>(ar.ReadCompactCount()));
      if (m_pzPolygonSet != nullptr) throw KxuRuntimeError("m_pzPolygonSet.Get() == NULL", kSrc, __LINE__);
      switch (eType) {
        case NULL_TYPE: DeletePolygonSetImplForSerialize(); break;
        case DEFAULT_TYPE: LoadDefaultPolygonSet(ar); break;
        case MESHN_TYPE: m_ePolygonSetType = MESHN_TYPE; break;
        case TRIANGLE_TYPE: KfxThrowNotSupportedException();
        default: throw KxuRuntimeError("Invalid polygon set type", kSrc, __LINE__);
      }
    }
    SerializeNoFaceGroupCheck(ar);
  }
  KXU_CATCH_RETHROW("KxmPolygonVolume::SerializeContents", kSrc)
}

void KxmPolygonVolume::SerializeContentsKfcLibVersion1(KxmArchive& ar) {
  using namespace KxmPolygonVolume_cpp;
  try {
    KxmCompRepChildElement::SerializeContents(ar);
    if (ar.IsStoring()) {
      // Every set goes out as a default set; a volume without one as none.
      const PolygonSetType eType = m_pzPolygonSet == nullptr ? NULL_TYPE : DEFAULT_TYPE;
      ar.WriteCompactCount(static_cast<uint32_t>(eType));
      if (eType == DEFAULT_TYPE) ar << *m_pzPolygonSet;
    } else {
      const auto eType = static_cast<PolygonSetType>(static_cast<int32_t>(ar.ReadCompactCount()));
      if (m_pzPolygonSet != nullptr) throw KxuRuntimeError("m_pzPolygonSet.Get() == NULL", kSrc, __LINE__);
      if (eType == NULL_TYPE) DeletePolygonSetImplForSerialize();
      if (eType == DEFAULT_TYPE) LoadDefaultPolygonSet(ar);
    }
    SerializeNoFaceGroupCheck(ar);
  }
  KXU_CATCH_RETHROW("KxmPolygonVolume::SerializeContents_KfcLibVersion1", kSrc)
}

void KxmPolygonVolume::SerializeRelations(KxmArchive& ar) {
  using namespace KxmPolygonVolume_cpp;
  try {
    KxmCompRepChildElement::SerializeRelations(ar);
    m_zFaceRing.DelaySerialize(ar);
  }
  KXU_CATCH_RETHROW("KxmPolygonVolume::SerializeRelations", kSrc)
}

}  // namespace kfc

namespace KxmPolygonVolume_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegistration(&kfc::KxmPolygonVolume::StaticRuntimeClass);
}  // namespace KxmPolygonVolume_cpp
