// The N-gon polygon set: hand-over and release of its arrays, the polygon-set
// interface over them, attribute groups, the clone and the transform.
#include "kfc_model/KxmMeshNPolygonSet.h"

#include <array>
#include <bit>
#include <cstring>
#include <map>

#include "geometry_core/bf_AffineTransform.h"
#include "geometry_core/bf_Matrix.h"
#include "kfc_model/KxmPolygonIndexUtil.h"
#include "kfc_utility/KxuAutoPtr.h"
#include "kfc_utility/KxuException.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace KxmMeshNPolygonSet_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmMeshNPolygonSet";
constexpr const char* kNotImplemented = "Not implemented for KxmMeshNPolygonSet.";
constexpr const char* kOutOfRange = "Index is out of range";

// Position i (from 0) of an array that Limit says holds nLimit entries.
uint64_t st_Position(int64_t i, uint64_t nLimit, int iLine) {
  if (i < 0 || static_cast<uint64_t>(i) >= nLimit) throw kfc::KxuRuntimeError(kOutOfRange, kSrc, iLine);
  return static_cast<uint64_t>(i);
}

template <class T>
T* st_CopyArray(const T* pSource, uint64_t nCount) {
  if (nCount == 0) return nullptr;
  T* const pCopy = static_cast<T*>(kfc::KfxCallocMemory(nCount, sizeof(T)));
  std::memcpy(pCopy, pSource, nCount * sizeof(T));
  return pCopy;
}

kfc::_fw_vec st_Apply(const double adXform[16], const kfc::_fw_vec& zIn, double dW) {
  const double adIn[4] = {zIn.x, zIn.y, zIn.z, dW};
  double adOut[4] = {0.0, 0.0, 0.0, 0.0};
  bfMtxPrd(4, 4, 1, adXform, adIn, adOut);
  return kfc::_fw_vec{adOut[0], adOut[1], adOut[2]};
}

// Groups are ordered by these five attributes read as one little-endian byte
// string, so the lowest byte of attribute 4 decides first.
using GroupKey = std::array<uint8_t, 20>;
GroupKey st_GroupKey(const int32_t aiAttr[8]) {
  constexpr int aiOrder[5] = {4, 0, 2, 1, 3};
  GroupKey zKey{};
  for (int k = 0; k < 5; ++k) {
    const auto nValue = static_cast<uint32_t>(aiAttr[aiOrder[k]]);
    for (int b = 0; b < 4; ++b) zKey[static_cast<std::size_t>(k * 4 + b)] = static_cast<uint8_t>(nValue >> (8 * b));
  }
  return zKey;
}
}  // namespace KxmMeshNPolygonSet_cpp

