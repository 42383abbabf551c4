// The binary object archive: buffered stream, value encodings, head and tables,
// class tags and references, meaning codes, symbols, sized blocks and the object graph.
#include "kfc_model/KxmArchive.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "kfc_model/KxmArchiveException.h"
#include "kfc_model/KxmArchiveMapper.h"
#include "kfc_model/KxmArchiveOutputRedirect.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmObjectFamily.h"
#include "kfc_model/KxmObjectPlugin.h"
#include "kfc_model/KxmPrivateFuncs.h"
#include "kfc_model/KxmRuntimeClass.h"
#include "kfc_model/KxmRuntimeClassTable.h"
#include "kfc_model/KxmSingleton.h"
#include "kfc_model/KxmSymbolDefinable.h"
#include "kfc_utility/kfx_uname.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace KxmArchive_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmArchive";
constexpr uint8_t kCompactEscape = 255;
constexpr uint8_t kNoPrefix = 255;
// Pieces in which counted bytes are read and dropped, so that a count read from
// a damaged stream cannot size an allocation before the bytes are there.
constexpr uint64_t kReadPiece = 256;
constexpr uint64_t kCopyPiece = 1024;

// Reference words.
constexpr uint32_t kWordEscape = 0x7FFFFFFF;
constexpr uint32_t kWordNewClass = 0xFFFFFFFF;
constexpr uint32_t kWordClassBit = 0x80000000;
constexpr uint64_t kIndexClassBit = uint64_t{1} << 63;
constexpr int64_t kLargestPlainIndex = 0x7FFFFFFE;

constexpr int32_t kVersionOld = 1000;
constexpr int32_t kVersionCurrent = 1200;
constexpr uint32_t kNotSerializable = 0xFFFF;
constexpr const char* kSystemName = "WINNT";

// The "$" key prefixes a compact archive writes as one byte, first match wins.
constexpr const char* kPrefixes[] = {"$YRF2Data", "$Color",    "$Display", "$LineType",    "$Pick",
                                     "$Layer",    "$Symbol",   "$CoincTol", "$MinCurveLen", "$LineWidth"};
constexpr uint8_t kPrefixCount = static_cast<uint8_t>(sizeof(kPrefixes) / sizeof(kPrefixes[0]));

const std::size_t* st_PrefixLengths() {
  static const auto s_zLengths = [] {
    std::array<std::size_t, kPrefixCount> zLengths{};
    for (uint8_t i = 0; i < kPrefixCount; ++i) zLengths[i] = std::strlen(kPrefixes[i]);
    return zLengths;
  }();
  return s_zLengths.data();
}

uint8_t st_FindPrefix(const std::string& s) {
  const std::size_t* const anLengths = st_PrefixLengths();
  for (uint8_t i = 0; i < kPrefixCount; ++i) {
    if (s.compare(0, anLengths[i], kPrefixes[i]) == 0) return i;
  }
  return kNoPrefix;
}

// The diagnostic trace of this library writes nothing.
template <class... Args>
void st_Trace(const char* /*acFormat*/, Args... /*args*/) {}

// Raises the nesting depth for one object operation.
class st_DepthGuard {
 public:
  explicit st_DepthGuard(int32_t& nDepth) : m_nDepth(nDepth) { ++m_nDepth; }
  st_DepthGuard(const st_DepthGuard&) = delete;
  st_DepthGuard& operator=(const st_DepthGuard&) = delete;
  ~st_DepthGuard() { --m_nDepth; }

 private:
  int32_t& m_nDepth;
};

void st_CheckSerializable(const kfc::KxmRuntimeClass* pzClass) {
  if (pzClass == nullptr || pzClass->GetSchema() != kNotSerializable) return;
  st_Trace("Warning: Cannot call WriteClass/WriteObject for %hs.\n", pzClass->GetClassName());
  kfc::KfxThrowNotSupportedException();
}
}  // namespace KxmArchive_cpp

