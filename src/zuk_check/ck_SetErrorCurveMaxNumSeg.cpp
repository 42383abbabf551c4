// Recording CurveMaxNumSeg and Uv3dMaxNumSeg check errors.
#include "zuk_check/ck_SetErrorCurveMaxNumSeg.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorCurveMaxNumSeg_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorCurveMaxNumSeg";
}  // namespace ck_SetErrorCurveMaxNumSeg_cpp

int ck_SetErrorCurveMaxNumSeg(_AX_EDGE* pzEdge, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorCurveMaxNumSeg_cpp;
  constexpr const char* kName = "ck_SetErrorCurveMaxNumSeg";
  try {
    return ck_SetErrorOnElement(kName, kSrc, pzEdge, kCkCurveMaxNumSeg, ppzAttr);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ck_SetErrorUv3dMaxNumSeg(_AX_UVCRV* pzUvc, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorCurveMaxNumSeg_cpp;
  constexpr const char* kName = "ck_SetErrorUv3dMaxNumSeg";
  try {
    if (pzUvc == nullptr) {
      ax_ReportError(kName, 1, "Null pointer", kSrc, __LINE__);
      return 1;
    }
    // This category numbers its steps from 2: its null test is 1.
    if (const int iCode = ck_SetErrorOnElement(kName, kSrc, pzUvc, kCkUv3dMaxNumSeg, ppzAttr); iCode != 0)
      return iCode + 1;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
