// The undo and redo histories: current and committed mementos, counting and
// trimming undo points.
#include "kfc_model/KxmOpMementoDeque.h"

#include "kfc_model/KxmOpMemento.h"

namespace kfc {

KxmOpMementoDeque::KxmOpMementoDeque() = default;

KxmOpMementoDeque::~KxmOpMementoDeque() { Clear(); }

std::unique_ptr<KxmOpMemento> KxmOpMementoDeque::CreateMemento() { return std::make_unique<KxmOpMemento>(this); }

KxmOpMemento* KxmOpMementoDeque::GetCurrentMemento() {
  if (m_pCurrent == nullptr) m_pCurrent = CreateMemento();
  return m_pCurrent.get();
}

bool KxmOpMementoDeque::HasCurrentEntries() const { return m_pCurrent != nullptr && m_pCurrent->HasEntries(); }

bool KxmOpMementoDeque::AddNullOperation() { return GetCurrentMemento()->AddNullOperation(); }

bool KxmOpMementoDeque::RecordObject(KxmObject* pObject, bool bReleased) {
  return GetCurrentMemento()->RecordObject(pObject, bReleased);
}

bool KxmOpMementoDeque::RecordChange(KxmObject* pObject) { return GetCurrentMemento()->RecordChange(pObject); }

bool KxmOpMementoDeque::CommitCurrent() {
  if (m_pCurrent == nullptr) return false;
  if (!m_pCurrent->HasEntries()) {
    m_pCurrent.reset();
    return false;
  }
  m_deqCommitted.push_back(std::move(m_pCurrent));
  return true;
}

void KxmOpMementoDeque::Clear() {
  // Oldest first, as they were made; each destruction unpins its headers.
  while (!m_deqCommitted.empty()) DeleteFirst();
  m_pCurrent.reset();
}

int32_t KxmOpMementoDeque::CountUndoPoints(bool bPointsOnly) const {
  const auto bCounts = [bPointsOnly](const KxmOpMemento& zMemento) {
    return !zMemento.IsReleaseOnly() && !(bPointsOnly && zMemento.IsMerged());
  };
  if (m_deqCommitted.empty()) {
    if (m_pCurrent == nullptr) return 0;
    return (bPointsOnly && m_pCurrent->IsMerged()) ? 0 : 1;
  }
  int32_t nCount = 1;
  for (std::size_t i = 1; i < m_deqCommitted.size(); ++i) {
    if (bCounts(*m_deqCommitted[i])) ++nCount;
  }
  if (m_pCurrent != nullptr && bCounts(*m_pCurrent)) ++nCount;
  return nCount;
}

void KxmOpMementoDeque::Trim(int32_t iLimit) {
  while (!m_deqCommitted.empty() && CountUndoPoints(true) > iLimit) DeleteFirst();
}

bool KxmOpMementoDeque::Contains(const KxmOpMemento* pzMemento, bool bIncludeCurrent) const {
  if (pzMemento == nullptr) return false;
  if (bIncludeCurrent && m_pCurrent.get() == pzMemento) return true;
  for (const std::unique_ptr<KxmOpMemento>& pMemento : m_deqCommitted) {
    if (pMemento.get() == pzMemento) return true;
  }
  return false;
}

bool KxmOpMementoDeque::FindEntry(const KxmObjectHeader* pzHeader, bool bIncludeCommitted) const {
  if (m_pCurrent != nullptr && m_pCurrent->ContainsHeader(pzHeader)) return true;
  if (!bIncludeCommitted) return false;
  for (const std::unique_ptr<KxmOpMemento>& pMemento : m_deqCommitted) {
    if (pMemento->ContainsHeader(pzHeader)) return true;
  }
  return false;
}

bool KxmOpMementoDeque::SetMerged(KxmOpMemento* pzMemento, bool bValue) {
  if (!Contains(pzMemento, false)) return false;
  return pzMemento->SetMerged(bValue);
}

KxmOpMemento* KxmOpMementoDeque::GetLast() const {
  return m_deqCommitted.empty() ? nullptr : m_deqCommitted.back().get();
}

void KxmOpMementoDeque::DeleteLast() {
  if (m_deqCommitted.empty()) return;
  // Taken out before it goes, so that its destruction sees a consistent deque.
  std::unique_ptr<KxmOpMemento> pMemento = std::move(m_deqCommitted.back());
  m_deqCommitted.pop_back();
}

void KxmOpMementoDeque::DeleteFirst() {
  if (m_deqCommitted.empty()) return;
  std::unique_ptr<KxmOpMemento> pMemento = std::move(m_deqCommitted.front());
  m_deqCommitted.pop_front();
}

void KxmOpMementoDeque::SetTemporaryDirectory(const KxuString& strPath, DirectoryCheck pfnCheck) {
  m_strTemporaryDirectory = strPath;
  m_pfnDirectoryCheck = pfnCheck;
}

}  // namespace kfc
