// The general polygon set: construction, building, the listing operations of
// the polygon-set interface, strips and fans, cloning and the transform.
#include "kfc_model/KxmDefaultPolygonSet.h"

#include <algorithm>
#include <bit>

#include "geometry_core/bf_AffineTransform.h"
#include "geometry_core/bf_Matrix.h"
#include "kfc_model/KxmPolygonIndexUtil.h"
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

// Entry i with the range test of every indexed access of the set.
template <class T>
const T& st_At(const std::vector<T>& vec, int64_t i) {
  if (i < 0 || static_cast<uint64_t>(i) >= vec.size())
    throw kfc::KxuRuntimeError("invalid vector<T> subscript", kSrc, __LINE__);
  return vec[static_cast<std::size_t>(i)];
}

// The end of entry i's run in a compressed-row begin array: the next entry's
// begin, or nEnd after the last.
int64_t st_NextBeginOr(const std::vector<int64_t>& vecBegin, int64_t i, int64_t nEnd) {
  const int64_t iNext = i + 1;
  if (iNext > 0 && iNext < static_cast<int64_t>(vecBegin.size())) return vecBegin[static_cast<std::size_t>(iNext)];
  return nEnd;
}
}  // namespace KxmDefaultPolygonSet_cpp

namespace kfc {

KxmDefaultPolygonSet::KxmDefaultPolygonSet(KxmNormalVectorMode eNormalVectorMode, KxmUvParameterMode eUvParameterMode)
    : m_eNormalVectorMode(eNormalVectorMode), m_eUvParameterMode(eUvParameterMode) {
  Clear();
}

KxmDefaultPolygonSet::~KxmDefaultPolygonSet() = default;

// The uv mode travels with the T-vertex uv indices: keeping the target's mode
// over the source's indices would pair corners with the wrong parameters.
KxmDefaultPolygonSet& KxmDefaultPolygonSet::operator=(const KxmDefaultPolygonSet& zOther) {
  using namespace KxmDefaultPolygonSet_cpp;
  constexpr const char* kName = "KxmDefaultPolygonSet::operator =";
  try {
    if (this == &zOther) return *this;
    m_eNormalVectorMode = zOther.m_eNormalVectorMode;
    m_eUvParameterMode = zOther.m_eUvParameterMode;
    m_eDataType = zOther.m_eDataType;
    m_zCoordinates = zOther.m_zCoordinates;
    m_zVectors = zOther.m_zVectors;
    m_zParameters = zOther.m_zParameters;
    m_zTVertexVertexIndex = zOther.m_zTVertexVertexIndex;
    m_zTVertexNormalIndex = zOther.m_zTVertexNormalIndex;
    m_zTVertexUvIndex = zOther.m_zTVertexUvIndex;
    m_zLoopTVertexBegin = zOther.m_zLoopTVertexBegin;
    m_zPolygonLoopBegin = zOther.m_zPolygonLoopBegin;
    m_zPolygonGroups = zOther.m_zPolygonGroups;
    return *this;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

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

void KxmDefaultPolygonSet::Initialize(KxmNormalVectorMode eNormalVectorMode) {
  using namespace KxmDefaultPolygonSet_cpp;
  constexpr const char* kName = "KxmDefaultPolygonSet::Initialize";
  try {
    if (!IsSupportedNormalVectorMode(eNormalVectorMode))
      throw KxuRuntimeError("IsSupportedNormalVectorMode(eNormalVectorMode)", kSrc, __LINE__);
    m_eNormalVectorMode = eNormalVectorMode;
    Clear();
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

std::unique_ptr<KxmDefaultPolygonSet> KxmDefaultPolygonSet::CreateClone() const {
  using namespace KxmDefaultPolygonSet_cpp;
  constexpr const char* kName = "KxmDefaultPolygonSet::CreateClone";
  try {
    auto pzClone = std::make_unique<KxmDefaultPolygonSet>(m_eNormalVectorMode, KXM_UV_PARAM_MODE_NO_PARAM);
    *pzClone = *this;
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

int64_t KxmDefaultPolygonSet::AddParameter(const _fw_vec2& zParameter) {
  using namespace KxmDefaultPolygonSet_cpp;
  constexpr const char* kName = "KxmDefaultPolygonSet::AddParameter";
  try {
    m_zParameters.push_back(zParameter);
    return static_cast<int64_t>(m_zParameters.size()) - 1;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

// Every check of a loop before anything is appended, so that a refused loop
// leaves no half-added corners behind.
void KxmDefaultPolygonSet::CheckLoop(uint64_t n, const int64_t* aiVertex, const int64_t* aiNormalVector,
                                     const int64_t* aiUvParameter) const {
  using namespace KxmDefaultPolygonSet_cpp;
  if (n == 0) return;
  if (aiVertex == nullptr) throw KxuRuntimeError("aiVertex != NULL", kSrc, __LINE__);
  const bool bTVertexNormal = m_eNormalVectorMode == KXM_NORM_VEC_MODE_PER_TVERTEX;
  const bool bTVertexUv = m_eUvParameterMode == KXM_UV_PARAM_MODE_PER_TVERTEX;
  if (bTVertexNormal && aiNormalVector == nullptr) throw KxuRuntimeError("aiNormalVector != NULL", kSrc, __LINE__);
  if (bTVertexUv && aiUvParameter == nullptr) throw KxuRuntimeError("aiUvParameter != NULL", kSrc, __LINE__);
  for (uint64_t i = 0; i < n; ++i) {
    if (!IsValidVertexIndex(aiVertex[i])) throw KxuRuntimeError("IsValidVertexIndex( aiVertex[i] )", kSrc, __LINE__);
    if (bTVertexNormal && !IsValidVectorIndex(aiNormalVector[i]))
      throw KxuRuntimeError("IsValidVectorIndex( aiNormalVector[i] )", kSrc, __LINE__);
    if (m_eNormalVectorMode == KXM_NORM_VEC_MODE_PER_VERTEX && !IsValidVectorIndex(aiVertex[i]))
      throw KxuRuntimeError("IsValidVectorIndex( aiVertex[i] )", kSrc, __LINE__);
    if (bTVertexUv && !IsValidParameterIndex(aiUvParameter[i]))
      throw KxuRuntimeError("IsValidParameterIndex( aiUvParameter[i] )", kSrc, __LINE__);
    if (m_eUvParameterMode == KXM_UV_PARAM_MODE_PER_VERTEX && !IsValidParameterIndex(aiVertex[i]))
      throw KxuRuntimeError("IsValidParameterIndex( aiVertex[i] )", kSrc, __LINE__);
  }
}

int64_t KxmDefaultPolygonSet::AddLoop(uint64_t n, const int64_t* aiVertex, const int64_t* aiNormalVector,
                                      const int64_t* aiUvParameter) {
  using namespace KxmDefaultPolygonSet_cpp;
  constexpr const char* kName = "KxmDefaultPolygonSet::AddLoop";
  try {
    CheckLoop(n, aiVertex, aiNormalVector, aiUvParameter);
    m_zLoopTVertexBegin.push_back(static_cast<int64_t>(m_zTVertexVertexIndex.size()));
    if (n > 0) {
      m_zTVertexVertexIndex.insert(m_zTVertexVertexIndex.end(), aiVertex, aiVertex + n);
      if (m_eNormalVectorMode == KXM_NORM_VEC_MODE_PER_TVERTEX)
        m_zTVertexNormalIndex.insert(m_zTVertexNormalIndex.end(), aiNormalVector, aiNormalVector + n);
      if (m_eUvParameterMode == KXM_UV_PARAM_MODE_PER_TVERTEX)
        m_zTVertexUvIndex.insert(m_zTVertexUvIndex.end(), aiUvParameter, aiUvParameter + n);
    }
    return static_cast<int64_t>(m_zLoopTVertexBegin.size()) - 1;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

int64_t KxmDefaultPolygonSet::AddPolygon(uint64_t n, const int64_t* aiVertex, const int64_t* aiNormalVector,
                                         const int64_t* aiUvParameter) {
  using namespace KxmDefaultPolygonSet_cpp;
  constexpr const char* kName = "KxmDefaultPolygonSet::AddPolygon";
  try {
    if (aiVertex == nullptr) throw KxuRuntimeError("aiVertex != NULL", kSrc, __LINE__);
    switch (m_eNormalVectorMode) {
      case KXM_NORM_VEC_MODE_PER_TVERTEX:
        if (aiNormalVector == nullptr) throw KxuRuntimeError("aiNormalVector != NULL", kSrc, __LINE__);
        break;
      case KXM_NORM_VEC_MODE_PER_VERTEX:
        if (m_zCoordinates.size() != m_zVectors.size())
          throw KxuRuntimeError("m_zCoordinates.size() == m_zVectors.size()", kSrc, __LINE__);
        break;
      case KXM_NORM_VEC_MODE_NO_NORMAL: break;
      default: throw KxuRuntimeError("Not implemented.", kSrc, __LINE__);
    }
    switch (m_eUvParameterMode) {
      case KXM_UV_PARAM_MODE_PER_TVERTEX:
        if (aiUvParameter == nullptr) throw KxuRuntimeError("aiUvParameter != NULL", kSrc, __LINE__);
        break;
      case KXM_UV_PARAM_MODE_PER_VERTEX:
        if (m_zCoordinates.size() != m_zParameters.size())
          throw KxuRuntimeError("m_zCoordinates.size() == m_zParameters.size()", kSrc, __LINE__);
        break;
      case KXM_UV_PARAM_MODE_NO_PARAM: break;
      default: throw KxuRuntimeError("Not implemented.", kSrc, __LINE__);
    }
    CheckLoop(n, aiVertex, aiNormalVector, aiUvParameter);
    m_zPolygonLoopBegin.push_back(static_cast<int64_t>(m_zLoopTVertexBegin.size()));
    try {
      AddLoop(n, aiVertex, aiNormalVector, aiUvParameter);
    } catch (...) {
      m_zPolygonLoopBegin.pop_back();
      throw;
    }
    if (n >= 4 && m_eDataType == KXM_POLYGON_SET_TYPE_TRIANGULATED) m_eDataType = KXM_POLYGON_SET_TYPE_SINGLE_LOOP;
    return static_cast<int64_t>(m_zPolygonLoopBegin.size()) - 1;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

int64_t KxmDefaultPolygonSet::AddInnerLoopToLastPolygon(uint64_t n, const int64_t* aiVertex,
                                                        const int64_t* aiNormalVector, const int64_t* aiUvParameter) {
  using namespace KxmDefaultPolygonSet_cpp;
  constexpr const char* kName = "KxmDefaultPolygonSet::AddInnerLoopToLastPolygon";
  try {
    if (!(GetPolygonIndexBegin() < GetPolygonIndexEnd()))
      throw KxuRuntimeError("GetPolygonIndexBegin() < GetPolygonIndexEnd()", kSrc, __LINE__);
    CheckLoop(n, aiVertex, aiNormalVector, aiUvParameter);
    // A triangle with a hole is no triangle of a strip or fan any more.
    if (m_zStrips.size() > 1 && m_zStrips.back().second == GetPolygonIndexEnd()) m_zStrips.pop_back();
    if (m_zFans.size() > 1 && m_zFans.back().second == GetPolygonIndexEnd()) m_zFans.pop_back();
    const int64_t iLoop = AddLoop(n, aiVertex, aiNormalVector, aiUvParameter);
    m_eDataType = KXM_POLYGON_SET_TYPE_GENERAL;
    return iLoop;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

int64_t KxmDefaultPolygonSet::AddPolygonGroup(const std::vector<int64_t>& vecPolygon) {
  return AddPolygonGroup(vecPolygon.size(), vecPolygon.data());
}

int64_t KxmDefaultPolygonSet::AddPolygonGroup(uint64_t n, const int64_t* aiPolygon) {
  using namespace KxmDefaultPolygonSet_cpp;
  constexpr const char* kName = "KxmDefaultPolygonSet::AddPolygonGroup";
  try {
    if (n > 0 && aiPolygon == nullptr) throw KxuRuntimeError("aiPolygon != NULL", kSrc, __LINE__);
    for (uint64_t i = 0; i < n; ++i)
      if (!IsValidPolygonIndex(aiPolygon[i]))
        throw KxuRuntimeError("IsValidPolygonIndex( aiPolygon[i] )", kSrc, __LINE__);
    m_zPolygonGroups.emplace_back(aiPolygon, aiPolygon + n);
    return static_cast<int64_t>(m_zPolygonGroups.size()) - 1;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

int64_t KxmDefaultPolygonSet::AddTriStrip(uint64_t nTriangle, const int64_t* aiVertex, const int64_t* aiNormal) {
  using namespace KxmDefaultPolygonSet_cpp;
  try {
    return AddTriangleRun(false, nTriangle, aiVertex, aiNormal);
  }
  KXU_CATCH_RETHROW("KxmDefaultPolygonSet::AddTriStrip", kSrc)
}

int64_t KxmDefaultPolygonSet::AddTriFan(uint64_t nTriangle, const int64_t* aiVertex, const int64_t* aiNormal) {
  using namespace KxmDefaultPolygonSet_cpp;
  try {
    return AddTriangleRun(true, nTriangle, aiVertex, aiNormal);
  }
  KXU_CATCH_RETHROW("KxmDefaultPolygonSet::AddTriFan", kSrc)
}

int64_t KxmDefaultPolygonSet::AddTriangleRun(bool bFan, uint64_t nTriangle, const int64_t* aiVertex,
                                             const int64_t* aiNormal) {
  using namespace KxmDefaultPolygonSet_cpp;
  if (nTriangle == 0) throw KxuRuntimeError("nTriangle > 0", kSrc, __LINE__);
  if (aiVertex == nullptr) throw KxuRuntimeError("aiVertex != NULL", kSrc, __LINE__);
  const bool bNormals = m_eNormalVectorMode == KXM_NORM_VEC_MODE_PER_TVERTEX;
  if (bNormals && aiNormal == nullptr) throw KxuRuntimeError("aiNormal != NULL", kSrc, __LINE__);
  // Corner positions in the sequence, per triangle.
  auto corners = [bFan](uint64_t i, uint64_t aiPos[3]) {
    if (bFan) {
      aiPos[0] = 0, aiPos[1] = i + 1, aiPos[2] = i + 2;
    } else if (i % 2 == 0) {
      aiPos[0] = i, aiPos[1] = i + 1, aiPos[2] = i + 2;
    } else {
      aiPos[0] = i + 1, aiPos[1] = i, aiPos[2] = i + 2;
    }
  };
  // All triangles are checked before the first one is added.
  std::vector<int64_t> vecVertex(3 * nTriangle);
  std::vector<int64_t> vecNormal(bNormals ? 3 * nTriangle : 0);
  for (uint64_t i = 0; i < nTriangle; ++i) {
    uint64_t aiPos[3];
    corners(i, aiPos);
    for (int k = 0; k < 3; ++k) {
      vecVertex[3 * i + k] = aiVertex[aiPos[k]];
      if (bNormals) vecNormal[3 * i + k] = aiNormal[aiPos[k]];
    }
    CheckLoop(3, &vecVertex[3 * i], bNormals ? &vecNormal[3 * i] : nullptr, nullptr);
  }
  int64_t iHeadTri = INDEX_NONE;
  for (uint64_t i = 0; i < nTriangle; ++i) {
    const int64_t iPolygon = AddPolygon(3, &vecVertex[3 * i], bNormals ? &vecNormal[3 * i] : nullptr, nullptr);
    if (i == 0) iHeadTri = iPolygon;
  }
  if (iHeadTri == INDEX_NONE) throw KxuRuntimeError("iHeadTri != INDEX_NONE", kSrc, __LINE__);
  std::vector<IndexRange>& vecRuns = bFan ? m_zFans : m_zStrips;
  if (!(vecRuns.front().first < iHeadTri))
    throw KxuRuntimeError(bFan ? "m_zFans.front().first < iHeadTri" : "m_zStrips.front().first < iHeadTri", kSrc,
                          __LINE__);
  vecRuns.emplace_back(iHeadTri, iHeadTri + static_cast<int64_t>(nTriangle));
  return iHeadTri;
}

// ---- Navigation ----

int64_t KxmDefaultPolygonSet::GetPolygonLoopIndexBegin(int64_t iPolygon) const {
  return KxmDefaultPolygonSet_cpp::st_At(m_zPolygonLoopBegin, iPolygon);
}

int64_t KxmDefaultPolygonSet::GetPolygonLoopIndexEnd(int64_t iPolygon) const {
  return KxmDefaultPolygonSet_cpp::st_NextBeginOr(m_zPolygonLoopBegin, iPolygon,
                                                  static_cast<int64_t>(m_zLoopTVertexBegin.size()));
}

int64_t KxmDefaultPolygonSet::GetLoopTVertexIndexBegin(int64_t /*iPolygon*/, int64_t iLoop) const {
  return KxmDefaultPolygonSet_cpp::st_At(m_zLoopTVertexBegin, iLoop);
}

int64_t KxmDefaultPolygonSet::GetLoopTVertexIndexEnd(int64_t /*iPolygon*/, int64_t iLoop) const {
  return KxmDefaultPolygonSet_cpp::st_NextBeginOr(m_zLoopTVertexBegin, iLoop,
                                                  static_cast<int64_t>(m_zTVertexVertexIndex.size()));
}

bool KxmDefaultPolygonSet::IsValidLoopIndex(int64_t iPolygon, int64_t iLoop) const {
  return IsValidPolygonIndex(iPolygon) && GetPolygonLoopIndexBegin(iPolygon) <= iLoop &&
         iLoop < GetPolygonLoopIndexEnd(iPolygon);
}

bool KxmDefaultPolygonSet::IsValidTVertexIndex(int64_t iPolygon, int64_t iLoop, int64_t iTVertex) const {
  return IsValidLoopIndex(iPolygon, iLoop) && GetLoopTVertexIndexBegin(iPolygon, iLoop) <= iTVertex &&
         iTVertex < GetLoopTVertexIndexEnd(iPolygon, iLoop);
}

// ---- The polygon-set interface ----

uint32_t KxmDefaultPolygonSet::GetRequiredIndexSize() const {
  const std::size_t nLargest =
      std::max({m_zCoordinates.size(), m_zVectors.size(), m_zParameters.size(), m_zTVertexVertexIndex.size(),
                m_zLoopTVertexBegin.size(), m_zPolygonLoopBegin.size(), m_zPolygonGroups.size()});
  return static_cast<uint32_t>(std::bit_width(static_cast<uint64_t>(nLargest)));
}

uint64_t KxmDefaultPolygonSet::GetAllPolygonIndex(uint64_t nAllocatedIndex, int64_t* aiPolygon) const {
  using namespace KxmDefaultPolygonSet_cpp;
  try {
    return KxmPolygonIndexUtil::FillSequentialIndex(1, GetPolygonIndexEnd(), nAllocatedIndex, aiPolygon);
  }
  KXU_CATCH_RETHROW("KxmDefaultPolygonSet::GetAllPolygonIndex", kSrc)
}

uint64_t KxmDefaultPolygonSet::GetAllLoopIndexInPolygon(int64_t iPolygon, uint64_t nAllocatedIndex,
                                                        int64_t* aiLoop) const {
  using namespace KxmDefaultPolygonSet_cpp;
  try {
    return KxmPolygonIndexUtil::FillSequentialIndex(GetPolygonLoopIndexBegin(iPolygon),
                                                    GetPolygonLoopIndexEnd(iPolygon), nAllocatedIndex, aiLoop);
  }
  KXU_CATCH_RETHROW("KxmDefaultPolygonSet::GetAllLoopIndexInPolygon", kSrc)
}

uint64_t KxmDefaultPolygonSet::GetAllTVertexIndexInLoop(int64_t iPolygon, int64_t iLoop, uint64_t nAllocatedIndex,
                                                        int64_t* aiTVertex) const {
  using namespace KxmDefaultPolygonSet_cpp;
  try {
    return KxmPolygonIndexUtil::FillSequentialIndex(
        GetLoopTVertexIndexBegin(iPolygon, iLoop), GetLoopTVertexIndexEnd(iPolygon, iLoop), nAllocatedIndex, aiTVertex);
  }
  KXU_CATCH_RETHROW("KxmDefaultPolygonSet::GetAllTVertexIndexInLoop", kSrc)
}

int64_t KxmDefaultPolygonSet::GetTVertexVertexIndex(int64_t /*iPolygon*/, int64_t /*iLoop*/, int64_t iTVertex) const {
  using namespace KxmDefaultPolygonSet_cpp;
  try {
    return st_At(m_zTVertexVertexIndex, iTVertex);
  }
  KXU_CATCH_RETHROW("KxmDefaultPolygonSet::GetTVertexVertexIndex", kSrc)
}

int64_t KxmDefaultPolygonSet::GetTVertexNormalVectorIndex(int64_t iPolygon, int64_t iLoop, int64_t iTVertex) const {
  using namespace KxmDefaultPolygonSet_cpp;
  try {
    switch (m_eNormalVectorMode) {
      case KXM_NORM_VEC_MODE_PER_TVERTEX: return st_At(m_zTVertexNormalIndex, iTVertex);
      case KXM_NORM_VEC_MODE_PER_VERTEX:
        return GetVertexNormalVectorIndex(GetTVertexVertexIndex(iPolygon, iLoop, iTVertex));
      default: throw KxuRuntimeError("Invalid normal vector mode.", kSrc, __LINE__);
    }
  }
  KXU_CATCH_RETHROW("KxmDefaultPolygonSet::GetTVertexNormalVectorIndex", kSrc)
}

int64_t KxmDefaultPolygonSet::GetTVertexUvParameterIndex(int64_t iPolygon, int64_t iLoop, int64_t iTVertex) const {
  using namespace KxmDefaultPolygonSet_cpp;
  try {
    switch (m_eUvParameterMode) {
      case KXM_UV_PARAM_MODE_PER_TVERTEX: return st_At(m_zTVertexUvIndex, iTVertex);
      case KXM_UV_PARAM_MODE_PER_VERTEX:
        return GetVertexUvParameterIndex(GetTVertexVertexIndex(iPolygon, iLoop, iTVertex));
      default: throw KxuRuntimeError("Invalid uv parameter mode.", kSrc, __LINE__);
    }
  }
  KXU_CATCH_RETHROW("KxmDefaultPolygonSet::GetTVertexUvParameterIndex", kSrc)
}

int64_t KxmDefaultPolygonSet::GetVertexNormalVectorIndex(int64_t iVertex) const {
  using namespace KxmDefaultPolygonSet_cpp;
  try {
    if (m_eNormalVectorMode != KXM_NORM_VEC_MODE_PER_VERTEX)
      throw KxuRuntimeError("GetNormalVectorMode() == KXM_NORM_VEC_MODE_PER_VERTEX", kSrc, __LINE__);
    return iVertex;
  }
  KXU_CATCH_RETHROW("KxmDefaultPolygonSet::GetVertexNormalVectorIndex", kSrc)
}

int64_t KxmDefaultPolygonSet::GetVertexUvParameterIndex(int64_t iVertex) const {
  using namespace KxmDefaultPolygonSet_cpp;
  try {
    if (m_eUvParameterMode != KXM_UV_PARAM_MODE_PER_VERTEX)
      throw KxuRuntimeError("GetUvParameterMode() == KXM_UV_PARAM_MODE_PER_VERTEX", kSrc, __LINE__);
    return iVertex;
  }
  KXU_CATCH_RETHROW("KxmDefaultPolygonSet::GetVertexUvParameterIndex", kSrc)
}

uint64_t KxmDefaultPolygonSet::GetAllVertexIndex(uint64_t nAllocatedIndex, int64_t* aiVertex) const {
  using namespace KxmDefaultPolygonSet_cpp;
  try {
    return KxmPolygonIndexUtil::FillSequentialIndex(1, static_cast<int64_t>(m_zCoordinates.size()), nAllocatedIndex,
                                                    aiVertex);
  }
  KXU_CATCH_RETHROW("KxmDefaultPolygonSet::GetAllVertexIndex", kSrc)
}

uint64_t KxmDefaultPolygonSet::GetAllVectorIndex(uint64_t nAllocatedIndex, int64_t* aiVector) const {
  using namespace KxmDefaultPolygonSet_cpp;
  try {
    return KxmPolygonIndexUtil::FillSequentialIndex(1, static_cast<int64_t>(m_zVectors.size()), nAllocatedIndex,
                                                    aiVector);
  }
  KXU_CATCH_RETHROW("KxmDefaultPolygonSet::GetAllVectorIndex", kSrc)
}

uint64_t KxmDefaultPolygonSet::GetAllParameterIndex(uint64_t nAllocatedIndex, int64_t* aiParameter) const {
  using namespace KxmDefaultPolygonSet_cpp;
  try {
    return KxmPolygonIndexUtil::FillSequentialIndex(1, static_cast<int64_t>(m_zParameters.size()), nAllocatedIndex,
                                                    aiParameter);
  }
  KXU_CATCH_RETHROW("KxmDefaultPolygonSet::GetAllParameterIndex", kSrc)
}

uint64_t KxmDefaultPolygonSet::GetAllTriStripIndex(uint64_t nAllocatedIndex, int64_t* aiTriStrip) const {
  using namespace KxmDefaultPolygonSet_cpp;
  try {
    return GetAllRunHead(m_zStrips, nAllocatedIndex, aiTriStrip);
  }
  KXU_CATCH_RETHROW("KxmDefaultPolygonSet::GetAllTriStripIndex", kSrc)
}

uint64_t KxmDefaultPolygonSet::GetAllTriFanIndex(uint64_t nAllocatedIndex, int64_t* aiTriFan) const {
  using namespace KxmDefaultPolygonSet_cpp;
  try {
    return GetAllRunHead(m_zFans, nAllocatedIndex, aiTriFan);
  }
  KXU_CATCH_RETHROW("KxmDefaultPolygonSet::GetAllTriFanIndex", kSrc)
}

uint64_t KxmDefaultPolygonSet::GetAllRunHead(const std::vector<IndexRange>& vecRuns, uint64_t nAllocatedIndex,
                                             int64_t* aiHead) const {
  using namespace KxmDefaultPolygonSet_cpp;
  if (nAllocatedIndex != 0 && aiHead == nullptr)
    throw KxuRuntimeError(&vecRuns == &m_zFans ? "nAllocatedIndex == 0 || aiTriFan != NULL"
                                               : "nAllocatedIndex == 0 || aiTriStrip != NULL",
                          kSrc, __LINE__);
  const uint64_t nCount = vecRuns.size() - 1;
  for (uint64_t i = 0; i < std::min(nCount, nAllocatedIndex); ++i) aiHead[i] = vecRuns[i + 1].first;
  return nCount;
}

void KxmDefaultPolygonSet::CheckRunHead(const std::vector<IndexRange>& vecRuns, int64_t iHead) const {
  using namespace KxmDefaultPolygonSet_cpp;
  if (!(GetPolygonIndexBegin() <= iHead))
    throw KxuRuntimeError(&vecRuns == &m_zFans ? "GetPolygonIndexBegin() <= iTriFan"
                                               : "GetPolygonIndexBegin() <= iTriStrip",
                          kSrc, __LINE__);
  if (KXM_NORM_VEC_MODE_UNKNOWN == m_eNormalVectorMode)
    throw KxuRuntimeError("KXM_NORM_VEC_MODE_UNKNOWN != eNormalVectorMode", kSrc, __LINE__);
}

const KxmDefaultPolygonSet::IndexRange* KxmDefaultPolygonSet::FindRun(const std::vector<IndexRange>& vecRuns,
                                                                      int64_t iHead) {
  const auto itBegin = vecRuns.begin() + 1;
  const auto it =
      std::lower_bound(itBegin, vecRuns.end(), iHead, [](const IndexRange& zRun, int64_t i) { return zRun.first < i; });
  if (it == vecRuns.end() || it->first != iHead || it->second <= iHead) return nullptr;
  return &*it;
}

bool KxmDefaultPolygonSet::GetTriangleCorners(int64_t iPolygon, int64_t aiTVertex[3]) const {
  int64_t iLoop = 0;
  if (GetAllLoopIndexInPolygon(iPolygon, 1, &iLoop) != 1) return false;
  return GetAllTVertexIndexInLoop(iPolygon, iLoop, 3, aiTVertex) == 3;
}

uint64_t KxmDefaultPolygonSet::GetRun(const std::vector<IndexRange>& vecRuns, int64_t iHead, uint64_t nAllocatedIndex,
                                      int64_t* aiVertex, int64_t* aiNormal) const {
  using namespace KxmDefaultPolygonSet_cpp;
  CheckRunHead(vecRuns, iHead);
  if (m_eNormalVectorMode == KXM_NORM_VEC_MODE_NO_NORMAL) {
    if (nAllocatedIndex != 0 && aiVertex == nullptr)
      throw KxuRuntimeError("nAllocatedIndex == 0 || aiVertex != NULL", kSrc, __LINE__);
  } else if (nAllocatedIndex != 0 && aiVertex == nullptr && aiNormal == nullptr) {
    throw KxuRuntimeError("nAllocatedIndex == 0 || (aiVertex != NULL || aiNormal != NULL)", kSrc, __LINE__);
  }
  const IndexRange* const pzRun = FindRun(vecRuns, iHead);
  if (pzRun == nullptr) return 0;
  const int64_t iEnd = pzRun->second;
  const uint64_t nCount = static_cast<uint64_t>(iEnd - iHead) + 2;
  if (nAllocatedIndex == 0) return nCount;
  auto put = [&](uint64_t k, int64_t iPolygon, int64_t iTVertex) {
    if (aiVertex != nullptr) aiVertex[k] = GetTVertexVertexIndex(iPolygon, 0, iTVertex);
    if (aiNormal != nullptr) aiNormal[k] = GetTVertexNormalVectorIndex(iPolygon, 0, iTVertex);
  };
  int64_t aiTVertex[3] = {0, 0, 0};
  if (!GetTriangleCorners(iHead, aiTVertex)) return 0;
  put(0, iHead, aiTVertex[0]);
  if (nAllocatedIndex > 1) put(1, iHead, aiTVertex[1]);
  for (uint64_t i = 0; i + 2 < nAllocatedIndex && iHead + static_cast<int64_t>(i) != iEnd; ++i) {
    const int64_t iPolygon = iHead + static_cast<int64_t>(i);
    if (!GetTriangleCorners(iPolygon, aiTVertex)) return 0;
    put(i + 2, iPolygon, aiTVertex[2]);
  }
  return nCount;
}

uint64_t KxmDefaultPolygonSet::GetRunPolygon(const std::vector<IndexRange>& vecRuns, int64_t iHead,
                                             uint64_t nAllocatedIndex, int64_t* aiPolygon) const {
  using namespace KxmDefaultPolygonSet_cpp;
  CheckRunHead(vecRuns, iHead);
  if (nAllocatedIndex != 0 && aiPolygon == nullptr)
    throw KxuRuntimeError("nAllocatedIndex == 0 || aiPolygon != NULL", kSrc, __LINE__);
  const IndexRange* const pzRun = FindRun(vecRuns, iHead);
  if (pzRun == nullptr) return 0;
  return KxmPolygonIndexUtil::FillSequentialIndex(iHead, pzRun->second, nAllocatedIndex, aiPolygon);
}

uint64_t KxmDefaultPolygonSet::GetTriStrip(int64_t iTriStrip, uint64_t nAllocatedIndex, int64_t* aiVertex,
                                           int64_t* aiNormal) const {
  using namespace KxmDefaultPolygonSet_cpp;
  try {
    return GetRun(m_zStrips, iTriStrip, nAllocatedIndex, aiVertex, aiNormal);
  }
  KXU_CATCH_RETHROW("KxmDefaultPolygonSet::GetTriStrip", kSrc)
}

uint64_t KxmDefaultPolygonSet::GetTriFan(int64_t iTriFan, uint64_t nAllocatedIndex, int64_t* aiVertex,
                                         int64_t* aiNormal) const {
  using namespace KxmDefaultPolygonSet_cpp;
  try {
    return GetRun(m_zFans, iTriFan, nAllocatedIndex, aiVertex, aiNormal);
  }
  KXU_CATCH_RETHROW("KxmDefaultPolygonSet::GetTriFan", kSrc)
}

uint64_t KxmDefaultPolygonSet::GetTriStripPolygon(int64_t iTriStrip, uint64_t nAllocatedIndex,
                                                  int64_t* aiPolygon) const {
  using namespace KxmDefaultPolygonSet_cpp;
  try {
    return GetRunPolygon(m_zStrips, iTriStrip, nAllocatedIndex, aiPolygon);
  }
  KXU_CATCH_RETHROW("KxmDefaultPolygonSet::GetTriStripPolygon", kSrc)
}

uint64_t KxmDefaultPolygonSet::GetTriFanPolygon(int64_t iTriFan, uint64_t nAllocatedIndex, int64_t* aiPolygon) const {
  using namespace KxmDefaultPolygonSet_cpp;
  try {
    return GetRunPolygon(m_zFans, iTriFan, nAllocatedIndex, aiPolygon);
  }
  KXU_CATCH_RETHROW("KxmDefaultPolygonSet::GetTriFanPolygon", kSrc)
}

_fw_vec KxmDefaultPolygonSet::GetVertexCoord(int64_t iVertex) const {
  using namespace KxmDefaultPolygonSet_cpp;
  try {
    return st_At(m_zCoordinates, iVertex);
  }
  KXU_CATCH_RETHROW("KxmDefaultPolygonSet::GetVertexCoord", kSrc)
}

_fw_vec KxmDefaultPolygonSet::GetVector(int64_t iVector) const {
  using namespace KxmDefaultPolygonSet_cpp;
  try {
    return st_At(m_zVectors, iVector);
  }
  KXU_CATCH_RETHROW("KxmDefaultPolygonSet::GetVector", kSrc)
}

_fw_vec2 KxmDefaultPolygonSet::GetParameter(int64_t iParameter) const {
  using namespace KxmDefaultPolygonSet_cpp;
  try {
    return st_At(m_zParameters, iParameter);
  }
  KXU_CATCH_RETHROW("KxmDefaultPolygonSet::GetParameter", kSrc)
}

uint64_t KxmDefaultPolygonSet::GetAllPolygonGroupIndex(uint64_t nAllocatedIndex, int64_t* aiGroup) const {
  using namespace KxmDefaultPolygonSet_cpp;
  try {
    return KxmPolygonIndexUtil::FillSequentialIndex(1, static_cast<int64_t>(m_zPolygonGroups.size()), nAllocatedIndex,
                                                    aiGroup);
  }
  KXU_CATCH_RETHROW("KxmDefaultPolygonSet::GetAllPolygonGroupIndex", kSrc)
}

uint64_t KxmDefaultPolygonSet::GetAllPolygonIndexInPolygonGroup(int64_t iGroup, uint64_t nAllocatedIndex,
                                                                int64_t* aiPolygon) const {
  using namespace KxmDefaultPolygonSet_cpp;
  try {
    const std::vector<int64_t>& vecGroup = st_At(m_zPolygonGroups, iGroup);
    if (nAllocatedIndex != 0 && aiPolygon == nullptr) throw KxuRuntimeError("aiPolygon != NULL", kSrc, __LINE__);
    std::copy_n(vecGroup.begin(), std::min<uint64_t>(nAllocatedIndex, vecGroup.size()), aiPolygon);
    return vecGroup.size();
  }
  KXU_CATCH_RETHROW("KxmDefaultPolygonSet::GetAllPolygonIndexInPolygonGroup", kSrc)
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
