// A point set of a component representation: storage form, transform and
// archive contents.
#include "kfc_model/KxmMultiPoint.h"

#include <memory>
#include <vector>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmModelEvent.h"
#include "kfc_model/KxmPointArray.h"
#include "kfc_model/KxmPointArrayWithAttr.h"
#include "kfc_utility/KxuException.h"

namespace KxmMultiPoint_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmMultiPoint";
// Model event of a changed shape.
constexpr int32_t kEventShapeChanged = 7;
// Stored schemas below this one carry the plain point vector only.
constexpr uint32_t kFirstSchemaWithStorageType = 50;

// A stored plain point vector comes back as an attributed array without attributes.
std::unique_ptr<kfc::KxmPointArrayWithAttr> st_ReadPlainPoints(kfc::KxmArchive& ar) {
  std::vector<kfc::_fw_vec> vecPoint = kfc::KxmPointArray::ReadPointVector(ar);
  auto pzNew = std::make_unique<kfc::KxmPointArrayWithAttr>(false, false, false);
  pzNew->SwapPointVec_OnlyForSerialize(vecPoint);
  return pzNew;
}
}  // namespace KxmMultiPoint_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmMultiPoint, KxmCompRepChildElement, &KfxNewObjectOfClass<KxmMultiPoint>)

KxmMultiPoint::KxmMultiPoint() : m_pzMultiPointImpl(std::make_unique<KxmPointArrayWithAttr>(false, false, false)) {}

KxmMultiPoint::~KxmMultiPoint() = default;

void KxmMultiPoint::AnnounceChange() {
  NotifyChanged();
  SendModelEvent(KxmModelEvent{KxmMultiPoint_cpp::kEventShapeChanged, this});
}

void KxmMultiPoint::SerializeContents(KxmArchive& ar) {
  using namespace KxmMultiPoint_cpp;
  try {
    if (m_pzMultiPointImpl.get() == nullptr) throw KxuRuntimeError("m_pzMultiPointImpl.Get() != NULL", kSrc, __LINE__);
    const uint32_t nSchema = ar.GetObjectSchema(StaticRuntimeClass()) & 0x7FFFFFFFu;
    if (!ar.IsRawArchive() && nSchema < kFirstSchemaWithStorageType) {
      SerializeContents_KFCver1(ar);
      return;
    }
    KxmCompRepChildElement::SerializeContents(ar);
    if (ar.IsStoring()) {
      ar.WriteCompactCount(static_cast<uint32_t>(m_eType));
      if (m_eType == ARRAY_TYPE) {
        static_cast<KxmPointArray&>(*m_pzMultiPointImpl).Serialize(ar);
      } else if (m_eType == ARRAY_ATTR_TYPE) {
        static_cast<KxmPointArrayWithAttr&>(*m_pzMultiPointImpl).Serialize(ar);
      }
      return;
    }
    const uint32_t nType = ar.ReadCompactCount();
    // Read aside: a record that fails half-way leaves the storage as it was.
    auto pzNew = std::make_unique<KxmPointArrayWithAttr>(false, false, false);
    if (nType == ARRAY_TYPE) {
      // The plain array's record is its point vector.
      pzNew = st_ReadPlainPoints(ar);
    } else if (nType == CLOUD_TYPE) {
      throw KxuRuntimeError("point cloud storage is not available", kSrc, __LINE__);
    } else if (nType == ARRAY_ATTR_TYPE) {
      pzNew->Serialize(ar);
    }
    m_pzMultiPointImpl = std::move(pzNew);
    m_eType = ARRAY_ATTR_TYPE;
  }
  KXU_CATCH_RETHROW("KxmMultiPoint::SerializeContents", kSrc)
}

void KxmMultiPoint::SerializeContents_KFCver1(KxmArchive& ar) {
  using namespace KxmMultiPoint_cpp;
  try {
    KxmCompRepChildElement::SerializeContents(ar);
    if (ar.IsStoring()) {
      std::vector<_fw_vec> vecPoint(m_pzMultiPointImpl->GetAllPoint(0, nullptr));
      m_pzMultiPointImpl->GetAllPoint(vecPoint.size(), vecPoint.data());
      KxmPointArray::WritePointVector(ar, vecPoint);
      return;
    }
    m_pzMultiPointImpl = st_ReadPlainPoints(ar);
    m_eType = ARRAY_ATTR_TYPE;
  }
  KXU_CATCH_RETHROW("KxmMultiPoint::SerializeContents_KFCver1", kSrc)
}

