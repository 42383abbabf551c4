// Reading back the CurveShort check-error attribute.
#include "zuk_check/ck_GetErrorInfoCurveShort.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_EdgeLengthError.h"
#include "zuk_check/ck_SetErrorCurveShort.h"

namespace ck_GetErrorInfoCurveShort_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoCurveShort";
}  // namespace ck_GetErrorInfoCurveShort_cpp

int ck_GetErrorInfoCurveShort(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge, double* pdLength) {
  using namespace ck_GetErrorInfoCurveShort_cpp;
  constexpr const char* kName = "ck_GetErrorInfoCurveShort";
  try {
    return ck_GetEdgeLengthError(kName, kSrc, kCkCurveShort, pzAttr, ppzEdge, pdLength);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
