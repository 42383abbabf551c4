// A file carried in the model.
#include "kfc_model/KxmFileObject.h"

#include <vector>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmArchiveException.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStdioFile.h"

namespace KxmFileObject_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmFileObject";
// Growth step of the memory file that holds the data.
constexpr uint64_t kGrowth = 1024;
// Copy piece: bounds the buffer whatever a file or an archive claims.
constexpr uint64_t kPiece = 65536;

// Copies everything from the current position of pzSrc to pzDest.
void st_CopyAll(kfc::KxuFile* pzSrcFile, kfc::KxuFile* pzDestFile) {
  if (pzSrcFile == nullptr) throw kfc::KxuRuntimeError("pzSrcFile != NULL", kSrc, __LINE__);
  if (pzDestFile == nullptr) throw kfc::KxuRuntimeError("pzDestFile != NULL", kSrc, __LINE__);
  std::vector<uint8_t> vecBuffer(kPiece);
  for (;;) {
    const uint64_t nRead = pzSrcFile->OnRead(vecBuffer.data(), kPiece);
    if (nRead == 0) return;
    pzDestFile->OnWrite(vecBuffer.data(), nRead);
  }
}
}  // namespace KxmFileObject_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmFileObject, KxmObject, &KfxNewObjectOfClass<KxmFileObject>)

KxmFileObject::KxmFileObject() : m_strFileName("", KxuString::GetDefaultEncoding()) {}

KxmFileObject::~KxmFileObject() {
  using namespace KxmFileObject_cpp;
  try {
    ClearFileDataImpl();
  }
  KXU_CATCH_LOG_FLUSH_AT("KxmFileObject::~KxmFileObject", kSrc, 21, "ClearFileDataImpl")
}

void KxmFileObject::SetFileName(const KxuString& strFileName) {
  NotifyChanged();
  m_strFileName = strFileName;
}

uint64_t KxmFileObject::GetFileDataLength() const {
  return m_pFileData == nullptr ? 0 : static_cast<uint64_t>(m_pFileData->OnGetLength());
}

void KxmFileObject::ClearFileDataImpl() { m_pFileData.reset(); }

void KxmFileObject::ClearFileData() {
  using namespace KxmFileObject_cpp;
  try {
    if (m_pFileData == nullptr) return;
    NotifyChanged();
    ClearFileDataImpl();
  }
  KXU_CATCH_RETHROW("KxmFileObject::ClearFileData", kSrc)
}

void KxmFileObject::StoreFileData(const KxuString& strFileName) {
  using namespace KxmFileObject_cpp;
  try {
    KxuStdioFile zSrcFile;
    if (!zSrcFile.Open(strFileName, "rb")) throw KxuRuntimeError("zSrcFile.IsOpened()", kSrc, __LINE__);
    auto pNewData = std::make_unique<KxuMemFile>(kGrowth);
    st_CopyAll(&zSrcFile, pNewData.get());
    ClearFileData();
    m_pFileData = std::move(pNewData);
  }
  KXU_CATCH_RETHROW("KxmFileObject::StoreFileData", kSrc)
}

void KxmFileObject::CopyFileDataTo(const KxuString& strFileName) const {
  using namespace KxmFileObject_cpp;
  try {
    KxuStdioFile zDestFile;
    if (!zDestFile.Open(strFileName, "wb")) throw KxuRuntimeError("zDestFile.IsOpened()", kSrc, __LINE__);
    if (m_pFileData == nullptr) return;
    m_pFileData->OnSeek(0, 0);
    st_CopyAll(m_pFileData.get(), &zDestFile);
    zDestFile.Close();
  }
  KXU_CATCH_RETHROW("KxmFileObject::CopyFileDataTo", kSrc)
}

void KxmFileObject::SerializeContents(KxmArchive& ar) {
  using namespace KxmFileObject_cpp;
  try {
    KxmObject::SerializeContents(ar);
    if (ar.IsStoring()) {
      ar << m_strFileName;
      const uint64_t nLength = GetFileDataLength();
      ar.WriteCompactCount64(nLength);
      if (nLength == 0) return;
      m_pFileData->OnSeek(0, 0);
      std::vector<uint8_t> vecBuffer(kPiece);
      for (uint64_t nLeft = nLength; nLeft != 0;) {
        const uint64_t nRead = m_pFileData->OnRead(vecBuffer.data(), nLeft < kPiece ? nLeft : kPiece);
        if (nRead == 0) throw KxuRuntimeError("nRead != 0", kSrc, __LINE__);
        ar.Write(vecBuffer.data(), nRead);
        nLeft -= nRead;
      }
      return;
    }
    ar >> m_strFileName;
    const uint64_t nLength = ar.ReadCompactCount64();
    if (nLength == 0) {
      ClearFileDataImpl();
      return;
    }
    auto pNewData = std::make_unique<KxuMemFile>(kGrowth);
    std::vector<uint8_t> vecBuffer(kPiece);
    for (uint64_t nLeft = nLength; nLeft != 0;) {
      const uint64_t nWant = nLeft < kPiece ? nLeft : kPiece;
      const uint64_t nRead = ar.Read(vecBuffer.data(), nWant);
      if (nRead != nWant) KfxThrowArchiveException(KxmArchiveException::endOfFile, ar);
      pNewData->OnWrite(vecBuffer.data(), nRead);
      nLeft -= nRead;
    }
    m_pFileData = std::move(pNewData);
  }
  KXU_CATCH_RETHROW("KxmFileObject::SerializeContents", kSrc)
}

}  // namespace kfc

namespace KxmFileObject_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegistration(&kfc::KxmFileObject::StaticRuntimeClass);
}  // namespace KxmFileObject_cpp
