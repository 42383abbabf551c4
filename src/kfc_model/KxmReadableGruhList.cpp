// The read-only view of one side of one meaning code of an element's generic relations.
#include "kfc_model/KxmReadableGruhList.h"

#include "kfc_model/KxmGenericRUHList.h"
#include "kfc_utility/KxuException.h"

namespace KxmReadableGruhList_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmReadableGruhList";
}  // namespace KxmReadableGruhList_cpp

namespace kfc {

KxmReadableGruhList::KxmReadableGruhList(KxmGenericRUHList* pzList, KxmGenericRUHListRelationHook* pzHook,
                                         bool bMasterSide)
    : m_pzList(pzList), m_pzHook(pzHook), m_bMasterSide(bMasterSide) {}

KxmGenericRUHListIterator KxmReadableGruhList::begin() const {
  using namespace KxmReadableGruhList_cpp;
  try {
    if (m_pzHook == nullptr) return end();
    KxmGenericRUHListRelation* const pFirst =
        m_bMasterSide ? m_pzHook->GetFirstMasterRelation() : m_pzHook->GetFirstSlaveRelation();
    return KxmGenericRUHListIterator(m_pzList, pFirst, m_bMasterSide, m_bMasterSide, !m_bMasterSide,
                                     m_pzHook->GetMeaningCode());
  }
  KXU_CATCH_RETHROW_AT("KxmReadableGruhList::begin", kSrc, 45)
}

KxmGenericRUHListIterator KxmReadableGruhList::end() const {
  using namespace KxmReadableGruhList_cpp;
  try {
    return KxmGenericRUHListIterator::GetEndIterator(m_pzList, m_bMasterSide, !m_bMasterSide,
                                                     m_pzHook != nullptr ? m_pzHook->GetMeaningCode() : 0);
  }
  KXU_CATCH_RETHROW_AT("KxmReadableGruhList::end", kSrc, 61)
}

uint32_t KxmReadableGruhList::size() const {
  if (m_pzHook == nullptr) return 0;
  return static_cast<uint32_t>(m_bMasterSide ? m_pzHook->GetMasterCount() : m_pzHook->GetSlaveCount());
}

}  // namespace kfc
