// Recording CurveShort check errors.
#include "zuk_check/ck_SetErrorCurveShort.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_EdgeLengthError.h"

namespace ck_SetErrorCurveShort_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorCurveShort";
}  // namespace ck_SetErrorCurveShort_cpp

int ck_SetErrorCurveShort(_AX_EDGE* pzEdge, double dLength, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorCurveShort_cpp;
  constexpr const char* kName = "ck_SetErrorCurveShort";
  try {
    return ck_SetEdgeLengthError(kName, kSrc, kCkCurveShort, pzEdge, dLength, ppzAttr);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
