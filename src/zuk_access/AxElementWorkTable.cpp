// The collectors' growable table of element pointers.
#include "zuk_access/AxElementWorkTable.h"

#include <algorithm>
#include <unordered_set>

#include "zuk_access/ax_realloc.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"

namespace zuk {

AxElementWorkTable::~AxElementWorkTable() { ax_free(&m_apElement); }

int AxElementWorkTable::Allocate() {
  const int iStatus = ax_calloc(kInitialCapacity, sizeof(void*), &m_apElement);
  if (iStatus == 0) m_nCapacity = kInitialCapacity;
  return iStatus;
}

int AxElementWorkTable::Reserve(int32_t nNeeded, const char* acName, const char* acSourcePath) {
  if (nNeeded <= m_nCapacity) return 0;
  const int64_t nFactor = std::max<int64_t>(2, nNeeded / m_nCapacity + 1);
  const int64_t nNewCapacity = static_cast<int64_t>(m_nCapacity) * nFactor;
  void* pBlock = m_apElement;
  if (nNewCapacity > INT32_MAX ||
      ax_realloc(static_cast<size_t>(m_nCapacity), sizeof(void*), static_cast<size_t>(nNewCapacity), &pBlock) != 0) {
    ax_ReportError(acName, 1, "ax_realloc", acSourcePath, __LINE__);
    return 1;
  }
  m_apElement = static_cast<void**>(pBlock);
  m_nCapacity = static_cast<int32_t>(nNewCapacity);
  return 0;
}

int AxElementWorkTable::AvoidDuplicate(const char* acName, const char* acSourcePath) {
  if (m_nCount <= 0) return 0;
  void** apKept = nullptr;
  if (ax_calloc(static_cast<size_t>(m_nCount), sizeof(void*), &apKept) != 0) {
    ax_ReportError(acName, 1, "ax_calloc", acSourcePath, __LINE__);
    return 1;
  }
  // A hash set in place of the quadratic scan; first occurrences keep their order.
  std::unordered_set<void*> setSeen;
  int32_t nKept = 0;
  for (int32_t i = 0; i < m_nCount; ++i)
    if (setSeen.insert(m_apElement[i]).second) apKept[nKept++] = m_apElement[i];
  ax_free(&m_apElement);
  m_apElement = apKept;
  m_nCapacity = m_nCount;
  m_nCount = nKept;
  return 0;
}

void** AxElementWorkTable::Release() {
  void** const apOut = m_apElement;
  m_apElement = nullptr;
  m_nCount = 0;
  m_nCapacity = 0;
  return apOut;
}

}  // namespace zuk
