// Steps of the generic relation walk across hooks and sides.
#include "kfc_model/KxmGenericRUHListIterator.h"

#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmGenericRUHList.h"
#include "kfc_utility/KxuException.h"

namespace KxmGenericRUHListIterator_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmGenericRUHListIterator";
}  // namespace KxmGenericRUHListIterator_cpp

namespace kfc {

KxmGenericRUHListIterator::KxmGenericRUHListIterator(KxmGenericRUHList* pzGenericRUHList,
                                                     KxmGenericRUHListRelation* pzCurrent, bool bCurrentIsMaster,
                                                     bool bIncludeMaster, bool bIncludeSlave, int32_t nMeaningCode)
    : m_pzGenericRUHList(pzGenericRUHList),
      m_pzCurrent(pzCurrent),
      m_nMeaningCode(nMeaningCode),
      m_bCurrentIsMaster(bCurrentIsMaster),
      m_bIncludeMaster(bIncludeMaster),
      m_bIncludeSlave(bIncludeSlave) {}

KxmGenericRUHListIterator KxmGenericRUHListIterator::GetEndIterator(KxmGenericRUHList* pzGenericRUHList,
                                                                    bool bIncludeMaster, bool bIncludeSlave,
                                                                    int32_t nMeaningCode) {
  using namespace KxmGenericRUHListIterator_cpp;
  try {
    return KxmGenericRUHListIterator(pzGenericRUHList, nullptr, bIncludeMaster && !bIncludeSlave, bIncludeMaster,
                                     bIncludeSlave, nMeaningCode);
  }
  KXU_CATCH_RETHROW("KxmGenericRUHListIterator::GetEndIterator", kSrc)
}

void KxmGenericRUHListIterator::CheckList() const {
  using namespace KxmGenericRUHListIterator_cpp;
  if (m_pzGenericRUHList == nullptr) throw KxuRuntimeError("m_pzGenericRUHList != NULL", kSrc, __LINE__);
}

void KxmGenericRUHListIterator::CheckCurrent() const {
  using namespace KxmGenericRUHListIterator_cpp;
  if (m_pzCurrent == nullptr) throw KxuRuntimeError("m_pzCurrent != NULL", kSrc, __LINE__);
}

KxmGenericRUHListRelationHook* KxmGenericRUHListIterator::CurrentHook() const {
  using namespace KxmGenericRUHListIterator_cpp;
  KxmGenericRUHListRelationHook* const pzCurrentHook =
      m_bCurrentIsMaster ? m_pzCurrent->GetMasterHook() : m_pzCurrent->GetSlaveHook();
  if (pzCurrentHook == nullptr) throw KxuRuntimeError("pzCurrentHook != NULL", kSrc, __LINE__);
  return pzCurrentHook;
}

KxmSmartPtr<KxmElement> KxmGenericRUHListIterator::operator*() const {
  using namespace KxmGenericRUHListIterator_cpp;
  try {
    CheckCurrent();
    return KxmSmartPtr<KxmElement>(m_bCurrentIsMaster ? m_pzCurrent->GetSlaveElement()
                                                      : m_pzCurrent->GetMasterElement());
  }
  KXU_CATCH_RETHROW("KxmGenericRUHListIterator::operator *", kSrc)
}

bool KxmGenericRUHListIterator::operator==(const KxmGenericRUHListIterator& other) const {
  if (m_pzCurrent != other.m_pzCurrent) return false;
  return m_pzCurrent == nullptr || m_bCurrentIsMaster == other.m_bCurrentIsMaster;
}

void KxmGenericRUHListIterator::EnterNeighbourHooks(KxmGenericRUHListRelationHook* pzFromHook, bool bForward) {
  KxmGenericRUHListRelationHook* const pzStop =
      bForward ? m_pzGenericRUHList->GetFirst() : m_pzGenericRUHList->GetLast();
  for (KxmGenericRUHListRelationHook* pHook = bForward ? pzFromHook->GetNextAsRing() : pzFromHook->GetPrevAsRing();
       pHook != pzStop; pHook = bForward ? pHook->GetNextAsRing() : pHook->GetPrevAsRing()) {
    // Forward a hook starts with its master relations, backward with its slave relations.
    KxmGenericRUHListRelation* const pMaster =
        m_bIncludeMaster ? (bForward ? pHook->GetFirstMasterRelation() : pHook->GetLastMasterRelation()) : nullptr;
    KxmGenericRUHListRelation* const pSlave =
        m_bIncludeSlave ? (bForward ? pHook->GetFirstSlaveRelation() : pHook->GetLastSlaveRelation()) : nullptr;
    KxmGenericRUHListRelation* const pFirstSide = bForward ? pMaster : pSlave;
    KxmGenericRUHListRelation* const pSecondSide = bForward ? pSlave : pMaster;
    if (pFirstSide != nullptr) {
      m_pzCurrent = pFirstSide;
      m_bCurrentIsMaster = bForward;
      return;
    }
    if (pSecondSide != nullptr) {
      m_pzCurrent = pSecondSide;
      m_bCurrentIsMaster = !bForward;
      return;
    }
  }
}

KxmGenericRUHListIterator& KxmGenericRUHListIterator::operator++() {
  using namespace KxmGenericRUHListIterator_cpp;
  try {
    CheckList();
    CheckCurrent();
    KxmGenericRUHListRelationHook* const pzCurrentHook = CurrentHook();
    if (m_bCurrentIsMaster) {
      if (m_pzCurrent != pzCurrentHook->GetLastMasterRelation()) {
        m_pzCurrent = m_pzCurrent->KxmGenericRUHListMasterNode::GetNextAsRing();
        return *this;
      }
      if (m_bIncludeSlave && pzCurrentHook->GetFirstSlaveRelation() != nullptr) {
        m_pzCurrent = pzCurrentHook->GetFirstSlaveRelation();
        m_bCurrentIsMaster = false;
        return *this;
      }
    } else if (m_pzCurrent != pzCurrentHook->GetLastSlaveRelation()) {
      m_pzCurrent = m_pzCurrent->KxmGenericRUHListSlaveNode::GetNextAsRing();
      return *this;
    }
    m_pzCurrent = nullptr;
    if (m_nMeaningCode != 0) return *this;
    EnterNeighbourHooks(pzCurrentHook, true);
    return *this;
  }
  KXU_CATCH_RETHROW("KxmGenericRUHListIterator::operator ++", kSrc)
}

KxmGenericRUHListIterator& KxmGenericRUHListIterator::operator--() {
  using namespace KxmGenericRUHListIterator_cpp;
  try {
    CheckList();
    const bool bMasterOnly = m_bIncludeMaster && !m_bIncludeSlave;
    if (m_pzCurrent == nullptr) {
      if (m_nMeaningCode == 0)
        m_pzCurrent = bMasterOnly ? m_pzGenericRUHList->GetWholeLastMasterRelation()
                                  : m_pzGenericRUHList->GetWholeLastSlaveRelation();
      else
        m_pzCurrent = bMasterOnly ? m_pzGenericRUHList->GetLastMasterRelation(m_nMeaningCode)
                                  : m_pzGenericRUHList->GetLastSlaveRelation(m_nMeaningCode);
      return *this;
    }
    KxmGenericRUHListRelationHook* const pzCurrentHook = CurrentHook();
    if (m_bCurrentIsMaster) {
      if (m_pzCurrent != pzCurrentHook->GetFirstMasterRelation()) {
        m_pzCurrent = m_pzCurrent->KxmGenericRUHListMasterNode::GetPrevAsRing();
        return *this;
      }
    } else {
      if (m_pzCurrent != pzCurrentHook->GetFirstSlaveRelation()) {
        m_pzCurrent = m_pzCurrent->KxmGenericRUHListSlaveNode::GetPrevAsRing();
        return *this;
      }
      if (m_bIncludeMaster && pzCurrentHook->GetLastMasterRelation() != nullptr) {
        m_pzCurrent = pzCurrentHook->GetLastMasterRelation();
        m_bCurrentIsMaster = true;
        return *this;
      }
    }
    m_pzCurrent = nullptr;
    if (m_nMeaningCode != 0) return *this;
    EnterNeighbourHooks(pzCurrentHook, false);
    return *this;
  }
  KXU_CATCH_RETHROW("KxmGenericRUHListIterator::operator --", kSrc)
}

int32_t KxmGenericRUHListIterator::GetCurrentMeaningCode() const {
  using namespace KxmGenericRUHListIterator_cpp;
  try {
    CheckCurrent();
    return CurrentHook()->GetMeaningCode();
  }
  KXU_CATCH_RETHROW("KxmGenericRUHListIterator::GetCurrentMeaningCode", kSrc)
}

KxmGenericRUHListIterator KxmGenericRUHListIterator::GetNextInSameSideInSameMeaningCodeAsRing() const {
  using namespace KxmGenericRUHListIterator_cpp;
  try {
    CheckList();
    CheckCurrent();
    KxmGenericRUHListIterator zNext(*this);
    zNext.m_pzCurrent = m_bCurrentIsMaster ? m_pzCurrent->KxmGenericRUHListMasterNode::GetNextAsRing()
                                           : m_pzCurrent->KxmGenericRUHListSlaveNode::GetNextAsRing();
    return zNext;
  }
  KXU_CATCH_RETHROW("KxmGenericRUHListIterator::GetNextInSameSideInSameMeaningCodeAsRing", kSrc)
}

KxmGenericRUHListIterator KxmGenericRUHListIterator::GetPrevInSameSideInSameMeaningCodeAsRing() const {
  using namespace KxmGenericRUHListIterator_cpp;
  try {
    CheckList();
    CheckCurrent();
    KxmGenericRUHListIterator zPrev(*this);
    zPrev.m_pzCurrent = m_bCurrentIsMaster ? m_pzCurrent->KxmGenericRUHListMasterNode::GetPrevAsRing()
                                           : m_pzCurrent->KxmGenericRUHListSlaveNode::GetPrevAsRing();
    return zPrev;
  }
  KXU_CATCH_RETHROW("KxmGenericRUHListIterator::GetPrevInSameSideInSameMeaningCodeAsRing", kSrc)
}

}  // namespace kfc
