// Reading back the VerticesConcentrated check-error attribute.
#include "zuk_check/ck_GetErrorInfoVerticesConcentrated.h"

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_check/ck_SetErrorVerticesConcentrated.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoVerticesConcentrated_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoVerticesConcentrated";
}  // namespace ck_GetErrorInfoVerticesConcentrated_cpp

int ck_GetErrorInfoVerticesConcentrated(_AX_ATTRIBUTE* pzAttr, int* pnVertex, _AX_VERTEX*** papVertex) {
  using namespace ck_GetErrorInfoVerticesConcentrated_cpp;
  constexpr const char* kName = "ck_GetErrorInfoVerticesConcentrated";
  try {
    if (pnVertex == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    int iType = 0;
    if (const int iStatus = ax_GetAttrType(pzAttr, &iType); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetAttrType", kSrc, __LINE__);
      return 11;
    }
    if (iType != kCkVerticesConcentrated) {
      ax_ReportError(kName, 12, "Illegal attribute type!", kSrc, __LINE__);
      return 12;
    }
    int nElement = 0;
    KutAutoPtr<void*> zElements;
    if (const int iStatus = ax_GetAttrAllElements(pzAttr, &nElement, papVertex != nullptr ? &zElements.Ref() : nullptr);
        iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetAttrAllElements", kSrc, __LINE__);
      return 21;
    }
    *pnVertex = nElement;
    if (papVertex != nullptr) *papVertex = reinterpret_cast<_AX_VERTEX**>(zElements.Release());
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
