// The two adds that every file storage shares: through its own write opening.
#include "kfc_model/KxmFileStorage.h"

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuGlobalFuncs.h"

namespace KxmFileStorage_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmFileStorage";
}  // namespace KxmFileStorage_cpp

namespace kfc {

void KxmFileStorage::OnAddAbstractStoredFile(const std::string& strFileId, KxmStoredFilePtr pzStoredFile) {
  using namespace KxmFileStorage_cpp;
  try {
    if (pzStoredFile.IsNull()) throw KxuRuntimeError("!pzStoredFile.IsNull()", kSrc, __LINE__);
    const std::unique_ptr<KxuFile> pzFile = OnOpenFileToWrite(strFileId);
    if (pzFile == nullptr) throw KxuRuntimeError("pzFile != NULL", kSrc, __LINE__);
    pzStoredFile->CopyTo(pzFile.get());
  }
  KXU_CATCH_RETHROW("KxmFileStorage::OnAddAbstractStoredFile", kSrc)
}

void KxmFileStorage::OnAddFile(const std::string& strFileId, KxuFile* pzSource) {
  using namespace KxmFileStorage_cpp;
  try {
    if (pzSource == nullptr) throw KxuRuntimeError("pzSource != NULL", kSrc, __LINE__);
    const std::unique_ptr<KxuFile> pzFile = OnOpenFileToWrite(strFileId);
    if (pzFile == nullptr) throw KxuRuntimeError("pzFile != NULL", kSrc, __LINE__);
    KfxCopyFile(pzSource, pzFile.get());
  }
  KXU_CATCH_RETHROW("KxmFileStorage::OnAddFile", kSrc)
}

}  // namespace kfc
