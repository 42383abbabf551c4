#include "zuk_list/ax_getidx.h"

#include "kfc_model/KxmYrf2ElementHeadInfo.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_getidx_cpp {
constexpr const char* kSrc = "src/zuk_list/ax_getidx";

int st_IdOrZero(const void* const* ppElement) {
  int iId = 0;
  if (ppElement != nullptr && *ppElement != nullptr) ax_getidx(*ppElement, &iId);
  return iId;
}

}  // namespace ax_getidx_cpp

int ax_getidx(const void* pElement, int* piId) {
  using namespace ax_getidx_cpp;
  if (pElement == nullptr || piId == nullptr) {
    ax_ReportError("ax_getidx", 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  // Every block a handle points to begins with the element head.
  *piId = static_cast<const kfc::KxmYrf2ElementHeadInfo*>(pElement)->m_iElementId;
  return 0;
}

int st_CompareElementId(const void* ppElement1, const void* ppElement2) {
  using namespace ax_getidx_cpp;
  const int iId1 = st_IdOrZero(static_cast<const void* const*>(ppElement1));
  const int iId2 = st_IdOrZero(static_cast<const void* const*>(ppElement2));
  return iId1 > iId2 ? 1 : iId1 < iId2 ? -1 : 0;
}
