// The polygon-set stream written to a binary archive.
#include "kfc_model/KxmPolygonSetArchiveWriter.h"

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmDefaultPolygonSet.h"
#include "kfc_model/KxmPolygonSetReader.h"
#include "kfc_utility/KxuException.h"

namespace KxmPolygonSetArchiveWriter_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmPolygonSetArchiveWriter";
// Record sizes announced for the variable polygon and group records and the
// fixed strip and fan records (three c64 counted as two 8-byte values).
constexpr int32_t kVariableRecord = 0;
constexpr int32_t kRunRecord = 16;
using Codes = kfc::KxmPolygonSetReader;
}  // namespace KxmPolygonSetArchiveWriter_cpp

namespace kfc {

void KxmPolygonSetArchiveWriter::WritePolygonSetHeader(int32_t /*iNoSet*/, int32_t eNormalVectorMode, int32_t eDataType,
                                                       int32_t nRequiredIndexSize) {
  using namespace KxmPolygonSetArchiveWriter_cpp;
  try {
    m_ar.WriteCompactCount(1);
    m_ar.WriteCompactCount(static_cast<uint32_t>(eNormalVectorMode));
    m_ar.WriteCompactCount(static_cast<uint32_t>(eDataType));
    m_ar.WriteCompactCount(static_cast<uint32_t>(nRequiredIndexSize));
  }
  KXU_CATCH_RETHROW("KxmPolygonSetArchiveWriter::WritePolygonSetHeader", kSrc)
}

void KxmPolygonSetArchiveWriter::BeginArray(uint32_t iCode, int32_t nBytePerRecord, uint64_t nCount) {
  m_ar.WriteCompactCount(iCode);
  m_ar.WriteCompactCount(static_cast<uint32_t>(nBytePerRecord));
  m_ar.WriteCompactCount64(nCount);
}

void KxmPolygonSetArchiveWriter::BeginVertexArray(uint64_t nCount) {
  using namespace KxmPolygonSetArchiveWriter_cpp;
  try {
    BeginArray(Codes::kVertexArray, PSAF_VERTEX_SIZE, nCount);
  }
  KXU_CATCH_RETHROW("KxmPolygonSetArchiveWriter::BeginVertexArray", kSrc)
}

void KxmPolygonSetArchiveWriter::BeginVectorArray(uint64_t nCount) {
  using namespace KxmPolygonSetArchiveWriter_cpp;
  try {
    BeginArray(Codes::kVectorArray, PSAF_VECTOR_SIZE, nCount);
  }
  KXU_CATCH_RETHROW("KxmPolygonSetArchiveWriter::BeginVectorArray", kSrc)
}

// The three doubles must fill exactly the record size the title announced,
// or a reader that skips by record size would lose its place.
void KxmPolygonSetArchiveWriter::WritePoint(int64_t iIndex, const _fw_vec& zPoint, bool bVector) {
  using namespace KxmPolygonSetArchiveWriter_cpp;
  WriteIndex(static_cast<uint64_t>(iIndex));
  const int64_t nBeginPos = m_ar.GetLogicalPosition();
  m_ar << zPoint.x << zPoint.y << zPoint.z;
  if (m_ar.GetLogicalPosition() - nBeginPos != (bVector ? PSAF_VECTOR_SIZE : PSAF_VERTEX_SIZE))
    throw KxuRuntimeError(bVector ? "m_ar.GetStoringPositionInFile() - nBeginPos == PSAF_VECTOR_SIZE"
                                  : "m_ar.GetStoringPositionInFile() - nBeginPos == PSAF_VERTEX_SIZE",
                          kSrc, __LINE__);
}

void KxmPolygonSetArchiveWriter::WriteVertex(int64_t iVertex, const _fw_vec& zCoord) {
  using namespace KxmPolygonSetArchiveWriter_cpp;
  try {
    WritePoint(iVertex, zCoord, false);
  }
  KXU_CATCH_RETHROW("KxmPolygonSetArchiveWriter::WriteVertex", kSrc)
}

void KxmPolygonSetArchiveWriter::WriteVector(int64_t iVector, const _fw_vec& zVector) {
  using namespace KxmPolygonSetArchiveWriter_cpp;
  try {
    WritePoint(iVector, zVector, true);
  }
  KXU_CATCH_RETHROW("KxmPolygonSetArchiveWriter::WriteVector", kSrc)
}

void KxmPolygonSetArchiveWriter::BeginPolygonArray(uint64_t nCount) {
  using namespace KxmPolygonSetArchiveWriter_cpp;
  try {
    BeginArray(Codes::kPolygonArray, kVariableRecord, nCount);
  }
  KXU_CATCH_RETHROW("KxmPolygonSetArchiveWriter::BeginPolygonArray", kSrc)
}

void KxmPolygonSetArchiveWriter::WritePolygon(const KxmPolygonSet& zSet, int64_t iPolygon) {
  using namespace KxmPolygonSetArchiveWriter_cpp;
  try {
    const uint64_t nLoop = zSet.GetAllLoopIndexInPolygon(iPolygon, 0, nullptr);
    m_zLoopIndex.resize(nLoop);
    if (nLoop > 0) zSet.GetAllLoopIndexInPolygon(iPolygon, nLoop, m_zLoopIndex.data());
    m_zTVertexNumInLoop.resize(nLoop);
    for (uint64_t i = 0; i < nLoop; ++i)
      m_zTVertexNumInLoop[i] =
          static_cast<int64_t>(zSet.GetAllTVertexIndexInLoop(iPolygon, m_zLoopIndex[i], 0, nullptr));
    const bool bNormals = zSet.GetNormalVectorMode() == KXM_NORM_VEC_MODE_PER_TVERTEX;
    const int32_t iKind = (bNormals ? kKindTVertexNormals : 0) | (nLoop != 1 ? kKindSeveralLoops : 0);

    WriteIndex(static_cast<uint64_t>(iPolygon));
    KxmArchiveSerialBlock zBlock(m_ar);
    m_ar.WriteCompactCount(static_cast<uint32_t>(iKind));
    if (nLoop == 1) {
      WriteIndex(static_cast<uint64_t>(m_zTVertexNumInLoop[0]));
    } else {
      WriteIndex(nLoop);
      WriteIndexArray(false, m_zTVertexNumInLoop);
    }
    for (uint64_t i = 0; i < nLoop; ++i) {
      const auto nTVertex = static_cast<uint64_t>(m_zTVertexNumInLoop[i]);
      m_zTVertexIndex.resize(nTVertex);
      if (nTVertex > 0) zSet.GetAllTVertexIndexInLoop(iPolygon, m_zLoopIndex[i], nTVertex, m_zTVertexIndex.data());
      for (const int64_t iTVertex : m_zTVertexIndex)
        WriteIndex(static_cast<uint64_t>(zSet.GetTVertexVertexIndex(iPolygon, m_zLoopIndex[i], iTVertex)));
      if (!bNormals) continue;
      for (const int64_t iTVertex : m_zTVertexIndex)
        WriteIndex(static_cast<uint64_t>(zSet.GetTVertexNormalVectorIndex(iPolygon, m_zLoopIndex[i], iTVertex)));
    }
    zBlock.End();
  }
  KXU_CATCH_RETHROW("KxmPolygonSetArchiveWriter::WritePolygon", kSrc)
}

void KxmPolygonSetArchiveWriter::BeginPolygonGroupArray(uint64_t nCount) {
  using namespace KxmPolygonSetArchiveWriter_cpp;
  try {
    BeginArray(Codes::kPolygonGroupArray, kVariableRecord, nCount);
  }
  KXU_CATCH_RETHROW("KxmPolygonSetArchiveWriter::BeginPolygonGroupArray", kSrc)
}

void KxmPolygonSetArchiveWriter::WritePolygonGroup(int64_t iGroup, const std::vector<int64_t>& vecPolygon) {
  using namespace KxmPolygonSetArchiveWriter_cpp;
  try {
    WriteIndex(static_cast<uint64_t>(iGroup));
    KxmArchiveSerialBlock zBlock(m_ar);
    WriteIndexArray(true, vecPolygon);
    zBlock.End();
  }
  KXU_CATCH_RETHROW("KxmPolygonSetArchiveWriter::WritePolygonGroup", kSrc)
}

// Strips and fans share one record: the ordinal, then the first and last polygon.
void KxmPolygonSetArchiveWriter::WriteRun(int64_t iOrdinal, const std::pair<int64_t, int64_t>& zRange) {
  WriteIndex(static_cast<uint64_t>(iOrdinal));
  WriteIndex(static_cast<uint64_t>(zRange.first));
  WriteIndex(static_cast<uint64_t>(zRange.second));
}

void KxmPolygonSetArchiveWriter::BeginTriStripArray(uint64_t nCount) {
  using namespace KxmPolygonSetArchiveWriter_cpp;
  try {
    BeginArray(Codes::kTriStripArray, kRunRecord, nCount);
  }
  KXU_CATCH_RETHROW("KxmPolygonSetArchiveWriter::BeginTriStripArray", kSrc)
}

void KxmPolygonSetArchiveWriter::WriteTriStrip(int64_t iOrdinal, const std::pair<int64_t, int64_t>& zRange) {
  using namespace KxmPolygonSetArchiveWriter_cpp;
  try {
    WriteRun(iOrdinal, zRange);
  }
  KXU_CATCH_RETHROW("KxmPolygonSetArchiveWriter::WriteTriStrip", kSrc)
}

void KxmPolygonSetArchiveWriter::BeginTriFanArray(uint64_t nCount) {
  using namespace KxmPolygonSetArchiveWriter_cpp;
  try {
    BeginArray(Codes::kTriFanArray, kRunRecord, nCount);
  }
  KXU_CATCH_RETHROW("KxmPolygonSetArchiveWriter::BeginTriFanArray", kSrc)
}

void KxmPolygonSetArchiveWriter::WriteTriFan(int64_t iOrdinal, const std::pair<int64_t, int64_t>& zRange) {
  using namespace KxmPolygonSetArchiveWriter_cpp;
  try {
    WriteRun(iOrdinal, zRange);
  }
  KXU_CATCH_RETHROW("KxmPolygonSetArchiveWriter::WriteTriFan", kSrc)
}

void KxmPolygonSetArchiveWriter::EndPolygonSet() {
  using namespace KxmPolygonSetArchiveWriter_cpp;
  try {
    m_ar.WriteCompactCount(Codes::kEndOfPolygonSet);
  }
  KXU_CATCH_RETHROW("KxmPolygonSetArchiveWriter::EndPolygonSet", kSrc)
}

void KxmPolygonSetArchiveWriter::EndArray() {
  using namespace KxmPolygonSetArchiveWriter_cpp;
  try {
    m_ar.WriteCompactCount(Codes::kEndOfArray);
  }
  KXU_CATCH_RETHROW("KxmPolygonSetArchiveWriter::EndArray", kSrc)
}

void KxmPolygonSetArchiveWriter::WriteIndex(uint64_t nIndex) { m_ar.WriteCompactCount64(nIndex); }

void KxmPolygonSetArchiveWriter::WriteIndexArray(bool bWithCount, const std::vector<int64_t>& vecIndex) {
  if (bWithCount) WriteIndex(vecIndex.size());
  for (const int64_t iIndex : vecIndex) WriteIndex(static_cast<uint64_t>(iIndex));
}

KxmArchive& operator<<(KxmArchive& ar, const KxmPolygonSet& zSet) {
  KxmPolygonSetArchiveWriter zWriter(ar);
  zWriter.WritePolygonSet(&zSet);
  return ar;
}

KxmArchive& operator<<(KxmArchive& ar, const KxmDefaultPolygonSet& zSet) {
  return ar << static_cast<const KxmPolygonSet&>(zSet);
}

}  // namespace kfc
