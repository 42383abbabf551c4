// The in-memory storage of a point-set element with optional per-point colour,
// intensity and normal, and its archive record.
#include "kfc_model/KxmPointArrayWithAttr.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <stdexcept>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmPointArray.h"
#include "kfc_utility/KxuException.h"

namespace KxmPointArrayWithAttr_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmPointArrayWithAttr";
// What a count read from an archive may reserve ahead of the data; see KxmPointArray.
constexpr uint64_t kMaxReserve = 65536;

template <class T>
const T& st_At(const std::vector<T>& vec, uint64_t i) {
  if (i >= vec.size()) throw std::out_of_range("invalid vector<T> subscript");
  return vec[static_cast<std::size_t>(i)];
}

void st_WriteCount(kfc::KxmArchive& ar, uint64_t nCount) {
  if (nCount > std::numeric_limits<uint32_t>::max()) throw kfc::KxuRuntimeError("nCount <= UINT32_MAX", kSrc, __LINE__);
  ar.WriteCompactCount(static_cast<uint32_t>(nCount));
}

// A compact count and that many values, grown as they arrive.
template <class T, class ReadOne>
std::vector<T> st_ReadVector(kfc::KxmArchive& ar, ReadOne readOne) {
  const uint32_t nCount = ar.ReadCompactCount();
  std::vector<T> vec;
  vec.reserve(std::min<uint64_t>(nCount, kMaxReserve));
  for (uint32_t i = 0; i < nCount; ++i) vec.push_back(readOne());
  return vec;
}
}  // namespace KxmPointArrayWithAttr_cpp

