// The counted-output redirect of the archive.
#include "kfc_model/KxmArchiveOutputRedirect.h"

#include "kfc_model/KxmArchive.h"
#include "kfc_utility/KxuException.h"

namespace KxmArchiveOutputRedirect_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmArchiveOutputRedirect";
}  // namespace KxmArchiveOutputRedirect_cpp

namespace kfc {

KxmArchiveOutputRedirect::KxmArchiveOutputRedirect(KxmArchive& ar)
    : m_zArchive(ar), m_pzSavedFile(nullptr), m_acFirstBlock(), m_zMemFile(kBlockSize, m_acFirstBlock) {
  m_zArchive.Flush();
  m_pzSavedFile = m_zArchive.GetCurrentFile();
  m_zArchive.SetCurrentFile(&m_zMemFile);
}

KxmArchiveOutputRedirect::~KxmArchiveOutputRedirect() {
  using namespace KxmArchiveOutputRedirect_cpp;
  try {
    Restore();
  }
  KXU_CATCH_LOG("KxmArchiveOutputRedirect::~KxmArchiveOutputRedirect", kSrc)
  // Never leave the archive writing into a file that is about to go.
  if (m_pzSavedFile != nullptr) m_zArchive.SetCurrentFile(m_pzSavedFile);
}

void KxmArchiveOutputRedirect::Restore() {
  if (m_pzSavedFile == nullptr) return;
  m_zArchive.Flush();
  m_zArchive.SetCurrentFile(m_pzSavedFile);
  m_pzSavedFile = nullptr;
}

void KxmArchiveOutputRedirect::CopyToArchive() {
  using namespace KxmArchiveOutputRedirect_cpp;
  constexpr const char* kName = "KxmArchiveOutputRedirect::CopyToArchive";
  try {
    Restore();
    m_zArchive.Flush();
    const uint64_t nCount = GetByteCount();
    m_zMemFile.OnSeek(0, 0);
    m_zArchive.CopyFileBytes(m_zArchive.GetCurrentFile(), &m_zMemFile, nCount);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

uint64_t KxmArchiveOutputRedirect::GetByteCount() const { return static_cast<uint64_t>(m_zMemFile.OnGetPosition()); }

}  // namespace kfc
