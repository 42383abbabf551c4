// Stored files on disk and in memory: availability, creation and the copies of
// their bytes into open files and new files on disk.
#include "kfc_model/KxmAbstractStoredFile.h"

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStdioFile.h"
#include "kfc_utility/KxuGlobalFuncs.h"

namespace KxmAbstractStoredFile_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmAbstractStoredFile";
// Growth step of the memory file that holds a memory stored file's bytes.
constexpr uint64_t kMemFileGrowth = 1024;

[[noreturn]] void st_Raise(const char* acCondition, int32_t iLine) {
  throw kfc::KxuRuntimeError(acCondition, kSrc, iLine);
}

kfc::KxuString st_DefaultEncodingText(const std::string& strText) {
  return kfc::KxuString(strText, kfc::KxuString::GetDefaultEncoding());
}
}  // namespace KxmAbstractStoredFile_cpp

namespace kfc {

KxmAbstractStoredFile::~KxmAbstractStoredFile() = default;

// ---- Full path -------------------------------------------------------------

KxmFullPathStoredFile::KxmFullPathStoredFile(const KxuString& strPath) : m_strPath(strPath) {}

KxmFullPathStoredFile::~KxmFullPathStoredFile() = default;

KxmStoredFilePtr KxmFullPathStoredFile::Create(const char* acPath) {
  return KxmStoredFilePtr(
      new KxmFullPathStoredFile(KxuString(acPath, KxuString::GetDefaultEncoding())));
}

bool KxmFullPathStoredFile::IsAvailable() const {
  return !KxuString(m_strPath).GetAcpString().empty();
}

void KxmFullPathStoredFile::CopyTo(KxuFile* pzDestinationFile) const {
  using namespace KxmAbstractStoredFile_cpp;
  constexpr const char* kName = "KxmFullPathStoredFile::CopyTo";
  try {
    if (!IsAvailable()) st_Raise("IsAvailable()", __LINE__);
    if (pzDestinationFile == nullptr) st_Raise("pzDestinationFile != NULL", __LINE__);
    KxuStdioFile zSrcFile;
    if (!zSrcFile.Open(m_strPath, "rb")) st_Raise("zSrcFile.IsOpened()", __LINE__);
    KfxCopyFile(&zSrcFile, pzDestinationFile);
    zSrcFile.Close();
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmFullPathStoredFile::CopyTo(const std::string& strDestinationPath) const {
  using namespace KxmAbstractStoredFile_cpp;
  constexpr const char* kName = "KxmFullPathStoredFile::CopyTo";
  try {
    if (!IsAvailable()) st_Raise("IsAvailable()", __LINE__);
    if (strDestinationPath.empty()) st_Raise("!strDestinationPath.empty()", __LINE__);
    // The file already is the destination: opening it "wb" would empty it.
    const KxuString strDestination = st_DefaultEncodingText(strDestinationPath);
    if (strDestination == m_strPath) return;
    KxuStdioFile zSrcFile;
    if (!zSrcFile.Open(m_strPath, "rb")) st_Raise("zSrcFile.IsOpened()", __LINE__);
    KxuStdioFile zDstFile;
    if (!zDstFile.Open(strDestination, "wb")) st_Raise("zDstFile.IsOpened()", __LINE__);
    KfxCopyFile(&zSrcFile, &zDstFile);
    zDstFile.Close();
    zSrcFile.Close();
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

// ---- Memory ----------------------------------------------------------------

KxmMemoryStoredFile::KxmMemoryStoredFile()
    : m_pzMemFile(std::make_unique<KxuMemFile>(KxmAbstractStoredFile_cpp::kMemFileGrowth)) {}

KxmMemoryStoredFile::KxmMemoryStoredFile(KxuFile* pzSource) : KxmMemoryStoredFile() {
  KfxCopyFile(pzSource, m_pzMemFile.get());
}

KxmMemoryStoredFile::KxmMemoryStoredFile(KxmStoredFilePtr pzStoredFile) : KxmMemoryStoredFile() {
  using namespace KxmAbstractStoredFile_cpp;
  if (pzStoredFile.IsNull()) st_Raise("!pzStoredFile.IsNull()", __LINE__);
  pzStoredFile->CopyTo(m_pzMemFile.get());
}

KxmMemoryStoredFile::~KxmMemoryStoredFile() = default;

KxmStoredFilePtr KxmMemoryStoredFile::Create(KxuFile* pzSource) {
  using namespace KxmAbstractStoredFile_cpp;
  constexpr const char* kName = "KxmMemoryStoredFile::Create";
  try {
    return KxmStoredFilePtr(new KxmMemoryStoredFile(pzSource));
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

KxmStoredFilePtr KxmMemoryStoredFile::Create(KxmStoredFilePtr pzStoredFile) {
  using namespace KxmAbstractStoredFile_cpp;
  constexpr const char* kName = "KxmMemoryStoredFile::Create";
  try {
    return KxmStoredFilePtr(new KxmMemoryStoredFile(pzStoredFile));
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

bool KxmMemoryStoredFile::IsAvailable() const {
  using namespace KxmAbstractStoredFile_cpp;
  constexpr const char* kName = "KxmMemoryStoredFile::IsAvailable";
  try {
    return m_pzMemFile != nullptr;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmMemoryStoredFile::CopyTo(KxuFile* pzDestinationFile) const {
  using namespace KxmAbstractStoredFile_cpp;
  constexpr const char* kName = "KxmMemoryStoredFile::CopyTo";
  try {
    if (!IsAvailable()) st_Raise("IsAvailable()", __LINE__);
    if (pzDestinationFile == nullptr) st_Raise("pzDestinationFile != NULL", __LINE__);
    m_pzMemFile->OnSeek(0, 0);
    KfxCopyFile(m_pzMemFile.get(), pzDestinationFile);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmMemoryStoredFile::CopyTo(const std::string& strDestinationPath) const {
  using namespace KxmAbstractStoredFile_cpp;
  constexpr const char* kName = "KxmMemoryStoredFile::CopyTo";
  try {
    if (!IsAvailable()) st_Raise("IsAvailable()", __LINE__);
    if (strDestinationPath.empty()) st_Raise("!strDestinationPath.empty()", __LINE__);
    m_pzMemFile->OnSeek(0, 0);
    KxuStdioFile zDstFile;
    if (!zDstFile.Open(st_DefaultEncodingText(strDestinationPath), "wb")) {
      st_Raise("zDstFile.IsOpened()", __LINE__);
    }
    KfxCopyFile(m_pzMemFile.get(), &zDstFile);
    zDstFile.Close();
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

}  // namespace kfc
