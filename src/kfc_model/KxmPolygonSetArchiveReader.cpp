// The polygon-set stream read from a binary archive.
#include "kfc_model/KxmPolygonSetArchiveReader.h"

#include <algorithm>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmArchiveException.h"
#include "kfc_model/KxmDefaultPolygonSet.h"
#include "kfc_utility/KxuException.h"

namespace KxmPolygonSetArchiveReader_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmPolygonSetArchiveReader";
// Fixed record sizes the reader knows the leading fields of.
constexpr int32_t kPointFields = 24;
constexpr int32_t kRunFields = 16;
constexpr int32_t kSkipPiece = 256;
}  // namespace KxmPolygonSetArchiveReader_cpp

namespace kfc {

void KxmPolygonSetArchiveReader::CheckCount(uint64_t nCount) const {
  KxuFile* const pzFile = m_ar.GetCurrentFile();
  if (pzFile == nullptr) return;
  const int64_t nLength = pzFile->OnGetLength();
  const int64_t nPosition = m_ar.GetLogicalPosition();
  const uint64_t nRemaining = nLength > nPosition ? static_cast<uint64_t>(nLength - nPosition) : 0;
  if (nCount > nRemaining) KfxThrowArchiveException(KxmArchiveException::endOfFile, m_ar);
}

void KxmPolygonSetArchiveReader::ReadPolygonSetHeader(int32_t& eNormalVectorMode, int32_t& eDataType,
                                                      int32_t& nRequiredIndexSize) {
  using namespace KxmPolygonSetArchiveReader_cpp;
  try {
    m_ar.ReadCompactCount();
    eNormalVectorMode = static_cast<int32_t>(m_ar.ReadCompactCount());
    eDataType = static_cast<int32_t>(m_ar.ReadCompactCount());
    nRequiredIndexSize = static_cast<int32_t>(m_ar.ReadCompactCount());
  }
  KXU_CATCH_RETHROW("KxmPolygonSetArchiveReader::ReadPolygonSetHeader", kSrc)
}

void KxmPolygonSetArchiveReader::ReadExpectedEndCode(uint32_t iCode) {
  using namespace KxmPolygonSetArchiveReader_cpp;
  try {
    const uint32_t iValue = m_ar.ReadCompactCount();
    if (iCode != iValue) throw KxuRuntimeError("iCode == iValue", kSrc, __LINE__);
  }
  KXU_CATCH_RETHROW("KxmPolygonSetArchiveReader::ReadExpectedEndCode", kSrc)
}

bool KxmPolygonSetArchiveReader::ParseArrayTitle(uint32_t& iCode, uint64_t& nCount) {
  using namespace KxmPolygonSetArchiveReader_cpp;
  try {
    iCode = m_ar.ReadCompactCount();
    if (iCode == kEndOfPolygonSet) return false;
    m_nBytePerRecord = static_cast<int32_t>(m_ar.ReadCompactCount());
    nCount = m_ar.ReadCompactCount64();
    CheckCount(nCount);
    return true;
  }
  KXU_CATCH_RETHROW("KxmPolygonSetArchiveReader::ParseArrayTitle", kSrc)
}

void KxmPolygonSetArchiveReader::ParseVertex(int64_t& iVertex, _fw_vec& zCoord) {
  using namespace KxmPolygonSetArchiveReader_cpp;
  try {
    iVertex = ReadIndex();
    if (m_nBytePerRecord <= 0) {
      KxmArchiveSerialBlock zBlock(m_ar);
      m_ar >> zCoord.x >> zCoord.y >> zCoord.z;
      zBlock.End();
      return;
    }
    m_ar >> zCoord.x >> zCoord.y >> zCoord.z;
    SkipUnreadRecord(kPointFields);
  }
  KXU_CATCH_RETHROW("KxmPolygonSetArchiveReader::ParseVertex", kSrc)
}

void KxmPolygonSetArchiveReader::ParseVector(int64_t& iVector, _fw_vec& zVector) {
  using namespace KxmPolygonSetArchiveReader_cpp;
  try {
    ParseVertex(iVector, zVector);
  }
  KXU_CATCH_RETHROW("KxmPolygonSetArchiveReader::ParseVector", kSrc)
}

void KxmPolygonSetArchiveReader::ParsePolygonTitle(int64_t& iPolygon, int32_t& iKind, uint64_t& n) {
  using namespace KxmPolygonSetArchiveReader_cpp;
  try {
    iPolygon = ReadIndex();
    m_nPolygonSerialSize = m_ar.IsRawArchive() ? 0 : static_cast<int32_t>(m_ar.ReadCompactCount());
    m_nPolygonHeadPos = m_ar.GetLogicalPosition();
    iKind = static_cast<int32_t>(m_ar.ReadCompactCount());
    n = m_ar.ReadCompactCount64();
    CheckCount(n);
  }
  KXU_CATCH_RETHROW("KxmPolygonSetArchiveReader::ParsePolygonTitle", kSrc)
}

void KxmPolygonSetArchiveReader::ReadIndices(uint64_t nCount, std::vector<int64_t>& vecIndex) {
  CheckCount(nCount);
  vecIndex.resize(static_cast<std::size_t>(nCount));
  for (int64_t& iIndex : vecIndex) iIndex = ReadIndex();
}

void KxmPolygonSetArchiveReader::ParsePolygonArrayOfVertexNumInLoop(uint64_t nLoop, std::vector<int64_t>& vecCount) {
  using namespace KxmPolygonSetArchiveReader_cpp;
  try {
    ReadIndices(nLoop, vecCount);
    // Each loop size sizes a buffer of its own later.
    for (const int64_t nSize : vecCount) CheckCount(static_cast<uint64_t>(nSize));
  }
  KXU_CATCH_RETHROW("KxmPolygonSetArchiveReader::ParsePolygonArrayOfVertexNumInLoop", kSrc)
}

void KxmPolygonSetArchiveReader::ParsePolygonTVertexArrayForOneLoop(uint64_t nCount, std::vector<int64_t>& vecVertex) {
  using namespace KxmPolygonSetArchiveReader_cpp;
  try {
    ReadIndices(nCount, vecVertex);
  }
  KXU_CATCH_RETHROW("KxmPolygonSetArchiveReader::ParsePolygonTVertexArrayForOneLoop", kSrc)
}

void KxmPolygonSetArchiveReader::ParsePolygonTVertexNormalVectorArrayForOneLoop(uint64_t nCount,
                                                                                std::vector<int64_t>& vecVector) {
  using namespace KxmPolygonSetArchiveReader_cpp;
  try {
    ReadIndices(nCount, vecVector);
  }
  KXU_CATCH_RETHROW("KxmPolygonSetArchiveReader::ParsePolygonTVertexNormalVectorArrayForOneLoop", kSrc)
}

void KxmPolygonSetArchiveReader::SkipLastOfPolygon() {
  using namespace KxmPolygonSetArchiveReader_cpp;
  try {
    if (m_nPolygonSerialSize <= 0) return;
    const int64_t nCurrentPos = m_ar.GetLogicalPosition();
    // Reading past the block's end means the block was not what it claimed.
    if (!(nCurrentPos - m_nPolygonHeadPos <= m_nPolygonSerialSize))
      throw KxuRuntimeError("nCurrentPos - m_nHeadPos <= m_nSerialSize", kSrc, __LINE__);
    const int64_t nRest = m_nPolygonHeadPos + m_nPolygonSerialSize - nCurrentPos;
    if (nRest > 0) SkipData(static_cast<int32_t>(nRest));
  }
  KXU_CATCH_RETHROW("KxmPolygonSetArchiveReader::SkipLastOfPolygon", kSrc)
}

void KxmPolygonSetArchiveReader::ParsePolygonGroup(int64_t& iGroup, std::vector<int64_t>& vecPolygon) {
  using namespace KxmPolygonSetArchiveReader_cpp;
  try {
    iGroup = ReadIndex();
    KxmArchiveSerialBlock zBlock(m_ar);
    ReadIndexArray(vecPolygon);
    zBlock.End();
  }
  KXU_CATCH_RETHROW("KxmPolygonSetArchiveReader::ParsePolygonGroup", kSrc)
}

// Strips and fans count their two values as 16 bytes whatever their compact length.
void KxmPolygonSetArchiveReader::ParseRun(int64_t& iOrdinal, std::pair<int64_t, int64_t>& zRange) {
  using namespace KxmPolygonSetArchiveReader_cpp;
  iOrdinal = ReadIndex();
  if (m_nBytePerRecord <= 0) {
    KxmArchiveSerialBlock zBlock(m_ar);
    zRange.first = ReadIndex();
    zRange.second = ReadIndex();
    zBlock.End();
    return;
  }
  zRange.first = ReadIndex();
  zRange.second = ReadIndex();
  SkipUnreadRecord(kRunFields);
}

void KxmPolygonSetArchiveReader::ParseStrip(int64_t& iOrdinal, std::pair<int64_t, int64_t>& zRange) {
  using namespace KxmPolygonSetArchiveReader_cpp;
  try {
    ParseRun(iOrdinal, zRange);
  }
  KXU_CATCH_RETHROW("KxmPolygonSetArchiveReader::ParseStrip", kSrc)
}

void KxmPolygonSetArchiveReader::ParseFan(int64_t& iOrdinal, std::pair<int64_t, int64_t>& zRange) {
  using namespace KxmPolygonSetArchiveReader_cpp;
  try {
    ParseRun(iOrdinal, zRange);
  }
  KXU_CATCH_RETHROW("KxmPolygonSetArchiveReader::ParseFan", kSrc)
}

void KxmPolygonSetArchiveReader::SkipArrayItem() {
  using namespace KxmPolygonSetArchiveReader_cpp;
  try {
    ReadIndex();
    if (m_nBytePerRecord <= 0) {
      KxmArchiveSerialBlock zBlock(m_ar);
      zBlock.End();
      return;
    }
    SkipUnreadRecord(0);
  }
  KXU_CATCH_RETHROW("KxmPolygonSetArchiveReader::SkipArrayItem", kSrc)
}

int64_t KxmPolygonSetArchiveReader::ReadIndex() { return static_cast<int64_t>(m_ar.ReadCompactCount64()); }

void KxmPolygonSetArchiveReader::ReadIndexArray(std::vector<int64_t>& vecIndex) {
  using namespace KxmPolygonSetArchiveReader_cpp;
  try {
    ReadIndices(m_ar.ReadCompactCount64(), vecIndex);
  }
  KXU_CATCH_RETHROW("KxmPolygonSetArchiveReader::ReadIndexArray", kSrc)
}

void KxmPolygonSetArchiveReader::SkipUnreadRecord(int32_t nByteRead) {
  using namespace KxmPolygonSetArchiveReader_cpp;
  try {
    if (!(nByteRead <= m_nBytePerRecord)) throw KxuRuntimeError("nByteRead <= m_nBytePerRecord", kSrc, __LINE__);
    SkipData(m_nBytePerRecord - nByteRead);
  }
  KXU_CATCH_RETHROW("KxmPolygonSetArchiveReader::SkipUnreadRecord", kSrc)
}

void KxmPolygonSetArchiveReader::SkipData(int32_t nCount) {
  using namespace KxmPolygonSetArchiveReader_cpp;
  try {
    char acPiece[kSkipPiece];
    while (nCount > 0) {
      const uint64_t nRead = m_ar.Read(acPiece, static_cast<uint64_t>(std::min(nCount, kSkipPiece)));
      if (nRead == 0) throw KxuRuntimeError("nRead != 0", kSrc, __LINE__);
      nCount -= static_cast<int32_t>(nRead);
    }
  }
  KXU_CATCH_RETHROW("KxmPolygonSetArchiveReader::SkipData", kSrc)
}

KxmArchive& operator>>(KxmArchive& ar, KxmDefaultPolygonSet& zSet) {
  KxmPolygonSetArchiveReader zReader(ar);
  zReader.ReadPolygonSet(&zSet);
  return ar;
}

}  // namespace kfc
