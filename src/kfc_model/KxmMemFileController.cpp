// Keeps attached files in memory, one memory stored file per id.
#include "kfc_model/KxmMemFileController.h"

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuMemFile.h"
#include "kfc_utility/KxuPartialFile.h"

namespace KxmMemFileController_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmMemFileController";

kfc::KxuString st_Key(const std::string& strFileId) {
  return kfc::KxuString(strFileId, kfc::KxuString::GetDefaultEncoding());
}

// A window on the whole memory file, from offset 0.
std::unique_ptr<kfc::KxuFile> st_OpenWindow(kfc::KxmMemoryStoredFile& zFile, int32_t iMode) {
  kfc::KxuMemFile* const pzMem = zFile.GetMemFile();
  pzMem->OnSeek(0, 0);
  const auto nLength = static_cast<uint64_t>(pzMem->OnGetLength());
  return std::make_unique<kfc::KxuPartialFile>(iMode, pzMem, 0, nLength, kfc::KxuPartialFile::kUnlimited);
}
}  // namespace KxmMemFileController_cpp

namespace kfc {

KxmMemFileController::KxmMemFileController() = default;

KxmMemFileController::~KxmMemFileController() = default;

void KxmMemFileController::Insert(const std::string& strFileId, const KxuRefCountPtr<KxmMemoryStoredFile>& pzFile) {
  m_zMemFileMap.emplace(KxmMemFileController_cpp::st_Key(strFileId), pzFile);
}

bool KxmMemFileController::OnIsFileExist(const std::string& strFileId) {
  using namespace KxmMemFileController_cpp;
  try {
    return m_zMemFileMap.count(st_Key(strFileId)) != 0;
  }
  KXU_CATCH_RETHROW("KxmMemFileController::OnIsFileExist", kSrc)
}

void KxmMemFileController::OnAddAbstractStoredFile(const std::string& strFileId, KxmStoredFilePtr pzStoredFile) {
  using namespace KxmMemFileController_cpp;
  try {
    if (pzStoredFile.IsNull()) throw KxuRuntimeError("!pzStoredFile.IsNull()", kSrc, __LINE__);
    Insert(strFileId, KxuRefCountPtr<KxmMemoryStoredFile>(new KxmMemoryStoredFile(pzStoredFile)));
  }
  KXU_CATCH_RETHROW("KxmMemFileController::OnAddAbstractStoredFile", kSrc)
}

void KxmMemFileController::OnAddFile(const std::string& strFileId, KxuFile* pzSource) {
  using namespace KxmMemFileController_cpp;
  try {
    if (pzSource == nullptr) throw KxuRuntimeError("pzSource != NULL", kSrc, __LINE__);
    Insert(strFileId, KxuRefCountPtr<KxmMemoryStoredFile>(new KxmMemoryStoredFile(pzSource)));
  }
  KXU_CATCH_RETHROW("KxmMemFileController::OnAddFile", kSrc)
}

KxmStoredFilePtr KxmMemFileController::OnGetAbstractStoredFile(const std::string& strFileId) {
  using namespace KxmMemFileController_cpp;
  try {
    const auto it = m_zMemFileMap.find(st_Key(strFileId));
    return it == m_zMemFileMap.end() ? KxmStoredFilePtr() : KxmStoredFilePtr(it->second);
  }
  KXU_CATCH_RETHROW("KxmMemFileController::OnGetAbstractStoredFile", kSrc)
}

std::unique_ptr<KxuFile> KxmMemFileController::OnOpenFileToRead(const std::string& strFileId) {
  using namespace KxmMemFileController_cpp;
  try {
    const auto it = m_zMemFileMap.find(st_Key(strFileId));
    if (it == m_zMemFileMap.end()) throw KxuRuntimeError("it != m_zMemFileMap.end()", kSrc, __LINE__);
    return st_OpenWindow(*it->second.Get(), KxuPartialFile::kModeRead);
  }
  KXU_CATCH_RETHROW("KxmMemFileController::OnOpenFileToRead", kSrc)
}

std::unique_ptr<KxuFile> KxmMemFileController::OnOpenFileToWrite(const std::string& strFileId) {
  using namespace KxmMemFileController_cpp;
  try {
    OnRemoveFile(strFileId);
    const KxuRefCountPtr<KxmMemoryStoredFile> pzFile(new KxmMemoryStoredFile());
    Insert(strFileId, pzFile);
    return st_OpenWindow(*pzFile.Get(), KxuPartialFile::kModeWrite);
  }
  KXU_CATCH_RETHROW("KxmMemFileController::OnOpenFileToWrite", kSrc)
}

std::unique_ptr<KxuFile> KxmMemFileController::OnOpenFileToReadWrite(const std::string& strFileId) {
  using namespace KxmMemFileController_cpp;
  try {
    auto it = m_zMemFileMap.find(st_Key(strFileId));
    if (it == m_zMemFileMap.end())
      it = m_zMemFileMap.emplace(st_Key(strFileId), KxuRefCountPtr<KxmMemoryStoredFile>(new KxmMemoryStoredFile()))
               .first;
    return st_OpenWindow(*it->second.Get(), KxuPartialFile::kModeRead | KxuPartialFile::kModeWrite);
  }
  KXU_CATCH_RETHROW("KxmMemFileController::OnOpenFileToReadWrite", kSrc)
}

void KxmMemFileController::OnRemoveFile(const std::string& strFileId) {
  using namespace KxmMemFileController_cpp;
  try {
    m_zMemFileMap.erase(st_Key(strFileId));
  }
  KXU_CATCH_RETHROW("KxmMemFileController::OnRemoveFile", kSrc)
}

}  // namespace kfc
