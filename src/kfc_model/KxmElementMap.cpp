// The source-to-copy element map and its one insertion rule.
#include "kfc_model/KxmElementMap.h"

#include "kfc_utility/KxuException.h"

namespace KxmElementMap_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmElementMap";
}  // namespace KxmElementMap_cpp

namespace kfc {

KxmElementMap::KxmElementMap() = default;

KxmElementMap::~KxmElementMap() = default;

void KxmElementMap::InsertElement(const KxmSmartPtr<KxmElement>& pzSource, const KxmSmartPtr<KxmElement>& pzCopy) {
  using namespace KxmElementMap_cpp;
  const KxmSmartPtr<KxmElement>& pzKey = pzSource;
  const KxmSmartPtr<KxmElement>& pzValue = pzCopy;
  try {
    if (pzKey.IsNull()) throw KxuRuntimeError("!pzKey.IsNull()", kSrc, __LINE__);
    if (pzValue.IsNull()) throw KxuRuntimeError("!pzValue.IsNull()", kSrc, __LINE__);
    const auto itFound = m_mapElements.find(pzKey);
    if (itFound == m_mapElements.end()) {
      m_mapElements.emplace(pzKey, pzValue);
      return;
    }
    if (!(itFound->second == pzValue)) throw KxuRuntimeError("itFound->second == pzValue", kSrc, __LINE__);
  }
  KXU_CATCH_RETHROW("st_InsertToMap", kSrc)
}

KxmSmartPtr<KxmElement> KxmElementMap::FindElement(const KxmSmartPtr<KxmElement>& pzSource) const {
  using namespace KxmElementMap_cpp;
  try {
    const auto itFound = m_mapElements.find(pzSource);
    if (itFound == m_mapElements.end()) return nullptr;
    return itFound->second;
  }
  KXU_CATCH_RETHROW("KxmElementMap::FindElement", kSrc)
}

}  // namespace kfc
