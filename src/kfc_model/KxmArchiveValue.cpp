// Archive forms of points, boxes, matrices and arrays.
#include "kfc_model/KxmArchiveValue.h"

#include <algorithm>
#include <limits>

#include "kfc_model/KxmArchive.h"
#include "kfc_utility/KxuException.h"

namespace KxmArchiveValue_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmArchiveValue";
// No more than this many entries are reserved ahead of the bytes that fill them.
constexpr uint64_t kMaxReserve = 4096;

template <std::size_t N>
void st_WriteDoubles(kfc::KxmArchive& ar, const std::array<double, N>& adValues) {
  for (const double d : adValues) ar.WriteValue<double>(d);
}

template <std::size_t N>
std::array<double, N> st_ReadDoubles(kfc::KxmArchive& ar) {
  std::array<double, N> adValues;
  for (double& d : adValues) d = ar.ReadValue<double>();
  return adValues;
}
}  // namespace KxmArchiveValue_cpp

namespace kfc {

void KfxWritePoint2d(KxmArchive& ar, const KxmPoint2d& adPoint) { KxmArchiveValue_cpp::st_WriteDoubles(ar, adPoint); }
KxmPoint2d KfxReadPoint2d(KxmArchive& ar) { return KxmArchiveValue_cpp::st_ReadDoubles<2>(ar); }

void KfxWritePoint3d(KxmArchive& ar, const KxmPoint3d& adPoint) { KxmArchiveValue_cpp::st_WriteDoubles(ar, adPoint); }
KxmPoint3d KfxReadPoint3d(KxmArchive& ar) { return KxmArchiveValue_cpp::st_ReadDoubles<3>(ar); }

KxmBox3d KfxEmptyBox3d() {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  return {kInf, kInf, kInf, -kInf, -kInf, -kInf};
}

void KfxWriteBox3d(KxmArchive& ar, const KxmBox3d& adBox) { KxmArchiveValue_cpp::st_WriteDoubles(ar, adBox); }

KxmBox3d KfxReadBox3d(KxmArchive& ar) {
  const KxmBox3d adStored = KxmArchiveValue_cpp::st_ReadDoubles<6>(ar);
  KxmBox3d adBox = KfxEmptyBox3d();
  if (!(adStored[0] < std::numeric_limits<double>::infinity())) return adBox;
  for (int iCorner = 0; iCorner < 2; ++iCorner) {
    for (int i = 0; i < 3; ++i) {
      const double d = adStored[3 * iCorner + i];
      adBox[i] = std::min(adBox[i], d);
      adBox[3 + i] = std::max(adBox[3 + i], d);
    }
  }
  return adBox;
}

void KfxWriteMatrix4d(KxmArchive& ar, const KxmMatrix4d& adMatrix) {
  KxmArchiveValue_cpp::st_WriteDoubles(ar, adMatrix);
}
KxmMatrix4d KfxReadMatrix4d(KxmArchive& ar) { return KxmArchiveValue_cpp::st_ReadDoubles<16>(ar); }

void KfxWritePoint3dArray(KxmArchive& ar, const std::vector<KxmPoint3d>& vecPoints) {
  using namespace KxmArchiveValue_cpp;
  constexpr const char* kName = "KfxWritePoint3dArray";
  try {
    if (vecPoints.size() > std::numeric_limits<uint32_t>::max())
      throw KxuRuntimeError("vecPoints.size() <= UINT32_MAX", kSrc, __LINE__);
    ar.WriteCompactCount(static_cast<uint32_t>(vecPoints.size()));
    for (const KxmPoint3d& adPoint : vecPoints) KfxWritePoint3d(ar, adPoint);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

std::vector<KxmPoint3d> KfxReadPoint3dArray(KxmArchive& ar) {
  using namespace KxmArchiveValue_cpp;
  constexpr const char* kName = "KfxReadPoint3dArray";
  try {
    const uint32_t nCount = ar.ReadCompactCount();
    std::vector<KxmPoint3d> vecPoints;
    vecPoints.reserve(std::min<uint64_t>(nCount, kMaxReserve));
    for (uint32_t i = 0; i < nCount; ++i) vecPoints.push_back(KfxReadPoint3d(ar));
    return vecPoints;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KfxWriteInt64Array(KxmArchive& ar, const std::vector<int64_t>& vecValues) {
  using namespace KxmArchiveValue_cpp;
  constexpr const char* kName = "KfxWriteInt64Array";
  try {
    ar.WriteCompactCount64(vecValues.size());
    for (const int64_t iValue : vecValues) ar.WriteCompactCount64(static_cast<uint64_t>(iValue));
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

std::vector<int64_t> KfxReadInt64Array(KxmArchive& ar) {
  using namespace KxmArchiveValue_cpp;
  constexpr const char* kName = "KfxReadInt64Array";
  try {
    const uint64_t nCount = ar.ReadCompactCount64();
    std::vector<int64_t> vecValues;
    vecValues.reserve(std::min(nCount, kMaxReserve));
    for (uint64_t i = 0; i < nCount; ++i) vecValues.push_back(static_cast<int64_t>(ar.ReadCompactCount64()));
    return vecValues;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

}  // namespace kfc
