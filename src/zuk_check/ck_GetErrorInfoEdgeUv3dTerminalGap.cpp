// Reading back EdgeUv3dTerminalGap check errors.
#include "zuk_check/ck_GetErrorInfoEdgeUv3dTerminalGap.h"

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_SetErrorEdgeUv3dTerminalGap.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoEdgeUv3dTerminalGap_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoEdgeUv3dTerminalGap";
constexpr const char* kName = "ck_GetErrorInfoEdgeUv3dTerminalGap";
}  // namespace ck_GetErrorInfoEdgeUv3dTerminalGap_cpp

int ck_GetErrorInfoEdgeUv3dTerminalGap(_AX_ATTRIBUTE* pzAttr, _AX_VERTEX** ppzVertex, _AX_EDGE** ppzEdge1,
                                       _AX_EDGE** ppzEdge2, double* pdGap) {
  using namespace ck_GetErrorInfoEdgeUv3dTerminalGap_cpp;
  try {
    if (pzAttr == nullptr) {
      ax_ReportError(kName, 1, "null pointer", kSrc, __LINE__);
      return 1;
    }
    int iType = 0;
    ax_GetAttrType(pzAttr, &iType);  // a type that cannot be read stays 0 and is refused below
    if (iType != kCkEdgeUv3dTerminalGap) {
      ax_ReportError(kName, 2, "illegal attribute", kSrc, __LINE__);
      return 2;
    }
    int nElement = 0;
    KutAutoPtr<void*> zElements;
    if (const int iStatus = ax_GetAttrAllElements(pzAttr, &nElement, &zElements.Ref()); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetAttrAllElements", kSrc, __LINE__);
      return 3;
    }
    if ((nElement != 2 && nElement != 3) || zElements.Get() == nullptr) {
      ax_ReportError(kName, 4, "illegal number of related elements", kSrc, __LINE__);
      return 4;
    }
    if (ppzVertex != nullptr) *ppzVertex = static_cast<_AX_VERTEX*>(zElements.Get()[0]);
    if (ppzEdge1 != nullptr) *ppzEdge1 = static_cast<_AX_EDGE*>(zElements.Get()[1]);
    if (ppzEdge2 != nullptr) *ppzEdge2 = static_cast<_AX_EDGE*>(zElements.Get()[nElement - 1]);
    if (pdGap == nullptr) return 0;
    char acItem[kCkItemSize + 1] = {};
    if (const int iStatus = ck_ReadErrorItem(kName, kSrc, pzAttr, 0, 5, acItem); iStatus != 0) return iStatus;
    CkItemScanner zScan(acItem);
    if (!zScan.Real(pdGap)) {
      ax_ReportError(kName, 6, "ax_sscanf failed", kSrc, __LINE__);
      return 6;
    }
    return 0;
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoEdgeUv3dTerminalGap_cpp::kName, ck_GetErrorInfoEdgeUv3dTerminalGap_cpp::kSrc)
}
