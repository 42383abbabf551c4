// A small table of property keys whose meaning codes are looked up once and
// then kept, so that hot property reads skip the registry.
#pragma once

#include <cstdint>
#include <vector>

#include "kfc_model/KxmSingleton.h"
#include "kfc_utility/KxuRefCountPtr.h"
#include "kfc_utility/KxuString.h"

namespace kfc {

/// Usage: Init(KxmSingleton::CODE_CATEGORY_PROPERTY_KEY, 3, keys), then
/// PrepareMeaningCode(i) gives the code of keys[i], registering it on first use.
/// The cache holds a reference to the registry's singleton so that the codes
/// it hands out stay valid as long as it lives.
class KxmMeaningCodeCache {
 public:
  KxmMeaningCodeCache() = default;
  KxmMeaningCodeCache(const KxmMeaningCodeCache&) = delete;
  KxmMeaningCodeCache& operator=(const KxmMeaningCodeCache&) = delete;
  virtual ~KxmMeaningCodeCache();

  /// Takes copies of the nKey texts (narrow, in the default encoding) and
  /// forgets every cached code. Throws "0 <= nKey".
  void Init(int32_t eCategory, int32_t nKey, const char* const* acKeys);
  /// The code of key iIndex. Throws "!m_pzSingleton.IsNull()" before Init and
  /// std::out_of_range for an index outside the keys.
  int32_t PrepareMeaningCode(int32_t iIndex);

  int32_t GetCategory() const { return m_eCategory; }

 private:
  int32_t m_eCategory = 2;
  KxuRefCountPtr<KxmSingleton> m_pzSingleton;
  std::vector<KxuString> m_vecKeys;
  std::vector<int32_t> m_vecCodes;
};

}  // namespace kfc
