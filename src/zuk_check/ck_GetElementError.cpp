#include "zuk_check/ck_GetElementError.h"

#include "kfc_utility/KxuException.h"
#include "zuk_element/ax_GetElmRelatedAttribute.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetElementError_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetElementError";
constexpr int kFirstCategory = 100;
constexpr int kLastCategory = 220;
}  // namespace ck_GetElementError_cpp

int ck_GetElementError(void* pElement, int iType, int* pbHas, int* pnAttr, _AX_ATTRIBUTE*** papAttr) {
  using namespace ck_GetElementError_cpp;
  constexpr const char* kName = "ck_GetElementError";
  try {
    if (pbHas == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    *pbHas = 0;
    if (iType < kFirstCategory || iType > kLastCategory) {
      ax_ReportError(kName, 2, "Invalid Type", kSrc, __LINE__);
      return 2;
    }
    int nAttr = 0;
    KutAutoPtr<_AX_ATTRIBUTE*> apAttr;
    const int rc = ax_GetElmRelatedAttribute(pElement, iType, &nAttr, &apAttr.Ref());
    if (rc != 0) {
      ax_ReportError(kName, rc, "ax_GetElmRelatedAttribute", kSrc, __LINE__);
      return 11;
    }
    *pbHas = nAttr > 0 ? 1 : 0;
    if (pnAttr != nullptr) *pnAttr = nAttr;
    if (papAttr != nullptr) *papAttr = apAttr.Release();
    return 0;
  }
  KXU_CATCH_STATUS(kName, ck_GetElementError_cpp::kSrc)
}