namespace kfc {

// ===========================================================================
// KxmArchiveBase
// ===========================================================================

KxmArchiveBase::KxmArchiveBase(KxuFile* pzFile, uint32_t nMode, int32_t nBufferSize)
    : m_nMode(nMode), m_nBufferSize(nBufferSize) {
  using namespace KxmArchive_cpp;
  if (pzFile == nullptr) throw KxuRuntimeError("pzFile != NULL", kSrc, __LINE__);
  if (nBufferSize <= 0) throw KxuRuntimeError("nBufferSize > 0", kSrc, __LINE__);
  m_strFilePath = pzFile->OnGetFilePath();
  m_pzBufferFile = std::make_unique<KxuBufferFile>(pzFile, nBufferSize);
  m_pzCurrentFile = m_pzBufferFile.get();
  m_pBuffer = std::make_unique<uint8_t[]>(static_cast<std::size_t>(nBufferSize));
}

KxmArchiveBase::~KxmArchiveBase() {
  using namespace KxmArchive_cpp;
  try {
    if ((m_nMode & kModeOwnerCloses) == 0 && m_pzCurrentFile != nullptr) Close();
  }
  KXU_CATCH_LOG_FLUSH("KxmArchiveBase::~KxmArchiveBase", kSrc, "unexpected exception")
  try {
    Abort();
  }
  KXU_CATCH_LOG_FLUSH("KxmArchiveBase::~KxmArchiveBase", kSrc, "unexpected exception")
}

void KxmArchiveBase::Write(const void* pBytes, uint64_t nCount) {
  using namespace KxmArchive_cpp;
  constexpr const char* kName = "KxmArchiveBase::Write";
  try {
    if (nCount == 0) return;
    if (!IsStoring()) throw KxuRuntimeError("IsStoring()", kSrc, __LINE__);
    if (m_pzCurrentFile == nullptr) throw KxuRuntimeError("m_pzCurrentFile != NULL", kSrc, __LINE__);
    const uint8_t* pSource = static_cast<const uint8_t*>(pBytes);
    const uint64_t nSize = static_cast<uint64_t>(m_nBufferSize);
    const uint64_t nRoom = nSize - m_uCursor;
    if (nCount < nRoom) {
      std::memcpy(m_pBuffer.get() + m_uCursor, pSource, nCount);
      m_uCursor += nCount;
      return;
    }
    std::memcpy(m_pBuffer.get() + m_uCursor, pSource, nRoom);
    m_uCursor = nSize;
    pSource += nRoom;
    nCount -= nRoom;
    Flush();
    // Whole multiples of the buffer bypass it.
    const uint64_t nDirect = nCount - nCount % nSize;
    if (nDirect > 0) m_pzCurrentFile->OnWrite(pSource, nDirect);
    std::memcpy(m_pBuffer.get(), pSource + nDirect, nCount - nDirect);
    m_uCursor = nCount - nDirect;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

uint64_t KxmArchiveBase::Read(void* pBytes, uint64_t nCount) {
  using namespace KxmArchive_cpp;
  constexpr const char* kName = "KxmArchiveBase::Read";
  try {
    if (nCount == 0) return 0;
    if (!IsLoading()) throw KxuRuntimeError("IsLoading()", kSrc, __LINE__);
    if (m_pzCurrentFile == nullptr) throw KxuRuntimeError("m_pzCurrentFile != NULL", kSrc, __LINE__);
    uint8_t* pTarget = static_cast<uint8_t*>(pBytes);
    const uint64_t nBuffered = std::min(nCount, m_uLimit - m_uCursor);
    std::memcpy(pTarget, m_pBuffer.get() + m_uCursor, nBuffered);
    m_uCursor += nBuffered;
    uint64_t nDelivered = nBuffered;
    nCount -= nBuffered;
    if (nCount == 0) return nDelivered;

    const uint64_t nSize = static_cast<uint64_t>(m_nBufferSize);
    const uint64_t nDirect = nCount - nCount % nSize;
    while (nDirect > 0 && nDelivered < nBuffered + nDirect) {
      const uint64_t nGot = m_pzCurrentFile->OnRead(pTarget + nDelivered, nBuffered + nDirect - nDelivered);
      if (nGot == 0) return nDelivered;
      nDelivered += nGot;
    }
    nCount -= nDirect;
    if (nCount == 0) return nDelivered;
    m_uCursor = 0;
    m_uLimit = 0;
    while (m_uLimit < nCount) {
      const uint64_t nGot = m_pzCurrentFile->OnRead(m_pBuffer.get() + m_uLimit, nSize - m_uLimit);
      if (nGot == 0) break;
      m_uLimit += nGot;
    }
    const uint64_t nRest = std::min(nCount, m_uLimit);
    std::memcpy(pTarget + nDelivered, m_pBuffer.get(), nRest);
    m_uCursor = nRest;
    return nDelivered + nRest;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmArchiveBase::Flush() {
  using namespace KxmArchive_cpp;
  constexpr const char* kName = "KxmArchiveBase::Flush";
  try {
    if (m_pzCurrentFile == nullptr) return;
    if (IsStoring()) {
      if (m_uCursor > 0) m_pzCurrentFile->OnWrite(m_pBuffer.get(), m_uCursor);
    } else if (m_uLimit > m_uCursor) {
      m_pzCurrentFile->OnSeek(-static_cast<int64_t>(m_uLimit - m_uCursor), 1);
    }
    m_uCursor = 0;
    m_uLimit = 0;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmArchiveBase::FlushForce() {
  using namespace KxmArchive_cpp;
  constexpr const char* kName = "KxmArchiveBase::FlushForce";
  try {
    Flush();
    if (IsStoring() && m_pzCurrentFile != nullptr) m_pzCurrentFile->OnFlush();
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmArchiveBase::FillBuffer(uint64_t nNeed) {
  using namespace KxmArchive_cpp;
  constexpr const char* kName = "KxmArchiveBase::FillBuffer";
  try {
    if (!IsLoading()) throw KxuRuntimeError("IsLoading()", kSrc, __LINE__);
    if (m_pzCurrentFile == nullptr) throw KxuRuntimeError("m_pzCurrentFile != NULL", kSrc, __LINE__);
    const uint64_t nUnread = m_uLimit - m_uCursor;
    if (m_uCursor > 0 && nUnread > 0) std::memmove(m_pBuffer.get(), m_pBuffer.get() + m_uCursor, nUnread);
    m_uCursor = 0;
    m_uLimit = nUnread;
    const uint64_t nSize = static_cast<uint64_t>(m_nBufferSize);
    uint64_t nAdded = 0;
    while (m_uLimit < nSize && nAdded < nNeed) {
      const uint64_t nGot = m_pzCurrentFile->OnRead(m_pBuffer.get() + m_uLimit, nSize - m_uLimit);
      if (nGot == 0) break;
      m_uLimit += nGot;
      nAdded += nGot;
    }
    if (nAdded < nNeed)
      KfxThrowArchiveException(KxmArchiveException::endOfFile, *this);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmArchiveBase::Close() {
  using namespace KxmArchive_cpp;
  constexpr const char* kName = "KxmArchiveBase::Close";
  try {
    Flush();
    m_pzCurrentFile = nullptr;
    m_pzBufferFile.reset();
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmArchiveBase::Abort() {
  m_pzCurrentFile = nullptr;
  m_pzBufferFile.reset();
  m_pBuffer.reset();
  m_uCursor = 0;
  m_uLimit = 0;
  m_pzClassSchemaTable.reset();
}

int64_t KxmArchiveBase::GetLogicalPosition() const {
  using namespace KxmArchive_cpp;
  if (m_pzCurrentFile == nullptr) throw KxuRuntimeError("m_pzCurrentFile != NULL", kSrc, __LINE__);
  const int64_t iFilePosition = m_pzCurrentFile->OnGetPosition();
  if (IsLoading()) return iFilePosition - static_cast<int64_t>(m_uLimit - m_uCursor);
  return iFilePosition + static_cast<int64_t>(m_uCursor);
}

// ===========================================================================
// KxmArchive: construction
// ===========================================================================

KxmArchive::KxmArchive(KxuFile* pzFile, uint32_t nMode, KxmArchiveMapper* pzMapper, KxmObjectFamily* pzFamily,
                       int32_t iExtensionKind, const KxmLibInfoTable& zTargetLibInfoTable, int32_t nBufferSize,
                       bool bCompaction)
    : KxmArchiveBase(pzFile, nMode, nBufferSize),
      m_pArchiveMapper(pzMapper),
      m_pzObjectFamily(pzFamily),
      m_bRaw((nMode & kModeRaw) != 0),
      m_zTargetLibInfoTable(zTargetLibInfoTable),
      m_iExtensionKind(iExtensionKind),
      m_bCompactionWanted(bCompaction) {
  using namespace KxmArchive_cpp;
  if (m_pArchiveMapper != nullptr) m_pArchiveMapper->AttachArchive(this);
  try {
    if (m_bRaw) {
      m_iLibrarySchema = 2;
    } else if (m_pArchiveMapper != nullptr) {
      if (IsStoring() && m_zTargetLibInfoTable.empty()) m_zTargetLibInfoTable = GetLatestLibInfoTable();
      m_iLibrarySchema = 2;
      SerializeHeadInfo();
    }
  } catch (...) {
    // The destructor does not run for a failed construction: the mapper lets go here.
    try {
      if (m_pArchiveMapper != nullptr) m_pArchiveMapper->DetachArchive();
    }
    KXU_CATCH_LOG("KxmArchive::KxmArchive", kSrc)
    throw;
  }
}

KxmArchive::~KxmArchive() {
  using namespace KxmArchive_cpp;
  if (m_pArchiveMapper == nullptr) return;
  try {
    m_pArchiveMapper->DetachArchive();
  }
  KXU_CATCH_LOG_FLUSH("KxmArchive::~KxmArchive", kSrc, "unexpected exception")
  m_pArchiveMapper = nullptr;
}

KxmArchiveMapper& KxmArchive::Mapper() const {
  using namespace KxmArchive_cpp;
  if (m_pArchiveMapper == nullptr) throw KxuRuntimeError("m_pArchiveMapper != NULL", kSrc, __LINE__);
  return *m_pArchiveMapper;
}

// ===========================================================================
// Values
// ===========================================================================

void KxmArchive::ReadExact(void* pBytes, uint64_t nCount) {
  if (Read(pBytes, nCount) != nCount) KfxThrowArchiveException(KxmArchiveException::endOfFile, *this);
}

void KxmArchive::SkipBytes(uint64_t nCount) {
  using namespace KxmArchive_cpp;
  uint8_t acPiece[kReadPiece];
  while (nCount > 0) {
    const uint64_t nPiece = std::min(nCount, kReadPiece);
    ReadExact(acPiece, nPiece);
    nCount -= nPiece;
  }
}

void KxmArchive::WriteByte(uint8_t nByte) { Write(&nByte, 1); }

uint8_t KxmArchive::ReadByte() { return ReadValue<uint8_t>(); }

void KxmArchive::WriteCompactCount16(uint16_t nCount) {
  using namespace KxmArchive_cpp;
  constexpr const char* kName = "KxmArchive::WriteCompactCount16";
  try {
    if (m_bCompactionOn) {
      if (nCount < kCompactEscape) return WriteByte(static_cast<uint8_t>(nCount));
      WriteByte(kCompactEscape);
    }
    WriteValue(nCount);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

uint16_t KxmArchive::ReadCompactCount16() {
  using namespace KxmArchive_cpp;
  constexpr const char* kName = "KxmArchive::ReadCompactCount16";
  try {
    if (m_bCompactionOn) {
      const uint8_t nByte = ReadByte();
      if (nByte != kCompactEscape) return nByte;
    }
    return ReadValue<uint16_t>();
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmArchive::WriteCompactCount(uint32_t nCount) {
  using namespace KxmArchive_cpp;
  constexpr const char* kName = "KxmArchive::WriteCompactCount";
  try {
    if (m_bCompactionOn) {
      if (nCount < kCompactEscape) return WriteByte(static_cast<uint8_t>(nCount));
      WriteByte(kCompactEscape);
    }
    WriteValue(nCount);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

uint32_t KxmArchive::ReadCompactCount() {
  using namespace KxmArchive_cpp;
  constexpr const char* kName = "KxmArchive::ReadCompactCount";
  try {
    if (m_bCompactionOn) {
      const uint8_t nByte = ReadByte();
      if (nByte != kCompactEscape) return nByte;
    }
    return ReadValue<uint32_t>();
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmArchive::WriteCompactCount64(uint64_t nCount) {
  using namespace KxmArchive_cpp;
  constexpr const char* kName = "KxmArchive::WriteCompactCount64";
  try {
    if (m_bCompactionOn) {
      if (nCount < kCompactEscape) return WriteByte(static_cast<uint8_t>(nCount));
      WriteByte(kCompactEscape);
    }
    WriteValue(nCount);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

uint64_t KxmArchive::ReadCompactCount64() {
  using namespace KxmArchive_cpp;
  constexpr const char* kName = "KxmArchive::ReadCompactCount64";
  try {
    if (m_bCompactionOn) {
      const uint8_t nByte = ReadByte();
      if (nByte != kCompactEscape) return nByte;
    }
    return ReadValue<uint64_t>();
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

KxmArchive& operator<<(KxmArchive& ar, const std::string& s) {
  using namespace KxmArchive_cpp;
  constexpr const char* kName = "operator<<(KxmArchive& ar, const KSTD::string& s)";
  try {
    std::size_t nSkip = 0;
    if (ar.IsCompactMode()) {
      const uint8_t nPrefix = st_FindPrefix(s);
      ar.WriteByte(nPrefix);
      if (nPrefix != kNoPrefix) nSkip = st_PrefixLengths()[nPrefix];
    }
    const uint64_t nCount = s.size() - nSkip;
    if (nCount > 0xFFFFFFFF) throw KxuRuntimeError("nCount <= 0xFFFFFFFF", kSrc, __LINE__);
    ar.WriteCompactCount(static_cast<uint32_t>(nCount));
    ar.Write(s.data() + nSkip, nCount);
    return ar;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

KxmArchive& operator>>(KxmArchive& ar, std::string& s) {
  using namespace KxmArchive_cpp;
  constexpr const char* kName = "operator>>(KxmArchive& ar, KSTD::string& s)";
  try {
    const uint8_t nPrefix = ar.IsCompactMode() ? ar.ReadByte() : kNoPrefix;
    uint64_t nRemaining = ar.ReadCompactCount();
    std::string strText = nPrefix < kPrefixCount ? kPrefixes[nPrefix] : "";
    // The count is only believed as far as bytes arrive.
    char acPiece[kReadPiece];
    while (nRemaining > 0) {
      const uint64_t nPiece = std::min(nRemaining, kReadPiece);
      ar.ReadExact(acPiece, nPiece);
      strText.append(acPiece, static_cast<std::size_t>(nPiece));
      nRemaining -= nPiece;
    }
    s.swap(strText);
    return ar;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

KxmArchive& operator<<(KxmArchive& ar, const KxuString& s) { return ar << s.GetUTF8String(); }

KxmArchive& operator>>(KxmArchive& ar, KxuString& s) {
  std::string strText;
  ar >> strText;
  s = KxuString(strText, kKxuEncodingUTF8);
  return ar;
}

// ===========================================================================
// Bytes to and from files
// ===========================================================================

void KxmArchive::CopyFileBytes(KxuFile* pzDestination, KxuFile* pzSource, uint64_t nCount) {
  using namespace KxmArchive_cpp;
  constexpr const char* kName = "KxmArchive::CopyFileBytes";
  try {
    if (pzDestination == nullptr) throw KxuRuntimeError("pzDestination != NULL", kSrc, __LINE__);
    if (pzSource == nullptr) throw KxuRuntimeError("pzSource != NULL", kSrc, __LINE__);
    uint8_t acPiece[kCopyPiece];
    while (nCount > 0) {
      const uint64_t nPiece = std::min(nCount, kCopyPiece);
      if (pzSource->OnRead(acPiece, nPiece) != nPiece) KfxThrowArchiveException(KxmArchiveException::endOfFile, *this);
      pzDestination->OnWrite(acPiece, nPiece);
      nCount -= nPiece;
    }
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmArchive::LoadBytesToFile(KxuFile* pzFile, uint64_t nCount) {
  using namespace KxmArchive_cpp;
  constexpr const char* kName = "KxmArchive::LoadBytesToFile";
  try {
    if (pzFile == nullptr) throw KxuRuntimeError("pzFile != NULL", kSrc, __LINE__);
    uint8_t acPiece[kReadPiece];
    while (nCount > 0) {
      const uint64_t nPiece = std::min(nCount, kReadPiece);
      ReadExact(acPiece, nPiece);
      pzFile->OnWrite(acPiece, nPiece);
      nCount -= nPiece;
    }
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

// ===========================================================================
// Sized blocks
// ===========================================================================

KxmArchiveSizedBlock::KxmArchiveSizedBlock(KxmArchive& ar) : KxmArchiveSizedBlock(ar, false, false, 0) {}

KxmArchiveSizedBlock::KxmArchiveSizedBlock(KxmArchive& ar, bool b64, bool bGiven, uint64_t nLength)
    : m_zArchive(ar), m_b64(b64), m_bActive(!ar.IsRawArchive()) {
  using namespace KxmArchive_cpp;
  constexpr const char* kName = "KxmArchiveSizedBlock::KxmArchiveSizedBlock";
  if (!m_bActive) return;
  try {
    if (ar.IsStoring()) {
      m_pzRedirect = std::make_unique<KxmArchiveOutputRedirect>(ar);
      return;
    }
    if (bGiven)
      m_nSerialSize = nLength;
    else
      m_nSerialSize = b64 ? ar.ReadCompactCount64() : ar.ReadCompactCount();
    m_nHeadPos = ar.GetLogicalPosition();
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

KxmArchiveSizedBlock::~KxmArchiveSizedBlock() = default;

void KxmArchiveSizedBlock::End() {
  using namespace KxmArchive_cpp;
  constexpr const char* kName = "KxmArchiveSizedBlock::End";
  try {
    if (!m_bActive) return;
    m_bActive = false;
    if (m_pzRedirect != nullptr) {
      m_pzRedirect->Restore();
      const uint64_t nLength = m_pzRedirect->GetByteCount();
      if (m_b64) {
        m_zArchive.WriteCompactCount64(nLength);
      } else {
        // A 32-bit length cannot carry it: refused rather than cut.
        if (nLength > 0xFFFFFFFF) throw KxuRuntimeError("nLength <= 0xFFFFFFFF", kSrc, __LINE__);
        m_zArchive.WriteCompactCount(static_cast<uint32_t>(nLength));
      }
      m_pzRedirect->CopyToArchive();
      m_pzRedirect.reset();
      return;
    }
    if (m_nSerialSize == 0) return;
    const int64_t nCurrentPos = m_zArchive.GetLogicalPosition();
    const uint64_t nConsumed = static_cast<uint64_t>(nCurrentPos - m_nHeadPos);
    if (!(nConsumed <= m_nSerialSize))
      throw KxuRuntimeError("nCurrentPos - m_nHeadPos <= m_nSerialSize", kSrc, __LINE__);
    m_zArchive.SkipBytes(m_nSerialSize - nConsumed);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

// ===========================================================================
// Head, class table and library table
// ===========================================================================

void KxmArchive::SerializeHeadInfo() {
  using namespace KxmArchive_cpp;
  constexpr const char* kName = "KxmArchive::SerializeHeadInfo";
  try {
    m_bCompactionOn = false;
    if (IsStoring()) {
      const auto itKfc = m_zTargetLibInfoTable.find(kKfcLibraryName);
      m_iArchiveVersion = itKfc != m_zTargetLibInfoTable.end() && itKfc->second < 2 ? kVersionOld : kVersionCurrent;
      if (itKfc != m_zTargetLibInfoTable.end()) m_iLibrarySchema = static_cast<int32_t>(itKfc->second);
      WriteByte(m_bWriteInMachineOrder ? 1 : 0);
      KxmArchiveSizedBlock zHead(*this);
      WriteValue(m_iArchiveVersion);
      SerializeSystemInfo();
      if (m_iArchiveVersion >= kVersionCurrent) WriteByte(m_bCompactionWanted ? 1 : 0);
      zHead.End();
    } else {
      m_bReadInMachineOrder = ReadByte() != 0;
      KxmArchiveSizedBlock zHead(*this);
      m_iArchiveVersion = ReadValue<int32_t>();
      SerializeSystemInfo();
      if (m_iArchiveVersion >= kVersionCurrent) m_bCompactionWanted = ReadByte() != 0;
      zHead.End();
    }
    // Versions without the flag stay uncompacted.
    m_bCompactionOn = m_iArchiveVersion >= kVersionCurrent && m_bCompactionWanted;
    if (m_iArchiveVersion >= kVersionCurrent) {
      KxmArchiveSizedBlock zTables(*this);
      PrepareAllClassInfo();
      SerializeLibInfoTable();
      zTables.End();
    } else {
      PrepareAllClassInfo();
      m_iLibrarySchema = 1;
    }
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmArchive::SerializeSystemInfo() {
  using namespace KxmArchive_cpp;
  constexpr const char* kName = "KxmArchive::SerializeSystemInfo";
  try {
    if (IsStoring()) {
      char acName[16] = {};
      int32_t aiVersion[3] = {0, 0, 0};
      if (kfx_uname(acName, &aiVersion[0], &aiVersion[1], &aiVersion[2]) != 0)
        throw KxuRuntimeError("kfx_uname", kSrc, __LINE__);
      WriteByte(0);
      *this << std::string(kSystemName);
      for (const int32_t iNumber : aiVersion) WriteValue(iNumber);
      m_strSystemName = kSystemName;
      std::copy(aiVersion, aiVersion + 3, m_aiSystemVersion);
    } else {
      m_bSystemFlag = ReadByte() != 0;
      *this >> m_strSystemName;
      for (int32_t& iNumber : m_aiSystemVersion) iNumber = ReadValue<int32_t>();
    }
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmArchive::PrepareAllClassInfo() {
  using namespace KxmArchive_cpp;
  constexpr const char* kName = "KxmArchive::PrepareAllClassInfo";
  try {
    if (m_bClassInfoPrepared) return;
    m_bClassInfoPrepared = true;
    if (m_bRaw) return;
    if (m_pzClassSchemaTable == nullptr)
      m_pzClassSchemaTable = std::make_unique<std::map<const KxmRuntimeClass*, uint32_t>>();
    if (IsStoring()) {
      uint32_t nClasses = 0;
      KxmArchiveOutputRedirect zRecords(*this);
      for (KxmRuntimeClassListIterator it(KxmRuntimeClass::GetRuntimeClassList()); !it.IsEnd(); ++it) {
        const KxmRuntimeClass& zClass = *it;
        if (m_zTargetLibInfoTable.count(zClass.GetLibraryName()) == 0) continue;
        zClass.Store(*this);
        ++nClasses;
        (*m_pzClassSchemaTable)[&zClass] = zClass.GetSchemaFromLibInfoTable(m_zTargetLibInfoTable);
      }
      zRecords.Restore();
      WriteCompactCount(nClasses);
      zRecords.CopyToArchive();
      return;
    }
    // Each record takes at least two bytes, so a damaged count ends at the end of the file.
    const uint32_t nClasses = ReadCompactCount();
    for (uint32_t i = 0; i < nClasses; ++i) {
      uint32_t nSchema = 0;
      const KxmRuntimeClass* const pzClass = KxmRuntimeClass::Load(*this, nSchema);
      if (pzClass != nullptr) (*m_pzClassSchemaTable)[pzClass] = nSchema;
    }
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmArchive::SerializeLibInfoTable() {
  using namespace KxmArchive_cpp;
  constexpr const char* kName = "KxmArchive::SerializeLibInfoTable";
  try {
    if (IsStoring()) {
      WriteCompactCount(static_cast<uint32_t>(m_zTargetLibInfoTable.size()));
      for (const auto& zEntry : m_zTargetLibInfoTable) {
        *this << zEntry.first;
        WriteCompactCount(zEntry.second);
      }
    } else {
      m_zTargetLibInfoTable.clear();
      const uint32_t nLibraries = ReadCompactCount();
      for (uint32_t i = 0; i < nLibraries; ++i) {
        std::string strName;
        *this >> strName;
        m_zTargetLibInfoTable[strName] = ReadCompactCount();
      }
    }
    // A stream of a newer library than the program's is refused.
    const KxmLibInfoTable zLatest = GetLatestLibInfoTable();
    for (auto cit = m_zTargetLibInfoTable.begin(); cit != m_zTargetLibInfoTable.end(); ++cit) {
      const auto citLatest = zLatest.find(cit->first);
      if (citLatest == zLatest.end()) continue;
      if (!(citLatest->second >= cit->second))
        throw KxuRuntimeError("citLatest->second >= cit->second", kSrc, __LINE__);
    }
    const auto itKfc = m_zTargetLibInfoTable.find(kKfcLibraryName);
    if (itKfc != m_zTargetLibInfoTable.end()) m_iLibrarySchema = static_cast<int32_t>(itKfc->second);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

uint32_t KxmArchive::GetObjectSchema(const KxmRuntimeClass* pzClass) const {
  using namespace KxmArchive_cpp;
  constexpr const char* kName = "KxmArchive::GetObjectSchema";
  try {
    if (m_pzClassSchemaTable == nullptr) return 0;
    const auto it = m_pzClassSchemaTable->find(pzClass);
    return it != m_pzClassSchemaTable->end() ? it->second : 0;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

KxmLibInfoTable KxmArchive::GetLatestLibInfoTable() const {
  using namespace KxmArchive_cpp;
  constexpr const char* kName = "KxmArchive::GetLatestLibInfoTable";
  try {
    KxmLibInfoTable zTable;
    if (m_pzObjectFamily == nullptr || m_pzObjectFamily->GetRuntimeClassTable().IsNull()) return zTable;
    std::vector<KxmRuntimeClass*> vecClasses;
    m_pzObjectFamily->GetRuntimeClassTable()->GetAllRuntimeClass(&vecClasses);
    for (const KxmRuntimeClass* const pzClass : vecClasses)
      zTable.emplace(pzClass->GetLibraryName(), static_cast<uint32_t>(pzClass->GetLibraryVersion()));
    return zTable;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

KxuRefCountPtr<KxmModelSession> KxmArchive::GetModelSession() const {
  using namespace KxmArchive_cpp;
  constexpr const char* kName = "KxmArchive::GetModelSession";
  try {
    if (m_pzObjectFamily == nullptr) throw KxuRuntimeError("m_pzObjectFamily != NULL", kSrc, __LINE__);
    KxuRefCountPtr<KxmModelSession> pzSession(m_pzObjectFamily->GetModelSession());
    if (pzSession.IsNull()) throw KxuRuntimeError("pzSession != NULL", kSrc, __LINE__);
    return pzSession;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

// ===========================================================================
// Mapper forwarders
// ===========================================================================

int64_t KxmArchive::MapClass(KxmRuntimeClass* pzClass) { return Mapper().OnMapClass(pzClass); }
int64_t KxmArchive::MapObject(KxmObject* pObject) { return Mapper().OnMapObject(pObject); }
int64_t KxmArchive::OnMapVoidPointer(void* pVoid, bool bRemember) { return Mapper().OnMapVoidPointer(pVoid, bRemember); }
KxmRuntimeClass* KxmArchive::GetClassByIndex(int64_t iIndex) { return Mapper().OnGetClass(iIndex); }
KxmObject* KxmArchive::GetObjectByIndex(int64_t iIndex) { return Mapper().OnGetObject(iIndex); }
void* KxmArchive::GetVoidPointerByIndex(int64_t iIndex) { return Mapper().OnGetVoidPointer(iIndex); }
int64_t KxmArchive::GetClassIndex(const KxmRuntimeClass* pzClass) { return Mapper().OnGetClassIndex(pzClass); }
int64_t KxmArchive::GetObjectIndex(const KxmObject* pObject) { return Mapper().OnGetObjectIndex(pObject); }
int64_t KxmArchive::GetVoidPointerIndex(const void* pVoid) { return Mapper().OnGetVoidPointerIndex(pVoid); }
int32_t KxmArchive::GetMeaningCodeByIndex(int32_t iIndex) { return Mapper().OnGetMeaningCode(iIndex); }
int32_t KxmArchive::GetMeaningCodeIndex(int32_t iCode) { return Mapper().OnGetMeaningCodeIndex(iCode); }

void KxmArchive::MapPointerSymbol(const KxuString& strSymbol, KxmSymbolDefinable* pzObject) {
  Mapper().OnMapPointerSymbol(strSymbol, pzObject);
}

KxuString KxmArchive::MakePointerSymbol(KxmSymbolDefinable* pzObject) { return Mapper().OnMapPointerSymbol(pzObject); }

int32_t KxmArchive::MapMeaningCode(int32_t iCode) {
  using namespace KxmArchive_cpp;
  constexpr const char* kName = "KxmArchive::MapMeaningCode";
  try {
    return Mapper().OnMapMeaningCode(iCode);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

// ===========================================================================
// Meaning codes and pointer symbols
// ===========================================================================

void KxmArchive::WriteMeaningCode(int32_t iCode) {
  using namespace KxmArchive_cpp;
  constexpr const char* kName = "KxmArchive::WriteMeaningCode";
  try {
    // Index 0 counts as not mapped, code 0 included.
    int32_t iIndex = GetMeaningCodeIndex(iCode);
    if (iIndex == 0) iIndex = MapMeaningCode(iCode);
    WriteCompactCount(static_cast<uint32_t>(iIndex));
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

int32_t KxmArchive::ReadMeaningCode() {
  using namespace KxmArchive_cpp;
  constexpr const char* kName = "KxmArchive::ReadMeaningCode";
  try {
    const uint32_t nIndex = ReadCompactCount();
    int32_t iCode = nIndex <= 0x7FFFFFFF ? GetMeaningCodeByIndex(static_cast<int32_t>(nIndex)) : 0;
    if (iCode != 0) return iCode;
    // Codes keep their identity within the archive but get fresh numbers here.
    iCode = KxmSingleton::GetInstance()->MakeNewMeaningCodeForKfcInternalUse(KxmSingleton::CODE_CATEGORY_RELATION_KEY);
    MapMeaningCode(iCode);
    return iCode;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmArchive::WritePointerAsSymbol(KxmSymbolDefinable* pzObject) {
  using namespace KxmArchive_cpp;
  constexpr const char* kName = "KxmArchive::WritePointerAsSymbol";
  try {
    if (m_bRaw) return;
    *this << Mapper().OnGetPointerSymbol(pzObject);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

KxmSymbolDefinable* KxmArchive::ReadPointerAsSymbol() {
  using namespace KxmArchive_cpp;
  constexpr const char* kName = "KxmArchive::ReadPointerAsSymbol";
  try {
    if (m_bRaw) return nullptr;
    KxuString strSymbol("", kKxuEncodingUTF8);
    *this >> strSymbol;
    return Mapper().OnGetPointerFromSymbol(strSymbol);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmArchive::SerializePointerSymbol(KxmSymbolDefinable* pzObject) {
  using namespace KxmArchive_cpp;
  constexpr const char* kName = "KxmArchive::SerializePointerSymbol";
  try {
    if (IsStoring()) {
      *this << MakePointerSymbol(pzObject);
      return;
    }
    KxuString strSymbol("", kKxuEncodingUTF8);
    *this >> strSymbol;
    MapPointerSymbol(strSymbol, pzObject);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmArchive::SerializePointerSymbolForYrf3_3(KxmSymbolDefinable* pzObject) {
  using namespace KxmArchive_cpp;
  constexpr const char* kName = "KxmArchive::SerializePointerSymbolForYrf3_3";
  try {
    if (IsStoring()) return SerializePointerSymbol(pzObject);
    KxuString strSymbol("", kKxuEncodingUTF8);
    *this >> strSymbol;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

// ===========================================================================
// References: class tags, object indices, void pointers
// ===========================================================================

void KxmArchive::WriteReferenceIndex(int64_t iIndex, bool bClass) {
  using namespace KxmArchive_cpp;
  if (iIndex >= 1 && iIndex <= kLargestPlainIndex) {
    const uint32_t nWord = static_cast<uint32_t>(iIndex);
    WriteCompactCount(bClass ? kWordClassBit + nWord : nWord);
    return;
  }
  WriteCompactCount(kWordEscape);
  const uint64_t nIndex = static_cast<uint64_t>(iIndex);
  WriteCompactCount64(bClass ? nIndex | kIndexClassBit : nIndex);
}

KxmArchive::Reference KxmArchive::ReadReference() {
  using namespace KxmArchive_cpp;
  const uint32_t nWord = ReadCompactCount();
  if (nWord == kWordNewClass) return Reference{Reference::kNewClass, 0};
  uint64_t nValue = nWord;
  if (nWord == kWordEscape)
    nValue = ReadCompactCount64();
  else if ((nWord & kWordClassBit) != 0)
    nValue = (nWord & ~kWordClassBit) | kIndexClassBit;
  const bool bClass = (nValue & kIndexClassBit) != 0;
  return Reference{bClass ? Reference::kClass : Reference::kObject, static_cast<int64_t>(nValue & ~kIndexClassBit)};
}

void KxmArchive::WriteClassEx(KxmRuntimeClass* pzClass) {
  using namespace KxmArchive_cpp;
  constexpr const char* kName = "KxmArchive::WriteClassEx";
  try {
    if (m_pzObjectFamily == nullptr) throw KxuRuntimeError("m_pzObjectFamily != NULL", kSrc, __LINE__);
    if (pzClass == nullptr) throw KxuRuntimeError("pzClass != NULL", kSrc, __LINE__);
    st_CheckSerializable(pzClass);
    MapClass(nullptr);
    const int64_t iIndex = GetClassIndex(pzClass);
    if (iIndex != 0) return WriteReferenceIndex(iIndex, true);
    WriteCompactCount(kWordNewClass);
    pzClass->GetRootConcreteClass()->Store(*this);
    MapClass(pzClass);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

KxmRuntimeClass* KxmArchive::ReadClassEx(const KxmRuntimeClass* pzRequiredClass, uint32_t* pnSchema,
                                         int64_t* piReference) {
  using namespace KxmArchive_cpp;
  constexpr const char* kName = "KxmArchive::ReadClassEx";
  try {
    st_CheckSerializable(pzRequiredClass);
    MapClass(nullptr);
    if (piReference != nullptr) *piReference = 0;
    const Reference zReference = ReadReference();
    if (zReference.m_eKind == Reference::kObject) {
      if (piReference == nullptr) KfxThrowArchiveException(KxmArchiveException::badIndex, *this);
      *piReference = zReference.m_iIndex;
      return nullptr;
    }
    KxmRuntimeClass* pzClass = nullptr;
    uint32_t nSchema = 0;
    if (zReference.m_eKind == Reference::kNewClass) {
      if (m_pzObjectFamily == nullptr) throw KxuRuntimeError("m_pzObjectFamily != NULL", kSrc, __LINE__);
      pzClass = m_pzObjectFamily->GetRegisteredRuntimeClass(KxmRuntimeClass::Load(*this, nSchema));
      if (pzClass == nullptr) {
        MapClass(KxmUnknownPointer<KxmRuntimeClass>());
        return KxmUnknownPointer<KxmRuntimeClass>();
      }
      MapClass(pzClass);
    } else {
      // Index 0 names no class; other indices are checked by the mapper.
      if (zReference.m_iIndex == 0) KfxThrowArchiveException(KxmArchiveException::badIndex, *this);
      pzClass = GetClassByIndex(zReference.m_iIndex);
      if (pzClass == KxmUnknownPointer<KxmRuntimeClass>()) return pzClass;
      if (pzClass == nullptr) KfxThrowArchiveException(KxmArchiveException::badIndex, *this);
      const uint32_t nTableSchema = GetObjectSchema(pzClass);
      nSchema = nTableSchema != 0 ? nTableSchema : (pzClass->GetSchema() & 0xFFFF);
    }
    if (pzRequiredClass != nullptr && !pzClass->IsDerivedFrom(pzRequiredClass))
      KfxThrowArchiveException(KxmArchiveException::badClass, *this);
    if (pnSchema != nullptr) *pnSchema = nSchema;
    return pzClass;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

bool KxmArchive::TryToWriteVoidPtr(const void* pVoid) {
  using namespace KxmArchive_cpp;
  constexpr const char* kName = "KxmArchive::TryToWriteVoidPtr";
  try {
    MapObject(nullptr);
    if (pVoid == nullptr) {
      WriteCompactCount(0);
      return true;
    }
    const int64_t iIndex = GetVoidPointerIndex(pVoid);
    if (iIndex == 0) return false;
    WriteReferenceIndex(iIndex, false);
    return true;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmArchive::WriteVoidPointer(const void* pVoid) {
  using namespace KxmArchive_cpp;
  constexpr const char* kName = "KxmArchive::WriteVoidPointer";
  try {
    if (!TryToWriteVoidPtr(pVoid)) throw KxuRuntimeError("TryToWriteVoidPtr(pVoid)", kSrc, __LINE__);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void* KxmArchive::ReadVoidPointer() {
  using namespace KxmArchive_cpp;
  constexpr const char* kName = "KxmArchive::ReadVoidPointer";
  try {
    MapObject(nullptr);
    const Reference zReference = ReadReference();
    // A class tag cannot stand for a void pointer.
    if (zReference.m_eKind != Reference::kObject) KfxThrowArchiveException(KxmArchiveException::badIndex, *this);
    return GetVoidPointerByIndex(zReference.m_iIndex);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

int64_t KxmArchive::MapVoidPointer(void* pVoid, bool bRemember) { return OnMapVoidPointer(pVoid, bRemember); }

int64_t KxmArchive::MapVoidPointerOfKind(void* pVoid, bool bRemember, const void* pzKind) {
  const int64_t iIndex = MapVoidPointer(pVoid, bRemember);
  if (IsLoading() && pVoid != nullptr) m_mapVoidPointerKinds[iIndex] = pzKind;
  return iIndex;
}

void* KxmArchive::ReadVoidPointerOfKind(const void* pzKind) {
  using namespace KxmArchive_cpp;
  constexpr const char* kName = "KxmArchive::ReadVoidPointerOfKind";
  try {
    MapObject(nullptr);
    const Reference zReference = ReadReference();
    if (zReference.m_eKind != Reference::kObject) KfxThrowArchiveException(KxmArchiveException::badIndex, *this);
    void* const pVoid = GetVoidPointerByIndex(zReference.m_iIndex);
    if (!IsKnown(pVoid)) return pVoid;
    // A stored index of a handler of another relation must not be linked as this one.
    const auto it = m_mapVoidPointerKinds.find(zReference.m_iIndex);
    if (it == m_mapVoidPointerKinds.end() || it->second != pzKind)
      KfxThrowArchiveException(KxmArchiveException::badClass, *this);
    return pVoid;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

// ===========================================================================
// Delayed serialisation
// ===========================================================================

void KxmArchive::AddDelaySerialize(DelaySerializeFunc pfnCallback, void* pUserData) {
  using namespace KxmArchive_cpp;
  if (pfnCallback == nullptr) throw KxuRuntimeError("pfnCallback != NULL", kSrc, __LINE__);
  m_vecDelayed.push_back(DelayedEntry{pfnCallback, pUserData});
}

void KxmArchive::ExecDelaySerialize() {
  using namespace KxmArchive_cpp;
  constexpr const char* kName = "KxmArchive::ExecDelaySerialize";
  try {
    // The steps may register further entries: they run over a copy.
    const std::vector<DelayedEntry> vecEntries = m_vecDelayed;
    for (const DelayedEntry& zEntry : vecEntries) zEntry.m_pfnCallback(zEntry.m_pUserData, *this);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmArchive::WriteCountByte(uint64_t nCount) {
  using namespace KxmArchive_cpp;
  // One byte is all the format has; more entries would be read back wrong.
  if (nCount > 255) throw KxuRuntimeError("nCount <= 255", kSrc, __LINE__);
  WriteByte(static_cast<uint8_t>(nCount));
}

void KxmArchive::MapUnknownEntries(uint64_t nCount) {
  for (uint64_t i = 0; i < nCount; ++i) MapVoidPointer(KxmUnknownPointer<void>(), true);
}

// ===========================================================================
// Objects
// ===========================================================================

bool KxmArchive::TryToWriteObjectEx(KxmObject* pOb) {
  using namespace KxmArchive_cpp;
  constexpr const char* kName = "KxmArchive::TryToWriteObjectEx";
  try {
    MapObject(nullptr);
    bool bExtension = true;
    if (pOb == nullptr) {
      if (!m_bRaw && m_bSerializeContentsPhase) throw KxuRuntimeError("!m_bSerializeContentsPhase", kSrc, __LINE__);
      WriteCompactCount(0);
      return true;
    }
    if (!m_bRaw) {
      // An older reader's archive leaves out what that reader cannot know.
      const KxmRuntimeClass* const pzRoot = pOb->GetRuntimeClass()->GetRootConcreteClass();
      if (m_zTargetLibInfoTable.count(pzRoot->GetLibraryName()) == 0) {
        if (!m_bSerializeContentsPhase) WriteCompactCount(0);
        return true;
      }
      bExtension = m_zTargetLibInfoTable.count(pOb->GetRuntimeClass()->GetLibraryName()) != 0;
    }
    const int64_t iIndex = GetObjectIndex(pOb);
    if (iIndex != 0) {
      if (!m_bSerializeContentsPhase) WriteReferenceIndex(iIndex, false);
      return true;
    }
    if (!m_bRaw && !m_bSerializeContentsPhase) return false;

    KxmObjectFamily* const pzFamily = pOb->GetObjectFamily();
    if (pzFamily == nullptr) throw KxuRuntimeError("pzFamily != NULL", kSrc, __LINE__);
    if (pzFamily->GetRegisteredRuntimeClass(pOb->GetRuntimeClass()) == nullptr) {
      erLog(kName, 0, "Not supported runtime-class", kSrc, __LINE__);
      KfxThrowNotSupportedException();
    }
    const bool bExtensionKind1 = m_iExtensionKind == 1;
    const bool bWantExtension = bExtensionKind1 && bExtension;
    {
      KxmArchiveSizedBlock64 zContents(*this);
      WriteClassEx(pOb->GetRuntimeClass());
      MapObject(pOb);
      m_vecObjects.push_back(pOb);
      pOb->SerializeContents(*this);
      zContents.End();
    }
    if (bExtensionKind1) {
      KxmArchiveSizedBlock64 zExtension(*this);
      if (bWantExtension) pOb->SerializeContentsExtension(*this);
      zExtension.End();
    }
    pOb->OnPostSerializeContents(*this);
    m_vecDelayed.clear();
    if (m_bRaw) {
      pOb->SerializeGenericRelations(*this);
      if (bWantExtension) pOb->SerializeGenericRelationsExtension(*this);
    }
    pOb->SerializeRelations(*this);
    if (!m_bRaw) WriteCountByte(m_vecDelayed.size());
    if (bExtensionKind1) {
      const std::size_t nBefore = m_vecDelayed.size();
      if (bWantExtension) pOb->SerializeRelationsExtension(*this);
      if (!m_bRaw) WriteCountByte(m_vecDelayed.size() - nBefore);
    }
    ExecDelaySerialize();
    if (!m_bRaw) {
      pOb->SerializeGenericRelations(*this);
      if (bWantExtension) pOb->SerializeGenericRelationsExtension(*this);
      return true;
    }
    pOb->SerializeSmartPtrs(*this);
    if (bWantExtension) pOb->SerializeSmartPtrsExtension(*this);
    pOb->OnPostSerializeAllRelations(*this);
    return true;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmArchive::WriteRelationBlocks(KxmObject* pOb) {
  const bool bExtensionKind1 = m_iExtensionKind == 1;
  {
    KxmArchiveSizedBlock zBlock(*this);
    m_vecDelayed.clear();
    pOb->SerializeRelations(*this);
    ExecDelaySerialize();
    zBlock.End();
  }
  if (bExtensionKind1) {
    KxmArchiveSizedBlock zBlock(*this);
    m_vecDelayed.clear();
    pOb->SerializeRelationsExtension(*this);
    ExecDelaySerialize();
    zBlock.End();
  }
  {
    KxmArchiveSizedBlock zBlock(*this);
    pOb->SerializeGenericRelations(*this);
    zBlock.End();
  }
  if (bExtensionKind1) {
    KxmArchiveSizedBlock zBlock(*this);
    pOb->SerializeGenericRelationsExtension(*this);
    zBlock.End();
  }
  {
    KxmArchiveSizedBlock zBlock(*this);
    pOb->SerializeSmartPtrs(*this);
    zBlock.End();
  }
  if (bExtensionKind1) {
    KxmArchiveSizedBlock zBlock(*this);
    pOb->SerializeSmartPtrsExtension(*this);
    zBlock.End();
  }
  pOb->OnPostSerializeAllRelations(*this);
}

void KxmArchive::ReadRelationBlocks(KxmObject* pOb) {
  // An object the reader could not recreate has its blocks skipped by length.
  const bool bKnown = IsKnown(pOb);
  const bool bExtensionKind1 = m_iExtensionKind == 1;
  {
    KxmArchiveSizedBlock zBlock(*this);
    if (bKnown) {
      m_vecDelayed.clear();
      pOb->SerializeRelations(*this);
      ExecDelaySerialize();
    }
    zBlock.End();
  }
  if (bExtensionKind1) {
    KxmArchiveSizedBlock zBlock(*this);
    if (bKnown) {
      m_vecDelayed.clear();
      pOb->SerializeRelationsExtension(*this);
      ExecDelaySerialize();
    }
    zBlock.End();
  }
  {
    KxmArchiveSizedBlock zBlock(*this);
    if (bKnown) pOb->SerializeGenericRelations(*this);
    zBlock.End();
  }
  if (bExtensionKind1) {
    KxmArchiveSizedBlock zBlock(*this);
    if (bKnown) pOb->SerializeGenericRelationsExtension(*this);
    zBlock.End();
  }
  {
    KxmArchiveSizedBlock zBlock(*this);
    if (bKnown) pOb->SerializeSmartPtrs(*this);
    zBlock.End();
  }
  if (bExtensionKind1) {
    KxmArchiveSizedBlock zBlock(*this);
    if (bKnown) pOb->SerializeSmartPtrsExtension(*this);
    zBlock.End();
  }
  if (bKnown) pOb->OnPostSerializeAllRelations(*this);
}

void KxmArchive::WriteTopXmObject(KxmObject* pOb) {
  using namespace KxmArchive_cpp;
  constexpr const char* kName = "KxmArchive::WriteTopXmObject";
  try {
    if (pOb == nullptr) throw KxuRuntimeError("pOb != NULL", kSrc, __LINE__);
    m_vecObjects.clear();
    m_bSerializeContentsPhase = true;
    const auto cit = m_zTargetLibInfoTable.find(pOb->GetRuntimeClass()->GetLibraryName());
    if (!(cit != m_zTargetLibInfoTable.end())) throw KxuRuntimeError("cit != m_zTargetLibInfoTable.end()", kSrc, __LINE__);
    if (!TryToWriteObjectEx(pOb)) throw KxuRuntimeError("TryToWriteObjectEx(pOb)", kSrc, __LINE__);
    m_bSerializeContentsPhase = false;
    WriteCompactCount64(kEndMarker);
    // Relation code may not add objects now (a new object fails), so the list is fixed.
    for (std::size_t i = 0; i < m_vecObjects.size(); ++i) WriteRelationBlocks(m_vecObjects[i]);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

// The model byte before the first top object: whether it is a model. The model
// session's own contents (KxmModelSession::SerializeModelContents) follow it.
void KxmArchive::WriteModelContentsHead(KxmObject* pOb) {
  const bool bModel = pOb->GetObjectPlugin()->IsModelClass(pOb->GetRuntimeClass());
  WriteByte(bModel ? 1 : 0);
  SerializeSessionContents(!bModel);
}

void KxmArchive::ReadModelContentsHead() { SerializeSessionContents(ReadByte() == 0); }

// The meaning codes of the stored relations travel in the session's contents;
// without them every relation key read back would be a new, nameless code.
void KxmArchive::SerializeSessionContents(bool bWithHatching) {
  using namespace KxmArchive_cpp;
  if (m_pzObjectFamily == nullptr) throw KxuRuntimeError("m_pzObjectFamily != NULL", kSrc, __LINE__);
  KxmModelSession* const pzSession = m_pzObjectFamily->GetModelSession();
  if (pzSession == nullptr) throw KxuRuntimeError("pzSession != NULL", kSrc, __LINE__);
  pzSession->SerializeModelContents(*this, bWithHatching, bWithHatching);
}

bool KxmArchive::TryToWriteXmObject(const KxmSmartPtr<KxmObject>& pObject) {
  using namespace KxmArchive_cpp;
  constexpr const char* kName = "KxmArchive::TryToWriteXmObject";
  try {
    const st_DepthGuard zDepth(m_nDepth);
    if (m_bRaw || m_nDepth > 1) return TryToWriteObjectEx(pObject.GetPointer());
    if (m_pArchiveMapper == nullptr) throw KxuRuntimeError("m_pArchiveMapper != NULL", kSrc, __LINE__);
    KxmObject* const pOb = pObject.GetPointer();
    if (pOb == nullptr) throw KxuRuntimeError("pOb != NULL", kSrc, __LINE__);
    if (m_nTopObjectCount == 0 && m_iLibrarySchema >= 2) WriteModelContentsHead(pOb);
    WriteTopXmObject(pOb);
    ++m_nTopObjectCount;
    return true;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmArchive::WriteXmObject(const KxmSmartPtr<KxmObject>& pObject) {
  using namespace KxmArchive_cpp;
  constexpr const char* kName = "KxmArchive::WriteXmObject";
  try {
    if (!TryToWriteXmObject(pObject)) throw KxuRuntimeError("TryToWriteXmObject(pObject)", kSrc, __LINE__);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

int64_t KxmArchive::MapXmObject(const KxmSmartPtr<KxmObject>& pObject) { return MapObject(pObject.GetPointer()); }

KxmObject* KxmArchive::ReadUnknownObjectRest() {
  if (m_iExtensionKind == 1) {
    KxmArchiveSizedBlock64 zExtension(*this);
    zExtension.End();
  }
  OnMapVoidPointer(KxmUnknownPointer<void>(), true);
  // The delayed entries the writer registered for it keep their indices.
  if (!m_bRaw) {
    MapUnknownEntries(ReadByte());
    if (m_iExtensionKind == 1) MapUnknownEntries(ReadByte());
  }
  return KxmUnknownPointer<KxmObject>();
}

KxmObject* KxmArchive::ReadObjectEx(const KxmRuntimeClass* pzRequiredClass, uint64_t nBlockSize) {
  return ReadObjectRecord(pzRequiredClass, nBlockSize, true);
}

KxmObject* KxmArchive::ReadObjectRecord(const KxmRuntimeClass* pzRequiredClass, uint64_t nBlockSize,
                                        bool bReferenceAllowed) {
  using namespace KxmArchive_cpp;
  constexpr const char* kName = "KxmArchive::ReadObjectEx";
  try {
    KxmArchiveSizedBlock64 zContents(*this, nBlockSize);
    uint32_t nSchema = 0;
    int64_t iReference = 0;
    KxmRuntimeClass* const pzClass =
        ReadClassEx(pzRequiredClass, &nSchema, bReferenceAllowed ? &iReference : nullptr);
    if (pzClass == KxmUnknownPointer<KxmRuntimeClass>()) {
      zContents.End();
      return ReadUnknownObjectRest();
    }
    if (pzClass == nullptr) {
      KxmObject* const pReferenced = GetObjectByIndex(iReference);
      if (!IsKnown(pReferenced)) return pReferenced;
      if (pzRequiredClass != nullptr && !pReferenced->IsKindOf(pzRequiredClass))
        KfxThrowArchiveException(KxmArchiveException::badClass, *this);
      return pReferenced;
    }

    // Held while it is read, so that a failure before the mapper takes it frees it.
    const KxmSmartPtr<KxmObject> pHold(
        KfxCreateObjectWithoutThrowPostCreate(m_pzObjectFamily, pzClass->GetClassId(), nullptr, false));
    KxmObject* const pOb = pHold.GetPointer();
    MapObject(pOb);
    pOb->SerializeContents(*this);
    zContents.End();
    const bool bExtensionKind1 = m_iExtensionKind == 1;
    if (bExtensionKind1) {
      KxmArchiveSizedBlock64 zExtension(*this);
      pOb->SerializeContentsExtension(*this);
      zExtension.End();
    }
    pOb->OnPostSerializeContents(*this);
    if (!m_bRaw) {
      // Entries the writer registered and this reader does not keep their indices.
      m_vecDelayed.clear();
      pOb->SerializeRelations(*this);
      const uint64_t nOwn = m_vecDelayed.size();
      const uint64_t nWritten = ReadByte();
      if (nWritten > nOwn) MapUnknownEntries(nWritten - nOwn);
      if (bExtensionKind1) {
        const uint64_t nBefore = m_vecDelayed.size();
        pOb->SerializeRelationsExtension(*this);
        const uint64_t nOwnExtension = m_vecDelayed.size() - nBefore;
        const uint64_t nWrittenExtension = ReadByte();
        if (nWrittenExtension > nOwnExtension) MapUnknownEntries(nWrittenExtension - nOwnExtension);
      }
    }
    // Creation left the hook to this point, where the object has its contents.
    pOb->OnPostCreate();
    return pOb;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

KxmObject* KxmArchive::ReadTopXmObject() {
  using namespace KxmArchive_cpp;
  constexpr const char* kName = "KxmArchive::ReadTopXmObject";
  try {
    m_vecObjects.clear();
    m_bSerializeContentsPhase = true;
    KxmObject* pOb = nullptr;
    for (uint64_t nValue = ReadCompactCount64(); nValue != kEndMarker; nValue = ReadCompactCount64()) {
      // Every record starts a new object: a bare reference here is damage.
      KxmObject* const pRead = ReadObjectRecord(KxmObject::StaticRuntimeClass(), nValue, false);
      m_vecObjects.push_back(pRead);
      if (pOb == nullptr) pOb = pRead;
    }
    if (!(pOb != KxmUnknownPointer<KxmObject>())) throw KxuRuntimeError("pOb != UNKNOWN_OBJECT", kSrc, __LINE__);
    m_bSerializeContentsPhase = false;
    for (std::size_t i = 0; i < m_vecObjects.size(); ++i) ReadRelationBlocks(m_vecObjects[i]);
    for (KxmObject* const pEntry : m_vecObjects) {
      if (IsKnown(pEntry)) pEntry->OnPostSerialize(*this);
    }
    return pOb;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmArchive::ReadXmObject(KxmSmartPtr<KxmObject>& rpObject, const KxmRuntimeClass* pzRequiredClass) {
  using namespace KxmArchive_cpp;
  constexpr const char* kName = "KxmArchive::ReadXmObject";
  try {
    const st_DepthGuard zDepth(m_nDepth);
    KxmObject* pOb = nullptr;
    if (m_bRaw || m_nDepth > 1) {
      pOb = ReadObjectEx(pzRequiredClass, 0);
    } else {
      if (m_pArchiveMapper == nullptr) throw KxuRuntimeError("m_pArchiveMapper != NULL", kSrc, __LINE__);
      if (m_nTopObjectCount == 0 && m_iLibrarySchema >= 2) ReadModelContentsHead();
      pOb = ReadTopXmObject();
      ++m_nTopObjectCount;
      if (IsKnown(pOb) && pzRequiredClass != nullptr && !pOb->IsKindOf(pzRequiredClass))
        KfxThrowArchiveException(KxmArchiveException::badClass, *this);
    }
    rpObject = IsKnown(pOb) ? pOb : nullptr;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmArchive::SerializeContentsAtOnce(KxmObject* pOb) {
  using namespace KxmArchive_cpp;
  constexpr const char* kName = "KxmArchive::SerializeContentsAtOnce";
  try {
    if (pOb == nullptr) throw KxuRuntimeError("pOb != NULL", kSrc, __LINE__);
    pOb->SerializeContents(*this);
    if (m_iExtensionKind == 1) pOb->SerializeContentsExtension(*this);
    pOb->OnPostSerializeContents(*this);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmArchive::SerializeRelationsAtOnce(KxmObject* pOb) {
  using namespace KxmArchive_cpp;
  constexpr const char* kName = "KxmArchive::SerializeRelationsAtOnce";
  try {
    if (pOb == nullptr) throw KxuRuntimeError("pOb != NULL", kSrc, __LINE__);
    const st_DepthGuard zDepth(m_nDepth);
    const bool bExtensionKind1 = m_iExtensionKind == 1;
    m_vecDelayed.clear();
    pOb->SerializeGenericRelations(*this);
    if (bExtensionKind1) pOb->SerializeGenericRelationsExtension(*this);
    pOb->SerializeRelations(*this);
    if (bExtensionKind1) pOb->SerializeRelationsExtension(*this);
    ExecDelaySerialize();
    pOb->OnPostSerializeAllRelations(*this);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmArchive::SerializeSmartPtrsAtOnce(KxmObject* pOb) {
  using namespace KxmArchive_cpp;
  constexpr const char* kName = "KxmArchive::SerializeSmartPtrsAtOnce";
  try {
    if (pOb == nullptr) throw KxuRuntimeError("pOb != NULL", kSrc, __LINE__);
    const st_DepthGuard zDepth(m_nDepth);
    pOb->SerializeSmartPtrs(*this);
    if (m_iExtensionKind == 1) pOb->SerializeSmartPtrsExtension(*this);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

}  // namespace kfc
