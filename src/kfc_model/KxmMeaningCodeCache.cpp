// A small table of property keys whose meaning codes are looked up once.
#include "kfc_model/KxmMeaningCodeCache.h"

#include "kfc_utility/KxuException.h"

namespace KxmMeaningCodeCache_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmMeaningCodeCache";
}  // namespace KxmMeaningCodeCache_cpp

namespace kfc {

KxmMeaningCodeCache::~KxmMeaningCodeCache() = default;

void KxmMeaningCodeCache::Init(int32_t eCategory, int32_t nKey, const char* const* acKeys) {
  using namespace KxmMeaningCodeCache_cpp;
  try {
    if (!(0 <= nKey)) throw KxuRuntimeError("0 <= nKey", kSrc, __LINE__);
    std::vector<KxuString> vecKeys;
    vecKeys.reserve(static_cast<size_t>(nKey));
    for (int32_t i = 0; i < nKey; ++i)
      vecKeys.emplace_back(acKeys[i], KxuString::GetDefaultEncoding());
    m_pzSingleton = KxmSingleton::GetInstance();
    m_eCategory = eCategory;
    m_vecKeys = std::move(vecKeys);
    m_vecCodes.assign(static_cast<size_t>(nKey), 0);
  }
  KXU_CATCH_RETHROW("KxmMeaningCodeCache::Init", kSrc)
}

int32_t KxmMeaningCodeCache::PrepareMeaningCode(int32_t iIndex) {
  using namespace KxmMeaningCodeCache_cpp;
  try {
    if (!(!m_pzSingleton.IsNull())) throw KxuRuntimeError("!m_pzSingleton.IsNull()", kSrc, __LINE__);
    int32_t& iCode = m_vecCodes.at(static_cast<size_t>(iIndex));
    if (iCode == 0) iCode = m_pzSingleton->PrepareMeaningCodeForKfcInternalUse(m_eCategory, m_vecKeys.at(static_cast<size_t>(iIndex)));
    return iCode;
  }
  KXU_CATCH_RETHROW("KxmMeaningCodeCache::PrepareMeaningCode", kSrc)
}

}  // namespace kfc