namespace kfc {

KxmMeshNPolygonSet::KxmMeshNPolygonSet(KxmNormalVectorMode eNormalVectorMode)
    : m_eNormalVectorMode(eNormalVectorMode) {}

KxmMeshNPolygonSet::~KxmMeshNPolygonSet() {
  try {
    FreeAll();
  } catch (...) {
    erLogAndFlush("KxmMeshNPolygonSet::~KxmMeshNPolygonSet", 0, "unexpected exception",
                  KxmMeshNPolygonSet_cpp::kSrc, __LINE__);
  }
}

bool KxmMeshNPolygonSet::IsSupportedNormalVectorMode(KxmNormalVectorMode eMode) {
  return eMode == KXM_NORM_VEC_MODE_PER_VERTEX || eMode == KXM_NORM_VEC_MODE_NO_NORMAL;
}

void KxmMeshNPolygonSet::FreeAll() {
  KfxFreeMemory(&m_pzVertex);
  KfxFreeMemory(&m_pzNormalVector);
  KfxFreeMemory(&m_pzUv);
  m_nVertex = 0;
  for (uint64_t i = 0; i < GetPolygonLimit(); ++i) {
    KxmMeshNPolygonRecord& zPolygon = m_pzPolygon[i];
    for (uint64_t j = 0; j < Limit(zPolygon.nLoop, zPolygon.pzLoop); ++j) KfxFreeMemory(&zPolygon.pzLoop[j].piVertexIndex);
    KfxFreeMemory(&zPolygon.pzLoop);
  }
  KfxFreeMemory(&m_pzPolygon);
  m_nPolygon = 0;
  for (uint64_t i = 0; i < GetFaceLimit(); ++i) KfxFreeMemory(&m_pzFace[i].piPolygonIndex);
  KfxFreeMemory(&m_pzFace);
  m_nFace = 0;
  m_zPolygonGroupList.clear();
}

KxmMeshNPolygonRecord& KxmMeshNPolygonSet::PolygonAt(int64_t iPosition) const {
  return m_pzPolygon[KxmMeshNPolygonSet_cpp::st_Position(iPosition, GetPolygonLimit(), __LINE__)];
}

KxmMeshNLoopRecord& KxmMeshNPolygonSet::LoopAt(int64_t iPolygonPosition, int64_t iLoopPosition) const {
  const KxmMeshNPolygonRecord& zPolygon = PolygonAt(iPolygonPosition);
  return zPolygon.pzLoop[KxmMeshNPolygonSet_cpp::st_Position(iLoopPosition, Limit(zPolygon.nLoop, zPolygon.pzLoop),
                                                             __LINE__)];
}

KxmMeshNFaceRecord& KxmMeshNPolygonSet::FaceAt(int64_t iPosition) const {
  return m_pzFace[KxmMeshNPolygonSet_cpp::st_Position(iPosition, GetFaceLimit(), __LINE__)];
}

uint64_t KxmMeshNPolygonSet::PointLimit(const void* pArray, std::size_t nEntrySize) const {
  if (pArray == nullptr || m_nVertex <= 0) return 0;
  return std::min<uint64_t>(static_cast<uint64_t>(m_nVertex), pfGetBlockSize(pArray) / nEntrySize);
}

// ---- Hand-over ----

void KxmMeshNPolygonSet::SetVertexData(_fw_vec* pzVertex) {
  using namespace KxmMeshNPolygonSet_cpp;
  try {
    if (m_pzVertex != nullptr) ClearVertexData();
    m_pzVertex = pzVertex;
  }
  KXU_CATCH_RETHROW("KxmMeshNPolygonSet::SetVertexData", kSrc)
}

void KxmMeshNPolygonSet::SetNormalVectorData(_fw_vec* pzNormal) {
  using namespace KxmMeshNPolygonSet_cpp;
  try {
    if (m_pzNormalVector != nullptr) ClearNormalVectorData();
    m_eNormalVectorMode = KXM_NORM_VEC_MODE_PER_VERTEX;
    m_pzNormalVector = pzNormal;
  }
  KXU_CATCH_RETHROW("KxmMeshNPolygonSet::SetNormalVectorData", kSrc)
}

void KxmMeshNPolygonSet::SetUVData(_fw_vec2* pzUv) {
  using namespace KxmMeshNPolygonSet_cpp;
  try {
    if (m_pzUv != nullptr) ClearUVData();
    m_pzUv = pzUv;
  }
  KXU_CATCH_RETHROW("KxmMeshNPolygonSet::SetUVData", kSrc)
}

void KxmMeshNPolygonSet::SetPolygonData(KxmMeshNPolygonRecord* pzPolygon) {
  using namespace KxmMeshNPolygonSet_cpp;
  try {
    if (m_pzPolygon != nullptr) ClearPolygonData();
    m_pzPolygon = pzPolygon;
    m_zPolygonGroupList.clear();
  }
  KXU_CATCH_RETHROW("KxmMeshNPolygonSet::SetPolygonData", kSrc)
}

void KxmMeshNPolygonSet::SetLoopData(int32_t iPolygon, KxmMeshNLoopRecord* pzLoop) {
  using namespace KxmMeshNPolygonSet_cpp;
  try {
    KxmMeshNPolygonRecord& zPolygon = PolygonAt(iPolygon);
    if (zPolygon.pzLoop != nullptr) ClearLoopData(iPolygon);
    zPolygon.pzLoop = pzLoop;
  }
  KXU_CATCH_RETHROW("KxmMeshNPolygonSet::SetLoopData", kSrc)
}

void KxmMeshNPolygonSet::SetVertexIndexArrayInLoop(int32_t iPolygon, int32_t iLoop, int32_t* piVertexIndex) {
  using namespace KxmMeshNPolygonSet_cpp;
  try {
    KxmMeshNLoopRecord& zLoop = LoopAt(iPolygon, iLoop);
    if (zLoop.piVertexIndex != nullptr) ClearVertexIndexArray(iPolygon, iLoop);
    zLoop.piVertexIndex = piVertexIndex;
  }
  KXU_CATCH_RETHROW("KxmMeshNPolygonSet::SetVertexIndexArrayInLoop", kSrc)
}

void KxmMeshNPolygonSet::SetFaceData(KxmMeshNFaceRecord* pzFace) {
  using namespace KxmMeshNPolygonSet_cpp;
  try {
    if (m_pzFace != nullptr) ClearFaceData();
    m_pzFace = pzFace;
  }
  KXU_CATCH_RETHROW("KxmMeshNPolygonSet::SetFaceData", kSrc)
}

void KxmMeshNPolygonSet::SetPolygonIndexArrayInFace(int32_t iFace, int32_t* piPolygonIndex) {
  using namespace KxmMeshNPolygonSet_cpp;
  try {
    KxmMeshNFaceRecord& zFace = FaceAt(iFace);
    if (zFace.piPolygonIndex != nullptr) ClearPolygonIndexArray(iFace);
    zFace.piPolygonIndex = piPolygonIndex;
  }
  KXU_CATCH_RETHROW("KxmMeshNPolygonSet::SetPolygonIndexArrayInFace", kSrc)
}

void KxmMeshNPolygonSet::SetPolygonAttrData(int32_t iPolygon, int32_t iAttr, int32_t iValue) {
  using namespace KxmMeshNPolygonSet_cpp;
  try {
    KxmMeshNPolygonRecord& zPolygon = PolygonAt(iPolygon);
    zPolygon.aiAttr[st_Position(iAttr, 8, __LINE__)] = iValue;
    m_zPolygonGroupList.clear();
  }
  KXU_CATCH_RETHROW("KxmMeshNPolygonSet::SetPolygonAttrData", kSrc)
}

// ---- Release ----

void KxmMeshNPolygonSet::ClearVertexData() {
  KfxFreeMemory(&m_pzVertex);
  if (m_pzNormalVector == nullptr && m_pzUv == nullptr) m_nVertex = 0;
}

void KxmMeshNPolygonSet::ClearNormalVectorData() {
  KfxFreeMemory(&m_pzNormalVector);
  if (m_eNormalVectorMode == KXM_NORM_VEC_MODE_PER_VERTEX) m_eNormalVectorMode = KXM_NORM_VEC_MODE_NO_NORMAL;
  if (m_pzVertex == nullptr && m_pzUv == nullptr) m_nVertex = 0;
}

void KxmMeshNPolygonSet::ClearUVData() {
  KfxFreeMemory(&m_pzUv);
  if (m_pzVertex == nullptr && m_pzNormalVector == nullptr) m_nVertex = 0;
}

void KxmMeshNPolygonSet::ClearPolygonData() {
  KfxFreeMemory(&m_pzPolygon);
  m_nPolygon = 0;
  m_zPolygonGroupList.clear();
}

void KxmMeshNPolygonSet::ClearLoopData(int32_t iPolygon) {
  using namespace KxmMeshNPolygonSet_cpp;
  try {
    KxmMeshNPolygonRecord& zPolygon = PolygonAt(iPolygon);
    KfxFreeMemory(&zPolygon.pzLoop);
    zPolygon.nLoop = 0;
  }
  KXU_CATCH_RETHROW("KxmMeshNPolygonSet::ClearLoopData", kSrc)
}

void KxmMeshNPolygonSet::ClearVertexIndexArray(int32_t iPolygon, int32_t iLoop) {
  using namespace KxmMeshNPolygonSet_cpp;
  try {
    KxmMeshNLoopRecord& zLoop = LoopAt(iPolygon, iLoop);
    KfxFreeMemory(&zLoop.piVertexIndex);
    zLoop.nVertex = 0;
  }
  KXU_CATCH_RETHROW("KxmMeshNPolygonSet::ClearVertexIndexArray", kSrc)
}

void KxmMeshNPolygonSet::ClearFaceData() {
  KfxFreeMemory(&m_pzFace);
  m_nFace = 0;
}

void KxmMeshNPolygonSet::ClearPolygonIndexArray(int32_t iFace) {
  using namespace KxmMeshNPolygonSet_cpp;
  try {
    KxmMeshNFaceRecord& zFace = FaceAt(iFace);
    KfxFreeMemory(&zFace.piPolygonIndex);
    zFace.nPolygon = 0;
  }
  KXU_CATCH_RETHROW("KxmMeshNPolygonSet::ClearPolygonIndexArray", kSrc)
}

// ---- Clone ----

std::unique_ptr<KxmMeshNPolygonSet> KxmMeshNPolygonSet::CreateClone() const {
  using namespace KxmMeshNPolygonSet_cpp;
  try {
    // Nested arrays are attached to zeroed records as soon as they exist, so a
    // failure part-way lets the clone's destructor free exactly what it made.
    auto pzClone = std::make_unique<KxmMeshNPolygonSet>(m_eNormalVectorMode);
    pzClone->m_eDataType = m_eDataType;
    std::copy(m_adTol, m_adTol + 2, pzClone->m_adTol);
    pzClone->m_nVertex = m_nVertex;
    pzClone->m_zPolygonGroupList = m_zPolygonGroupList;
    pzClone->m_pzVertex = st_CopyArray(m_pzVertex, Limit(m_nVertex, m_pzVertex));
    pzClone->m_pzNormalVector = st_CopyArray(m_pzNormalVector, Limit(m_nVertex, m_pzNormalVector));
    pzClone->m_pzUv = st_CopyArray(m_pzUv, Limit(m_nVertex, m_pzUv));

    const uint64_t nPolygon = GetPolygonLimit();
    if (nPolygon > 0)
      pzClone->m_pzPolygon = static_cast<KxmMeshNPolygonRecord*>(KfxCallocMemory(nPolygon, sizeof(KxmMeshNPolygonRecord)));
    pzClone->m_nPolygon = static_cast<int32_t>(nPolygon);
    for (uint64_t i = 0; i < nPolygon; ++i) {
      const KxmMeshNPolygonRecord& zFrom = m_pzPolygon[i];
      KxmMeshNPolygonRecord& zTo = pzClone->m_pzPolygon[i];
      std::copy(zFrom.aiAttr, zFrom.aiAttr + 8, zTo.aiAttr);
      const uint64_t nLoop = Limit(zFrom.nLoop, zFrom.pzLoop);
      if (nLoop == 0) continue;
      zTo.pzLoop = static_cast<KxmMeshNLoopRecord*>(KfxCallocMemory(nLoop, sizeof(KxmMeshNLoopRecord)));
      zTo.nLoop = static_cast<int32_t>(nLoop);
      for (uint64_t j = 0; j < nLoop; ++j) {
        const KxmMeshNLoopRecord& zLoop = zFrom.pzLoop[j];
        const uint64_t nVertex = Limit(zLoop.nVertex, zLoop.piVertexIndex);
        zTo.pzLoop[j].piVertexIndex = st_CopyArray(zLoop.piVertexIndex, nVertex);
        zTo.pzLoop[j].nVertex = static_cast<int32_t>(nVertex);
      }
    }

    const uint64_t nFace = GetFaceLimit();
    if (nFace > 0) pzClone->m_pzFace = static_cast<KxmMeshNFaceRecord*>(KfxCallocMemory(nFace, sizeof(KxmMeshNFaceRecord)));
    pzClone->m_nFace = static_cast<int32_t>(nFace);
    for (uint64_t i = 0; i < nFace; ++i) {
      const KxmMeshNFaceRecord& zFace = m_pzFace[i];
      const uint64_t nIndex = Limit(zFace.nPolygon, zFace.piPolygonIndex);
      pzClone->m_pzFace[i].piPolygonIndex = st_CopyArray(zFace.piPolygonIndex, nIndex);
      pzClone->m_pzFace[i].nPolygon = static_cast<int32_t>(nIndex);
    }
    return pzClone;
  }
  KXU_CATCH_RETHROW("KxmMeshNPolygonSet::CreateClone", kSrc)
}

// ---- The polygon-set interface ----

uint32_t KxmMeshNPolygonSet::GetRequiredIndexSize() const {
  uint64_t nLoopEntries = 0;
  uint64_t nTVertexEntries = 0;
  for (uint64_t i = 0; i < GetPolygonLimit(); ++i) {
    const KxmMeshNPolygonRecord& zPolygon = m_pzPolygon[i];
    const uint64_t nLoop = Limit(zPolygon.nLoop, zPolygon.pzLoop);
    nLoopEntries += nLoop + 1;
    for (uint64_t j = 0; j < nLoop; ++j)
      nTVertexEntries += Limit(zPolygon.pzLoop[j].nVertex, zPolygon.pzLoop[j].piVertexIndex) + 1;
  }
  const uint64_t nVertexEntries = static_cast<uint64_t>(std::max(m_nVertex, 0)) + 1;
  const uint64_t nPolygonEntries = GetPolygonLimit() + 1;
  const uint64_t nLargest = std::max({nVertexEntries, nTVertexEntries, nPolygonEntries, nLoopEntries});
  return static_cast<uint32_t>(std::bit_width(nLargest));
}

uint64_t KxmMeshNPolygonSet::GetAllPolygonIndex(uint64_t nAllocatedIndex, int64_t* aiPolygon) const {
  using namespace KxmMeshNPolygonSet_cpp;
  try {
    return KxmPolygonIndexUtil::FillSequentialIndex(1, static_cast<int64_t>(GetPolygonLimit()) + 1, nAllocatedIndex,
                                                    aiPolygon);
  }
  KXU_CATCH_RETHROW("KxmMeshNPolygonSet::GetAllPolygonIndex", kSrc)
}

uint64_t KxmMeshNPolygonSet::GetAllLoopIndexInPolygon(int64_t iPolygon, uint64_t nAllocatedIndex,
                                                      int64_t* aiLoop) const {
  using namespace KxmMeshNPolygonSet_cpp;
  try {
    const KxmMeshNPolygonRecord& zPolygon = PolygonAt(iPolygon - 1);
    return KxmPolygonIndexUtil::FillSequentialIndex(1, static_cast<int64_t>(Limit(zPolygon.nLoop, zPolygon.pzLoop)) + 1,
                                                    nAllocatedIndex, aiLoop);
  }
  KXU_CATCH_RETHROW("KxmMeshNPolygonSet::GetAllLoopIndexInPolygon", kSrc)
}

uint64_t KxmMeshNPolygonSet::GetAllTVertexIndexInLoop(int64_t iPolygon, int64_t iLoop, uint64_t nAllocatedIndex,
                                                      int64_t* aiTVertex) const {
  using namespace KxmMeshNPolygonSet_cpp;
  try {
    const KxmMeshNLoopRecord& zLoop = LoopAt(iPolygon - 1, iLoop - 1);
    return KxmPolygonIndexUtil::FillSequentialIndex(
        1, static_cast<int64_t>(Limit(zLoop.nVertex, zLoop.piVertexIndex)) + 1, nAllocatedIndex, aiTVertex);
  }
  KXU_CATCH_RETHROW("KxmMeshNPolygonSet::GetAllTVertexIndexInLoop", kSrc)
}

int64_t KxmMeshNPolygonSet::GetTVertexVertexIndex(int64_t iPolygon, int64_t iLoop, int64_t iTVertex) const {
  using namespace KxmMeshNPolygonSet_cpp;
  try {
    const KxmMeshNLoopRecord& zLoop = LoopAt(iPolygon - 1, iLoop - 1);
    return static_cast<int64_t>(
               zLoop.piVertexIndex[st_Position(iTVertex - 1, Limit(zLoop.nVertex, zLoop.piVertexIndex), __LINE__)]) +
           1;
  }
  KXU_CATCH_RETHROW("KxmMeshNPolygonSet::GetTVertexVertexIndex", kSrc)
}

int64_t KxmMeshNPolygonSet::GetTVertexNormalVectorIndex(int64_t iPolygon, int64_t iLoop, int64_t iTVertex) const {
  using namespace KxmMeshNPolygonSet_cpp;
  try {
    if (m_eNormalVectorMode != KXM_NORM_VEC_MODE_PER_VERTEX)
      throw KxuRuntimeError("Invalid normal vector mode.", kSrc, __LINE__);
    return GetTVertexVertexIndex(iPolygon, iLoop, iTVertex);
  }
  KXU_CATCH_RETHROW("KxmMeshNPolygonSet::GetTVertexNormalVectorIndex", kSrc)
}

int64_t KxmMeshNPolygonSet::GetTVertexUvParameterIndex(int64_t, int64_t, int64_t) const {
  using namespace KxmMeshNPolygonSet_cpp;
  try {
    throw KxuRuntimeError(kNotImplemented, kSrc, __LINE__);
  }
  KXU_CATCH_RETHROW("KxmMeshNPolygonSet::GetTVertexUvParameterIndex", kSrc)
}

int64_t KxmMeshNPolygonSet::GetVertexNormalVectorIndex(int64_t iVertex) const {
  using namespace KxmMeshNPolygonSet_cpp;
  try {
    if (m_eNormalVectorMode != KXM_NORM_VEC_MODE_PER_VERTEX)
      throw KxuRuntimeError("GetNormalVectorMode() == KXM_NORM_VEC_MODE_PER_VERTEX", kSrc, __LINE__);
    return iVertex;
  }
  KXU_CATCH_RETHROW("KxmMeshNPolygonSet::GetVertexNormalVectorIndex", kSrc)
}

uint64_t KxmMeshNPolygonSet::GetAllVertexIndex(uint64_t nAllocatedIndex, int64_t* aiVertex) const {
  using namespace KxmMeshNPolygonSet_cpp;
  try {
    const auto nEnd = static_cast<int64_t>(PointLimit(m_pzVertex, sizeof(_fw_vec))) + 1;
    return KxmPolygonIndexUtil::FillSequentialIndex(1, nEnd, nAllocatedIndex, aiVertex);
  }
  KXU_CATCH_RETHROW("KxmMeshNPolygonSet::GetAllVertexIndex", kSrc)
}

uint64_t KxmMeshNPolygonSet::GetAllVectorIndex(uint64_t nAllocatedIndex, int64_t* aiVector) const {
  using namespace KxmMeshNPolygonSet_cpp;
  try {
    const auto nEnd = static_cast<int64_t>(PointLimit(m_pzNormalVector, sizeof(_fw_vec))) + 1;
    return KxmPolygonIndexUtil::FillSequentialIndex(1, nEnd, nAllocatedIndex, aiVector);
  }
  KXU_CATCH_RETHROW("KxmMeshNPolygonSet::GetAllVectorIndex", kSrc)
}

uint64_t KxmMeshNPolygonSet::GetAllParameterIndex(uint64_t, int64_t*) const {
  using namespace KxmMeshNPolygonSet_cpp;
  try {
    throw KxuRuntimeError(kNotImplemented, kSrc, __LINE__);
  }
  KXU_CATCH_RETHROW("KxmMeshNPolygonSet::GetAllParameterIndex", kSrc)
}

_fw_vec KxmMeshNPolygonSet::GetVertexCoord(int64_t iVertex) const {
  using namespace KxmMeshNPolygonSet_cpp;
  try {
    return m_pzVertex[st_Position(iVertex - 1, PointLimit(m_pzVertex, sizeof(_fw_vec)), __LINE__)];
  }
  KXU_CATCH_RETHROW("KxmMeshNPolygonSet::GetVertexCoord", kSrc)
}

_fw_vec KxmMeshNPolygonSet::GetVector(int64_t iVector) const {
  using namespace KxmMeshNPolygonSet_cpp;
  try {
    return m_pzNormalVector[st_Position(iVector - 1, PointLimit(m_pzNormalVector, sizeof(_fw_vec)), __LINE__)];
  }
  KXU_CATCH_RETHROW("KxmMeshNPolygonSet::GetVector", kSrc)
}

_fw_vec2 KxmMeshNPolygonSet::GetParameter(int64_t) const {
  using namespace KxmMeshNPolygonSet_cpp;
  try {
    throw KxuRuntimeError(kNotImplemented, kSrc, __LINE__);
  }
  KXU_CATCH_RETHROW("KxmMeshNPolygonSet::GetParameter", kSrc)
}

void KxmMeshNPolygonSet::BuildPolygonGroupList() const {
  using namespace KxmMeshNPolygonSet_cpp;
  std::map<GroupKey, std::vector<int32_t>> zGroups;
  for (uint64_t i = 0; i < GetPolygonLimit(); ++i)
    zGroups[st_GroupKey(m_pzPolygon[i].aiAttr)].push_back(static_cast<int32_t>(i + 1));
  for (auto& [zKey, vecPolygons] : zGroups) m_zPolygonGroupList.push_back(std::move(vecPolygons));
}

uint64_t KxmMeshNPolygonSet::GetAllPolygonGroupIndex(uint64_t nAllocatedIndex, int64_t* aiGroup) const {
  using namespace KxmMeshNPolygonSet_cpp;
  try {
    if (m_zPolygonGroupList.empty()) BuildPolygonGroupList();
    return KxmPolygonIndexUtil::FillSequentialIndex(1, static_cast<int64_t>(m_zPolygonGroupList.size()) + 1,
                                                    nAllocatedIndex, aiGroup);
  }
  KXU_CATCH_RETHROW("KxmMeshNPolygonSet::GetAllPolygonGroupIndex", kSrc)
}

uint64_t KxmMeshNPolygonSet::GetAllPolygonIndexInPolygonGroup(int64_t iGroup, uint64_t nAllocatedIndex,
                                                              int64_t* aiPolygon) const {
  using namespace KxmMeshNPolygonSet_cpp;
  try {
    if (nAllocatedIndex > 0 && aiPolygon == nullptr) throw KxuRuntimeError("aiPolygon != NULL", kSrc, __LINE__);
    if (m_zPolygonGroupList.empty()) BuildPolygonGroupList();
    const std::vector<int32_t>& vecGroup =
        m_zPolygonGroupList[st_Position(iGroup - 1, m_zPolygonGroupList.size(), __LINE__)];
    const uint64_t nWrite = std::min<uint64_t>(nAllocatedIndex, vecGroup.size());
    for (uint64_t i = 0; i < nWrite; ++i) aiPolygon[i] = vecGroup[i];
    return vecGroup.size();
  }
  KXU_CATCH_RETHROW("KxmMeshNPolygonSet::GetAllPolygonIndexInPolygonGroup", kSrc)
}

void KxmMeshNPolygonSet::Transform(double, const double adXform[16]) {
  using namespace KxmMeshNPolygonSet_cpp;
  constexpr const char* kName = "KxmMeshNPolygonSet::Transform";
  try {
    for (uint64_t i = 0; i < PointLimit(m_pzVertex, sizeof(_fw_vec)); ++i)
      m_pzVertex[i] = st_Apply(adXform, m_pzVertex[i], 1.0);
    for (uint64_t i = 0; i < PointLimit(m_pzNormalVector, sizeof(_fw_vec)); ++i)
      m_pzNormalVector[i] = st_Apply(adXform, m_pzNormalVector[i], 0.0);
    int iHandedness = 0;
    if (bfGetSystemHandednessType(adXform, &iHandedness) != 0) {
      erLogAndFlush(kName, 0, "bfGetSystemHandednessType", kSrc, __LINE__);
      return;
    }
    if (iHandedness != -1) return;
    for (uint64_t i = 0; i < GetPolygonLimit(); ++i) {
      const KxmMeshNPolygonRecord& zPolygon = m_pzPolygon[i];
      for (uint64_t j = 0; j < Limit(zPolygon.nLoop, zPolygon.pzLoop); ++j) {
        KxmMeshNLoopRecord& zLoop = zPolygon.pzLoop[j];
        std::reverse(zLoop.piVertexIndex, zLoop.piVertexIndex + Limit(zLoop.nVertex, zLoop.piVertexIndex));
      }
    }
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

}  // namespace kfc