namespace kfc {

KxmPointArrayWithAttr::KxmPointArrayWithAttr(bool bHasColor, bool bHasIntensity, bool bHasNormal)
    : m_bHasColor(bHasColor), m_bHasIntensity(bHasIntensity), m_bHasNormal(bHasNormal) {}

uint64_t KxmPointArrayWithAttr::GetAllPoint(uint64_t nAllocatedPoint, _fw_vec* azPoint) const {
  using namespace KxmPointArrayWithAttr_cpp;
  try {
    return KxmPointArray::CopyPoints(m_vecPoint, nAllocatedPoint, azPoint, kSrc, __LINE__);
  }
  KXU_CATCH_RETHROW("KxmPointArrayWithAttr::GetAllPoint", kSrc)
}

void KxmPointArrayWithAttr::TruncateTo(std::size_t nPoint) {
  m_vecPoint.resize(std::min(m_vecPoint.size(), nPoint));
  if (m_bHasColor) m_vecColor.resize(std::min(m_vecColor.size(), 3 * nPoint));
  if (m_bHasIntensity) m_vecIntensity.resize(std::min(m_vecIntensity.size(), nPoint));
  if (m_bHasNormal) m_vecNormal.resize(std::min(m_vecNormal.size(), nPoint));
}

void KxmPointArrayWithAttr::Append(const _fw_vec& zPoint, const uint8_t acColor[3], float fIntensity,
                                   const _fw_vec& zNormal) {
  const std::size_t nBefore = m_vecPoint.size();
  try {
    m_vecPoint.push_back(zPoint);
    if (m_bHasColor) m_vecColor.insert(m_vecColor.end(), acColor, acColor + 3);
    if (m_bHasIntensity) m_vecIntensity.push_back(fIntensity);
    if (m_bHasNormal) m_vecNormal.push_back(zNormal);
  } catch (...) {
    // An append that ran out of memory half-way would break the one-entry-per-point rule.
    TruncateTo(nBefore);
    throw;
  }
}

// clear() would keep the capacity; swapping with an empty vector gives it back.
void KxmPointArrayWithAttr::ReleaseAttributes() {
  std::vector<uint8_t>().swap(m_vecColor);
  std::vector<float>().swap(m_vecIntensity);
  std::vector<_fw_vec>().swap(m_vecNormal);
}

void KxmPointArrayWithAttr::AddPoint(const _fw_vec& zPoint) {
  using namespace KxmPointArrayWithAttr_cpp;
  try {
    constexpr uint8_t acNoColor[3] = {0, 0, 0};
    Append(zPoint, acNoColor, 1.0f, _fw_vec{0.0, 0.0, 0.0});
  }
  KXU_CATCH_RETHROW("KxmPointArrayWithAttr::AddPoint", kSrc)
}

void KxmPointArrayWithAttr::AddPointWithAttr(const _fw_vec& zPoint, const uint8_t acColor[3], float fIntensity,
                                             const _fw_vec& zNormal) {
  using namespace KxmPointArrayWithAttr_cpp;
  try {
    if (acColor == nullptr) throw KxuRuntimeError("acColor != NULL", kSrc, __LINE__);
    Append(zPoint, acColor, fIntensity, zNormal);
  }
  KXU_CATCH_RETHROW("KxmPointArrayWithAttr::AddPointWithAttr", kSrc)
}

void KxmPointArrayWithAttr::ReservePoint(uint64_t nPoint) {
  using namespace KxmPointArrayWithAttr_cpp;
  try {
    // The point vector refuses any count whose colour bytes could overflow.
    m_vecPoint.reserve(nPoint);
    if (m_bHasColor) m_vecColor.reserve(3 * nPoint);
    if (m_bHasIntensity) m_vecIntensity.reserve(nPoint);
    if (m_bHasNormal) m_vecNormal.reserve(nPoint);
  }
  KXU_CATCH_RETHROW("KxmPointArrayWithAttr::ReservePoint", kSrc)
}

KxmMultiPointImpl* KxmPointArrayWithAttr::Transform(double dTol, const double adMatrix[16]) {
  using namespace KxmPointArrayWithAttr_cpp;
  try {
    // Both results are built aside, so that a normal that cannot be mapped
    // leaves no half-transformed set behind.
    std::vector<_fw_vec> vecPoint = KxmPointArray::TransformPoints(m_vecPoint, dTol, adMatrix);
    std::vector<_fw_vec> vecNormal;
    if (m_bHasNormal) {
      vecNormal.resize(m_vecNormal.size());
      for (std::size_t i = 0; i < m_vecNormal.size(); ++i) {
        const double adOld[3] = {m_vecNormal[i].x, m_vecNormal[i].y, m_vecNormal[i].z};
        double adNew[3] = {0.0, 0.0, 0.0};
        KfxTransformDirection(dTol, adMatrix, adOld, adNew);
        vecNormal[i] = _fw_vec{adNew[0], adNew[1], adNew[2]};
      }
      m_vecNormal.swap(vecNormal);
    }
    m_vecPoint.swap(vecPoint);
    return this;
  }
  KXU_CATCH_RETHROW("KxmPointArrayWithAttr::Transform", kSrc)
}

std::unique_ptr<KxmMultiPointImpl> KxmPointArrayWithAttr::CreateClone() const {
  using namespace KxmPointArrayWithAttr_cpp;
  try {
    auto pzClone = std::make_unique<KxmPointArrayWithAttr>(m_bHasColor, m_bHasIntensity, m_bHasNormal);
    pzClone->m_vecPoint = m_vecPoint;
    pzClone->m_vecColor = m_vecColor;
    pzClone->m_vecIntensity = m_vecIntensity;
    pzClone->m_vecNormal = m_vecNormal;
    return pzClone;
  }
  KXU_CATCH_RETHROW("KxmPointArrayWithAttr::CreateClone", kSrc)
}

uint32_t KxmPointArrayWithAttr::GetRequiredIndexSizeForZukInternalUse() const {
  using namespace KxmPointArrayWithAttr_cpp;
  try {
    return static_cast<uint32_t>(std::bit_width(static_cast<uint64_t>(m_vecPoint.size())));
  }
  KXU_CATCH_RETHROW("KxmPointArrayWithAttr::GetRequiredIndexSizeForZukInternalUse", kSrc)
}

void KxmPointArrayWithAttr::ClearAll() {
  using namespace KxmPointArrayWithAttr_cpp;
  try {
    std::vector<_fw_vec>().swap(m_vecPoint);
    ReleaseAttributes();
  }
  KXU_CATCH_RETHROW("KxmPointArrayWithAttr::ClearAll", kSrc)
}

uint64_t KxmPointArrayWithAttr::GetSize() const {
  using namespace KxmPointArrayWithAttr_cpp;
  try {
    return m_vecPoint.size();
  }
  KXU_CATCH_RETHROW("KxmPointArrayWithAttr::GetSize", kSrc)
}

_fw_vec KxmPointArrayWithAttr::GetPoint(uint64_t iPoint) const {
  using namespace KxmPointArrayWithAttr_cpp;
  try {
    return st_At(m_vecPoint, iPoint);
  }
  KXU_CATCH_RETHROW("KxmPointArrayWithAttr::GetPoint", kSrc)
}

void KxmPointArrayWithAttr::GetColor(uint64_t iPoint, uint8_t acColor[3]) const {
  using namespace KxmPointArrayWithAttr_cpp;
  try {
    if (acColor == nullptr) throw KxuRuntimeError("acColor != NULL", kSrc, __LINE__);
    if (iPoint > std::numeric_limits<uint64_t>::max() / 3) throw std::out_of_range("invalid vector<T> subscript");
    for (uint64_t k = 0; k < 3; ++k) acColor[k] = st_At(m_vecColor, 3 * iPoint + k);
  }
  KXU_CATCH_RETHROW("KxmPointArrayWithAttr::GetColor", kSrc)
}

float KxmPointArrayWithAttr::GetIntensity(uint64_t iPoint) const {
  using namespace KxmPointArrayWithAttr_cpp;
  try {
    return st_At(m_vecIntensity, iPoint);
  }
  KXU_CATCH_RETHROW("KxmPointArrayWithAttr::GetIntensity", kSrc)
}

_fw_vec KxmPointArrayWithAttr::GetNormal(uint64_t iPoint) const {
  using namespace KxmPointArrayWithAttr_cpp;
  try {
    return st_At(m_vecNormal, iPoint);
  }
  KXU_CATCH_RETHROW("KxmPointArrayWithAttr::GetNormal", kSrc)
}

void KxmPointArrayWithAttr::SwapPointVec_OnlyForSerialize(std::vector<_fw_vec>& vecPoint) {
  using namespace KxmPointArrayWithAttr_cpp;
  try {
    m_vecPoint.swap(vecPoint);
    m_bHasColor = m_bHasIntensity = m_bHasNormal = false;
    ReleaseAttributes();
  }
  KXU_CATCH_RETHROW("KxmPointArrayWithAttr::SwapPointVec_OnlyForSerialize", kSrc)
}

void KxmPointArrayWithAttr::Serialize(KxmArchive& ar) {
  using namespace KxmPointArrayWithAttr_cpp;
  try {
    if (ar.IsStoring()) {
      KxmPointArray::WritePointVector(ar, m_vecPoint);
      ar.WriteByte(m_bHasColor ? 1 : 0);
      ar.WriteByte(m_bHasIntensity ? 1 : 0);
      ar.WriteByte(m_bHasNormal ? 1 : 0);
      st_WriteCount(ar, m_vecColor.size());
      if (!m_vecColor.empty()) ar.Write(m_vecColor.data(), m_vecColor.size());
      st_WriteCount(ar, m_vecIntensity.size());
      for (const float f : m_vecIntensity) ar.WriteValue<float>(f);
      // Normals travel in the point-vector form.
      KxmPointArray::WritePointVector(ar, m_vecNormal);
      return;
    }
    std::vector<_fw_vec> vecPoint = KxmPointArray::ReadPointVector(ar);
    const bool bHasColor = ar.ReadByte() != 0;
    const bool bHasIntensity = ar.ReadByte() != 0;
    const bool bHasNormal = ar.ReadByte() != 0;
    std::vector<uint8_t> vecColor = st_ReadVector<uint8_t>(ar, [&] { return ar.ReadByte(); });
    std::vector<float> vecIntensity = st_ReadVector<float>(ar, [&] { return ar.ReadValue<float>(); });
    std::vector<_fw_vec> vecNormal = KxmPointArray::ReadPointVector(ar);
    // Readers index the attributes by point number: counts that disagree
    // would send them past the end of an attribute vector.
    const uint64_t nPoint = vecPoint.size();
    if (vecColor.size() != (bHasColor ? 3 * nPoint : 0) || vecIntensity.size() != (bHasIntensity ? nPoint : 0) ||
        vecNormal.size() != (bHasNormal ? nPoint : 0))
      throw KxuRuntimeError("the attribute counts match the point count", kSrc, __LINE__);
    m_vecPoint.swap(vecPoint);
    m_bHasColor = bHasColor;
    m_bHasIntensity = bHasIntensity;
    m_bHasNormal = bHasNormal;
    m_vecColor.swap(vecColor);
    m_vecIntensity.swap(vecIntensity);
    m_vecNormal.swap(vecNormal);
  }
  KXU_CATCH_RETHROW("KxmPointArrayWithAttr::Serialize", kSrc)
}

}  // namespace kfc