void KxmMultiPoint::OnTransform(double dZeroTol, const double adTransform[16]) {
  using namespace KxmMultiPoint_cpp;
  try {
    if (m_pzMultiPointImpl != nullptr) {
      AnnounceChange();
      KxmMultiPointImpl* const pTransformed = m_pzMultiPointImpl->Transform(dZeroTol, adTransform);
      if (pTransformed == nullptr) throw KxuRuntimeError("pTransformed != NULL", kSrc, __LINE__);
      if (pTransformed != m_pzMultiPointImpl.get()) m_pzMultiPointImpl.reset(pTransformed);
    }
    KxmCompRepChildElement::OnTransform(dZeroTol, adTransform);
  }
  KXU_CATCH_RETHROW("KxmMultiPoint::OnTransform", kSrc)
}

void KxmMultiPoint::Transform(double dZeroTol, const double adTransform[16]) {
  using namespace KxmMultiPoint_cpp;
  try {
    KxmCompRepChildElement::Transform(dZeroTol, adTransform);
  }
  KXU_CATCH_RETHROW("KxmMultiPoint::Transform", kSrc)
}

uint32_t KxmMultiPoint::GetRequiredIndexSizeForZukInternalUse() const {
  using namespace KxmMultiPoint_cpp;
  try {
    return m_pzMultiPointImpl->GetRequiredIndexSizeForZukInternalUse();
  }
  KXU_CATCH_RETHROW("KxmMultiPoint::GetRequiredIndexSizeForZukInternalUse", kSrc)
}

KxmPointArrayWithAttr* KxmMultiPoint::InitializeMultiPointByPointArray(bool bHasColor, bool bHasIntensity,
                                                                       bool bHasNormal) {
  using namespace KxmMultiPoint_cpp;
  try {
    auto pzNew = std::make_unique<KxmPointArrayWithAttr>(bHasColor, bHasIntensity, bHasNormal);
    AnnounceChange();
    KxmPointArrayWithAttr* const pzArray = pzNew.get();
    m_pzMultiPointImpl = std::move(pzNew);
    m_eType = ARRAY_ATTR_TYPE;
    return pzArray;
  }
  KXU_CATCH_RETHROW("KxmMultiPoint::InitializeMultiPointByPointArray", kSrc)
}

uint64_t KxmMultiPoint::GetAllPoint(uint64_t nAllocatedPoint, _fw_vec* azPoint) const {
  using namespace KxmMultiPoint_cpp;
  try {
    if (m_pzMultiPointImpl == nullptr) return 0;
    return m_pzMultiPointImpl->GetAllPoint(nAllocatedPoint, azPoint);
  }
  KXU_CATCH_RETHROW("KxmMultiPoint::GetAllPoint", kSrc)
}

const KxmPointArrayWithAttr* KxmMultiPoint::GetPointArrayWithAttr() const {
  if (m_eType != ARRAY_ATTR_TYPE) return nullptr;
  return static_cast<const KxmPointArrayWithAttr*>(m_pzMultiPointImpl.get());
}

KxmPointArrayWithAttr* KxmMultiPoint::GetPointArrayWithAttr() {
  using namespace KxmMultiPoint_cpp;
  try {
    if (m_eType != ARRAY_ATTR_TYPE) return nullptr;
    // The caller may change the points through the pointer.
    AnnounceChange();
    return static_cast<KxmPointArrayWithAttr*>(m_pzMultiPointImpl.get());
  }
  KXU_CATCH_RETHROW("KxmMultiPoint::GetPointArrayWithAttr", kSrc)
}

void KxmMultiPoint::AddPoint(const _fw_vec& zPoint) {
  using namespace KxmMultiPoint_cpp;
  try {
    if (m_pzMultiPointImpl == nullptr) return;
    AnnounceChange();
    m_pzMultiPointImpl->AddPoint(zPoint);
  }
  KXU_CATCH_RETHROW("KxmMultiPoint::AddPoint", kSrc)
}

void KxmMultiPoint::ReservePoint(uint64_t nPoint) {
  using namespace KxmMultiPoint_cpp;
  try {
    if (m_pzMultiPointImpl == nullptr) return;
    AnnounceChange();
    m_pzMultiPointImpl->ReservePoint(nPoint);
  }
  KXU_CATCH_RETHROW("KxmMultiPoint::ReservePoint", kSrc)
}

}  // namespace kfc

namespace KxmMultiPoint_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegistration(&kfc::KxmMultiPoint::StaticRuntimeClass);
}  // namespace KxmMultiPoint_cpp
