// The plain in-memory storage of a point-set element and the point-vector
// record it shares with the attributed array.
#include "kfc_model/KxmPointArray.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_utility/KxuException.h"

namespace KxmPointArray_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmPointArray";
// Upper bound of what a count read from an archive may reserve ahead of the
// data (points of 24 bytes: 1.5 MiB); beyond it the vector grows as points arrive.
constexpr uint64_t kMaxReserve = 65536;
}  // namespace KxmPointArray_cpp

namespace kfc {

uint64_t KxmPointArray::CopyPoints(const std::vector<_fw_vec>& vecPoint, uint64_t nAllocatedPoint, _fw_vec* azPoint,
                                   const char* acSrc, int32_t iLine) {
  if (nAllocatedPoint != 0 && azPoint == nullptr)
    throw KxuRuntimeError("nAllocatedPoint == 0 || azPoint != NULL", acSrc, iLine);
  const uint64_t nCopy = std::min<uint64_t>(nAllocatedPoint, vecPoint.size());
  std::copy_n(vecPoint.begin(), nCopy, azPoint);
  return vecPoint.size();
}

std::vector<_fw_vec> KxmPointArray::TransformPoints(const std::vector<_fw_vec>& vecPoint, double dTol,
                                                    const double adMatrix[16]) {
  std::vector<_fw_vec> vecNew(vecPoint.size());
  for (std::size_t i = 0; i < vecPoint.size(); ++i) {
    const double adOld[3] = {vecPoint[i].x, vecPoint[i].y, vecPoint[i].z};
    double adNew[3];
    KfxTransformCoord(dTol, adMatrix, adOld, adNew);
    vecNew[i] = _fw_vec{adNew[0], adNew[1], adNew[2]};
  }
  return vecNew;
}

void KxmPointArray::WritePointVector(KxmArchive& ar, const std::vector<_fw_vec>& vecPoint) {
  using namespace KxmPointArray_cpp;
  try {
    // A count cut to 32 bits would leave a record that reads back as other data.
    if (vecPoint.size() > std::numeric_limits<uint32_t>::max())
      throw KxuRuntimeError("vecPoint.size() <= UINT32_MAX", kSrc, __LINE__);
    ar.WriteCompactCount(static_cast<uint32_t>(vecPoint.size()));
    for (const _fw_vec& zPoint : vecPoint) {
      ar.WriteValue<double>(zPoint.x);
      ar.WriteValue<double>(zPoint.y);
      ar.WriteValue<double>(zPoint.z);
    }
  }
  KXU_CATCH_RETHROW("KxmPointArray::WritePointVector", kSrc)
}

std::vector<_fw_vec> KxmPointArray::ReadPointVector(KxmArchive& ar) {
  using namespace KxmPointArray_cpp;
  try {
    const uint32_t nCount = ar.ReadCompactCount();
    std::vector<_fw_vec> vecPoint;
    vecPoint.reserve(std::min<uint64_t>(nCount, kMaxReserve));
    for (uint32_t i = 0; i < nCount; ++i) {
      _fw_vec zPoint;
      zPoint.x = ar.ReadValue<double>();
      zPoint.y = ar.ReadValue<double>();
      zPoint.z = ar.ReadValue<double>();
      vecPoint.push_back(zPoint);
    }
    return vecPoint;
  }
  KXU_CATCH_RETHROW("KxmPointArray::ReadPointVector", kSrc)
}

uint64_t KxmPointArray::GetAllPoint(uint64_t nAllocatedPoint, _fw_vec* azPoint) const {
  using namespace KxmPointArray_cpp;
  try {
    return CopyPoints(m_vecPoint, nAllocatedPoint, azPoint, kSrc, __LINE__);
  }
  KXU_CATCH_RETHROW("KxmPointArray::GetAllPoint", kSrc)
}

void KxmPointArray::AddPoint(const _fw_vec& zPoint) {
  using namespace KxmPointArray_cpp;
  try {
    m_vecPoint.push_back(zPoint);
  }
  KXU_CATCH_RETHROW("KxmPointArray::AddPoint", kSrc)
}

void KxmPointArray::ReservePoint(uint64_t nPoint) {
  using namespace KxmPointArray_cpp;
  try {
    m_vecPoint.reserve(nPoint);
  }
  KXU_CATCH_RETHROW("KxmPointArray::ReservePoint", kSrc)
}

KxmMultiPointImpl* KxmPointArray::Transform(double dTol, const double adMatrix[16]) {
  using namespace KxmPointArray_cpp;
  try {
    std::vector<_fw_vec> vecNew = TransformPoints(m_vecPoint, dTol, adMatrix);
    m_vecPoint.swap(vecNew);
    return this;
  }
  KXU_CATCH_RETHROW("KxmPointArray::Transform", kSrc)
}

std::unique_ptr<KxmMultiPointImpl> KxmPointArray::CreateClone() const {
  using namespace KxmPointArray_cpp;
  try {
    auto pzClone = std::make_unique<KxmPointArray>();
    pzClone->m_vecPoint = m_vecPoint;
    return pzClone;
  }
  KXU_CATCH_RETHROW("KxmPointArray::CreateClone", kSrc)
}

uint32_t KxmPointArray::GetRequiredIndexSizeForZukInternalUse() const {
  using namespace KxmPointArray_cpp;
  try {
    return static_cast<uint32_t>(std::bit_width(static_cast<uint64_t>(m_vecPoint.size())));
  }
  KXU_CATCH_RETHROW("KxmPointArray::GetRequiredIndexSizeForZukInternalUse", kSrc)
}

void KxmPointArray::ClearAll() {
  using namespace KxmPointArray_cpp;
  try {
    std::vector<_fw_vec>().swap(m_vecPoint);
  }
  KXU_CATCH_RETHROW("KxmPointArray::ClearAll", kSrc)
}

void KxmPointArray::Serialize(KxmArchive& ar) {
  using namespace KxmPointArray_cpp;
  try {
    if (ar.IsStoring()) {
      WritePointVector(ar, m_vecPoint);
      return;
    }
    std::vector<_fw_vec> vecRead = ReadPointVector(ar);
    m_vecPoint.swap(vecRead);
  }
  KXU_CATCH_RETHROW("KxmPointArray::Serialize", kSrc)
}

}  // namespace kfc
