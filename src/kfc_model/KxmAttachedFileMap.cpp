// Construction and destruction of the attached-file map, and its list of ids.
#include "kfc_model/KxmAttachedFileMap.h"

#include "kfc_utility/KxuException.h"

namespace KxmAttachedFileMap_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmAttachedFileMap";
}  // namespace KxmAttachedFileMap_cpp

namespace kfc {

KxmAttachedFileMap::KxmAttachedFileMap() = default;

KxmAttachedFileMap::KxmAttachedFileMap(const KxuRefCountPtr<KxmFileStorage>& pzFileStorage)
    : m_pzFileStorage(pzFileStorage) {}

KxmAttachedFileMap::~KxmAttachedFileMap() {
  m_pzFileStorage.Reset();
  m_zFileMap.clear();
}

void KxmAttachedFileMap::CollectAllAttachedFileId(std::vector<KxuString>& vecIds) const {
  using namespace KxmAttachedFileMap_cpp;
  try {
    vecIds.reserve(vecIds.size() + m_zFileMap.size());
    for (const auto& zEntry : m_zFileMap) vecIds.push_back(zEntry.first);
  }
  KXU_CATCH_RETHROW("KxmAttachedFileMap::CollectAllAttachedFileId", kSrc)
}

}  // namespace kfc
