// Construction and destruction of the attached-file map.
#include "kfc_model/KxmAttachedFileMap.h"

namespace kfc {

KxmAttachedFileMap::KxmAttachedFileMap() = default;

KxmAttachedFileMap::KxmAttachedFileMap(const KxuRefCountPtr<KxmFileStorage>& pzFileStorage)
    : m_pzFileStorage(pzFileStorage) {}

KxmAttachedFileMap::~KxmAttachedFileMap() {
  m_pzFileStorage.Reset();
  m_zFileMap.clear();
}

}  // namespace kfc
