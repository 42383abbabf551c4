// The general polygon set: construction, clearing, cloning, the vertex and
// vector store and the transform.
#include "kfc_model/KxmDefaultPolygonSet.h"

#include <algorithm>

#include "geometry_core/bf_AffineTransform.h"
#include "geometry_core/bf_Matrix.h"
#include "kfc_utility/KxuException.h"

namespace KxmDefaultPolygonSet_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmDefaultPolygonSet";

// The first three components of M · (v, w).
kfc::_fw_vec st_Apply(const double adXform[16], const kfc::_fw_vec& zIn, double dW) {
  const double adIn[4] = {zIn.x, zIn.y, zIn.z, dW};
  double adOut[4] = {0.0, 0.0, 0.0, 0.0};
  bfMtxPrd(4, 4, 1, adXform, adIn, adOut);
  return kfc::_fw_vec{adOut[0], adOut[1], adOut[2]};
}
}  // namespace KxmDefaultPolygonSet_cpp

namespace kfc {

KxmDefaultPolygonSet::KxmDefaultPolygonSet(KxmNormalVectorMode eNormalVectorMode,
                                           KxmUvParameterMode eUvParameterMode)
    : m_eNormalVectorMode(eNormalVectorMode), m_eUvParameterMode(eUvParameterMode) {
  Clear();
}

KxmDefaultPolygonSet::~KxmDefaultPolygonSet() = default;

void KxmDefaultPolygonSet::Clear() {
  m_zCoordinates.assign(1, _fw_vec{0.0, 0.0, 0.0});
  m_zVectors.assign(1, _fw_vec{0.0, 0.0, 0.0});
  m_zParameters.assign(1, _fw_vec2{0.0, 0.0});
  m_zTVertexVertexIndex.assign(1, 0);
  m_zTVertexNormalIndex.assign(1, 0);
  m_zTVertexUvIndex.assign(1, 0);
  m_zLoopTVertexBegin.assign(1, 0);
  m_zPolygonLoopBegin.assign(1, 0);
  m_zPolygonGroups.assign(1, std::vector<int64_t>());
  m_zStrips.assign(1, IndexRange(0, 0));
  m_zFans.assign(1, IndexRange(0, 0));
  m_eDataType = KXM_POLYGON_SET_TYPE_TRIANGULATED;
}

std::unique_ptr<KxmDefaultPolygonSet> KxmDefaultPolygonSet::CreateClone() const {
  using namespace KxmDefaultPolygonSet_cpp;
  constexpr const char* kName = "KxmDefaultPolygonSet::CreateClone";
  try {
    auto pzClone = std::make_unique<KxmDefaultPolygonSet>(m_eNormalVectorMode, KXM_UV_PARAM_MODE_NO_PARAM);
    pzClone->m_eUvParameterMode = m_eUvParameterMode;
    pzClone->m_eDataType = m_eDataType;
    pzClone->m_zCoordinates = m_zCoordinates;
    pzClone->m_zVectors = m_zVectors;
    pzClone->m_zParameters = m_zParameters;
    pzClone->m_zTVertexVertexIndex = m_zTVertexVertexIndex;
    pzClone->m_zTVertexNormalIndex = m_zTVertexNormalIndex;
    pzClone->m_zTVertexUvIndex = m_zTVertexUvIndex;
    pzClone->m_zLoopTVertexBegin = m_zLoopTVertexBegin;
    pzClone->m_zPolygonLoopBegin = m_zPolygonLoopBegin;
    pzClone->m_zPolygonGroups = m_zPolygonGroups;
    return pzClone;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

int64_t KxmDefaultPolygonSet::AddVertex(const _fw_vec& zCoord) {
  using namespace KxmDefaultPolygonSet_cpp;
  constexpr const char* kName = "KxmDefaultPolygonSet::AddVertex";
  try {
    m_zCoordinates.push_back(zCoord);
    return static_cast<int64_t>(m_zCoordinates.size()) - 1;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

int64_t KxmDefaultPolygonSet::AddVector(const _fw_vec& zVector) {
  using namespace KxmDefaultPolygonSet_cpp;
  constexpr const char* kName = "KxmDefaultPolygonSet::AddVector";
  try {
    m_zVectors.push_back(zVector);
    return static_cast<int64_t>(m_zVectors.size()) - 1;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

_fw_vec KxmDefaultPolygonSet::GetVertexCoord(int64_t iVertex) const {
  using namespace KxmDefaultPolygonSet_cpp;
  constexpr const char* kName = "KxmDefaultPolygonSet::GetVertexCoord";
  try {
    if (iVertex < 0) throw KxuRuntimeError("iVertex >= 0", kSrc, __LINE__);
    return m_zCoordinates.at(static_cast<std::size_t>(iVertex));
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

_fw_vec KxmDefaultPolygonSet::GetVector(int64_t iVector) const {
  using namespace KxmDefaultPolygonSet_cpp;
  constexpr const char* kName = "KxmDefaultPolygonSet::GetVector";
  try {
    if (iVector < 0) throw KxuRuntimeError("iVector >= 0", kSrc, __LINE__);
    return m_zVectors.at(static_cast<std::size_t>(iVector));
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmDefaultPolygonSet::Transform(double /*dTolerance*/, const double adXform[16]) {
  using namespace KxmDefaultPolygonSet_cpp;
  constexpr const char* kName = "KxmDefaultPolygonSet::Transform";
  try {
    if (adXform == nullptr) throw KxuRuntimeError("adXform != NULL", kSrc, __LINE__);
    for (_fw_vec& zCoord : m_zCoordinates) zCoord = st_Apply(adXform, zCoord, 1.0);
    for (_fw_vec& zVector : m_zVectors) zVector = st_Apply(adXform, zVector, 0.0);
    if (m_zLoopTVertexBegin.size() <= 1) return;
    int iHandedness = 0;
    if (bfGetSystemHandednessType(adXform, &iHandedness) != 0) {
      erLogAndFlush(kName, 0, "bfGetSystemHandednessType", kSrc, __LINE__);
      return;
    }
    if (iHandedness != -1) return;
    ReverseLoopCorners();
    m_zStrips.assign(1, IndexRange(0, 0));
    m_zFans.assign(1, IndexRange(0, 0));
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

// A mirror turns every loop around, so that its orientation still agrees with
// the mirrored normals.
void KxmDefaultPolygonSet::ReverseLoopCorners() {
  const std::size_t nLoops = m_zLoopTVertexBegin.size();
  const std::size_t nCorners = m_zTVertexVertexIndex.size();
  for (std::size_t l = 1; l < nLoops; ++l) {
    const auto iBegin = static_cast<std::size_t>(m_zLoopTVertexBegin[l]);
    const std::size_t iEnd = l + 1 < nLoops ? static_cast<std::size_t>(m_zLoopTVertexBegin[l + 1]) : nCorners;
    if (iBegin >= iEnd || iEnd > nCorners) continue;
    std::reverse(m_zTVertexVertexIndex.begin() + iBegin, m_zTVertexVertexIndex.begin() + iEnd);
    if (m_eNormalVectorMode == KXM_NORM_VEC_MODE_PER_TVERTEX && m_zTVertexNormalIndex.size() >= iEnd)
      std::reverse(m_zTVertexNormalIndex.begin() + iBegin, m_zTVertexNormalIndex.begin() + iEnd);
    if (m_eUvParameterMode == KXM_UV_PARAM_MODE_PER_TVERTEX && m_zTVertexUvIndex.size() >= iEnd)
      std::reverse(m_zTVertexUvIndex.begin() + iBegin, m_zTVertexUvIndex.begin() + iEnd);
  }
}

}  // namespace kfc
