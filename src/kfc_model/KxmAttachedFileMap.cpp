// The attached-file map: adding, finding and removing files by id, its list
// of ids and its archive form.
#include "kfc_model/KxmAttachedFileMap.h"

#include <memory>

#include "kfc_model/KxmArchive.h"
#include "kfc_utility/KxuException.h"

namespace KxmAttachedFileMap_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmAttachedFileMap";

kfc::KxuString st_Key(const std::string& strFileId) {
  return kfc::KxuString(strFileId, kfc::KxuString::GetDefaultEncoding());
}

void st_CheckId(const std::string& strFileId) {
  if (!st_Key(strFileId).IsPrintableCharactersString())
    throw kfc::KxuRuntimeError("KxuString(strFileId).IsPrintableCharactersString()", kSrc, __LINE__);
}

}  // namespace KxmAttachedFileMap_cpp

namespace kfc {

KxmAttachedFileMap::KxmAttachedFileMap() = default;

KxmAttachedFileMap::KxmAttachedFileMap(const KxuRefCountPtr<KxmFileStorage>& pzFileStorage)
    : m_pzFileStorage(pzFileStorage) {}

KxmAttachedFileMap::~KxmAttachedFileMap() {
  m_pzFileStorage.Reset();
  m_zFileMap.clear();
}

void KxmAttachedFileMap::AddAttachedFile(const std::string& strFileId, KxuFile* pzSource) {
  using namespace KxmAttachedFileMap_cpp;
  try {
    if (m_pzFileStorage.IsNull()) throw KxuRuntimeError("!m_pzFileStorage.IsNull()", kSrc, __LINE__);
    st_CheckId(strFileId);
    m_pzFileStorage->OnAddFile(strFileId, pzSource);
    m_zFileMap.emplace(st_Key(strFileId), m_pzFileStorage->OnGetAbstractStoredFile(strFileId));
  }
  KXU_CATCH_RETHROW("KxmAttachedFileMap::AddAttachedFile", kSrc)
}

void KxmAttachedFileMap::AddAttachedFile(const std::string& strFileId, KxmStoredFilePtr pzStoredFile) {
  using namespace KxmAttachedFileMap_cpp;
  try {
    if (m_pzFileStorage.IsNull()) throw KxuRuntimeError("!m_pzFileStorage.IsNull()", kSrc, __LINE__);
    st_CheckId(strFileId);
    m_pzFileStorage->OnAddAbstractStoredFile(strFileId, pzStoredFile);
    m_zFileMap.emplace(st_Key(strFileId), m_pzFileStorage->OnGetAbstractStoredFile(strFileId));
  }
  KXU_CATCH_RETHROW("KxmAttachedFileMap::AddAttachedFile", kSrc)
}

KxmStoredFilePtr KxmAttachedFileMap::GetAttachedFile(const std::string& strFileId) const {
  using namespace KxmAttachedFileMap_cpp;
  try {
    st_CheckId(strFileId);
    const auto it = m_zFileMap.find(st_Key(strFileId));
    return it == m_zFileMap.end() ? KxmStoredFilePtr() : it->second;
  }
  KXU_CATCH_RETHROW("KxmAttachedFileMap::GetAttachedFile", kSrc)
}

bool KxmAttachedFileMap::IsAttachedFileIdExist(const std::string& strFileId) const {
  using namespace KxmAttachedFileMap_cpp;
  try {
    st_CheckId(strFileId);
    return m_zFileMap.count(st_Key(strFileId)) != 0;
  }
  KXU_CATCH_RETHROW("KxmAttachedFileMap::IsAttachedFileIdExist", kSrc)
}

bool KxmAttachedFileMap::IsEmpty() const { return m_zFileMap.empty(); }

void KxmAttachedFileMap::RemoveAttachedFile(const std::string& strFileId) {
  using namespace KxmAttachedFileMap_cpp;
  try {
    if (m_pzFileStorage.IsNull()) throw KxuRuntimeError("!m_pzFileStorage.IsNull()", kSrc, __LINE__);
    st_CheckId(strFileId);
    m_pzFileStorage->OnRemoveFile(strFileId);
    m_zFileMap.erase(st_Key(strFileId));
  }
  KXU_CATCH_RETHROW("KxmAttachedFileMap::RemoveAttachedFile", kSrc)
}

void KxmAttachedFileMap::CollectAllAttachedFileId(std::vector<KxuString>& vecIds) const {
  using namespace KxmAttachedFileMap_cpp;
  try {
    vecIds.reserve(vecIds.size() + m_zFileMap.size());
    for (const auto& zEntry : m_zFileMap) vecIds.push_back(zEntry.first);
  }
  KXU_CATCH_RETHROW("KxmAttachedFileMap::CollectAllAttachedFileId", kSrc)
}

std::string KxmAttachedFileMap::GetFileIdText(const KxuString& strId) {
  return KxuString::GetDefaultEncoding() == kKxuEncodingUTF8 ? strId.GetUTF8String() : strId.GetAcpString();
}

void KxmAttachedFileMap::Write(KxmArchive& ar) const {
  using namespace KxmAttachedFileMap_cpp;
  ar.WriteCompactCount64(m_zFileMap.size());
  if (!m_zFileMap.empty() && m_pzFileStorage.IsNull())
    throw KxuRuntimeError("!m_pzFileStorage.IsNull()", kSrc, __LINE__);
  for (const auto& zEntry : m_zFileMap) {
    ar << zEntry.first;
    const std::unique_ptr<KxuFile> pzFile = m_pzFileStorage->OnOpenFileToRead(GetFileIdText(zEntry.first));
    if (pzFile == nullptr) throw KxuRuntimeError("pzFile != NULL", kSrc, __LINE__);
    const int64_t nLength = pzFile->OnGetLength();
    if (nLength < 0) throw KxuRuntimeError("nLength >= 0", kSrc, __LINE__);
    pzFile->OnSeek(0, 0);
    ar.WriteCompactCount64(static_cast<uint64_t>(nLength));
    // The bytes go straight to the archive's file, behind what it buffered.
    ar.Flush();
    ar.CopyFileBytes(ar.GetCurrentFile(), pzFile.get(), static_cast<uint64_t>(nLength));
  }
}

void KxmAttachedFileMap::Read(KxmArchive& ar) {
  using namespace KxmAttachedFileMap_cpp;
  // No reservation from the count: each entry is read from the data, so a
  // damaged count ends at the archive's end.
  const uint64_t nCount = ar.ReadCompactCount64();
  for (uint64_t i = 0; i < nCount; ++i) {
    KxuString strId("", kKxuEncodingUTF8);
    ar >> strId;
    const uint64_t nLength = ar.ReadCompactCount64();
    const KxuRefCountPtr<KxmFileStorage> pzFileStorage = m_pzFileStorage;
    if (pzFileStorage.IsNull()) throw KxuRuntimeError("!pzFileStorage.IsNull()", kSrc, __LINE__);
    const std::string strIdText = GetFileIdText(strId);
    {
      const std::unique_ptr<KxuFile> pzFile = pzFileStorage->OnOpenFileToWrite(strIdText);
      if (pzFile == nullptr) throw KxuRuntimeError("pzFile != NULL", kSrc, __LINE__);
      ar.LoadBytesToFile(pzFile.get(), nLength);
    }
    m_zFileMap.emplace(st_Key(strIdText), pzFileStorage->OnGetAbstractStoredFile(strIdText));
  }
}

KxmArchive& operator<<(KxmArchive& ar, const KxmAttachedFileMap& zMap) {
  zMap.Write(ar);
  return ar;
}

KxmArchive& operator>>(KxmArchive& ar, KxmAttachedFileMap& zMap) {
  zMap.Read(ar);
  return ar;
}

}  // namespace kfc
