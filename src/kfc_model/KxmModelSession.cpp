// Creation and destruction of a model session with its object family.
#include "kfc_model/KxmModelSession.h"

#include "kfc_model/KxmObjectPlugin.h"
#include "kfc_utility/KxuException.h"

namespace KxmModelSession_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmModelSession";
constexpr const char* kPersistIdKey = "$PersistId";
}  // namespace KxmModelSession_cpp

namespace kfc {

KxmModelSession::KxmModelSession() : m_pzSingleton(KxmSingleton::GetInstance()) {}

KxmModelSession::~KxmModelSession() { m_pObjectFamily.reset(); }

KxuRefCountPtr<KxmModelSession> KxmModelSession::CreateModel(const KxuRefCountPtr<KxmRuntimeClassTable>& pzTable) {
  using namespace KxmModelSession_cpp;
  constexpr const char* kName = "KxmModelSession::CreateModel";
  try {
    // Held from the start, so that a failure below releases the half-built session.
    KxuRefCountPtr<KxmModelSession> pzSession(new KxmModelSession());
    pzSession->m_pObjectFamily = std::make_unique<KxmObjectFamily>();
    pzSession->m_pObjectFamily->SetModelSession(pzSession.Get());
    pzSession->m_pObjectFamily->SetRuntimeClassTable(pzTable);
    pzSession->m_pObjectFamily->SetDefaultObjectPlugin(new KxmObjectPlugin());
    return pzSession;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

int32_t KxmModelSession::GetPersistIdMeaningCode() {
  using namespace KxmModelSession_cpp;
  constexpr const char* kName = "KxmModelSession::GetPersistIdMeaningCode";
  try {
    if (m_iPersistIdMeaningCode != 0) return m_iPersistIdMeaningCode;
    m_iPersistIdMeaningCode = m_pzSingleton->PrepareMeaningCodeForKfcInternalUse(
        KxmSingleton::CODE_CATEGORY_PROPERTY_KEY, KxuString(kPersistIdKey, KxuString::GetDefaultEncoding()));
    return m_iPersistIdMeaningCode;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

}  // namespace kfc
