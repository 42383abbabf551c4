// Reading back the LoopsIntersect check-error attribute.
#include "zuk_check/ck_GetErrorInfoLoopsIntersect.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_CurvePairError.h"
#include "zuk_check/ck_SetErrorLoopsIntersect.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoLoopsIntersect_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoLoopsIntersect";
}  // namespace ck_GetErrorInfoLoopsIntersect_cpp

int ck_GetErrorInfoLoopsIntersect(_AX_ATTRIBUTE* pzAttr, _AX_UVCRV* apPair[2], int* pnPoint, double** padPoint) {
  using namespace ck_GetErrorInfoLoopsIntersect_cpp;
  constexpr const char* kName = "ck_GetErrorInfoLoopsIntersect";
  try {
    return ck_GetCurvePairPoints(kName, kSrc, kCkLoopsIntersect, 23, pzAttr, apPair, pnPoint, padPoint);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
