// Typed sets of entity counts.
#include "zuk_yrf3/KelEntityNumberSet.h"

#include "kfc_utility/KxuException.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace KelEntityNumberSet_cpp {
constexpr const char* kSrc = "src/zuk_yrf3/KelEntityNumberSet";
}  // namespace KelEntityNumberSet_cpp

namespace zuk {

KelEntityNumberSet::~KelEntityNumberSet() = default;

int64_t KelEntityNumberSet::FindRecord(const char* acTitle, uint8_t ucElementType) const {
  const kfc::KxuString zTitle(acTitle, kfc::KxuString::GetDefaultEncoding());
  for (size_t i = 0; i < m_vecRecords.size(); ++i)
    if (m_vecRecords[i].ucElementType == ucElementType && m_vecRecords[i].zTitle == zTitle)
      return static_cast<int64_t>(i);
  return -1;
}

void KelEntityNumberSet::AddEntityNumber(const char* acTitle, uint8_t ucElementType, int64_t nCount) {
  using namespace KelEntityNumberSet_cpp;
  try {
    const int64_t iIndex = FindRecord(acTitle, ucElementType);
    if (iIndex < 0) {
      m_vecRecords.push_back({kfc::KxuString(acTitle, kfc::KxuString::GetDefaultEncoding()), ucElementType, nCount});
      return;
    }
    m_vecRecords[static_cast<size_t>(iIndex)].nCount += nCount;
  }
  KXU_CATCH_RETHROW_AT("KelEntityNumberSet::AddEntityNumber", kSrc, 56)
}

}  // namespace zuk
