// Reading back the FacePartlySmall check-error attribute.
#include "zuk_check/ck_GetErrorInfoFacePartlySmall.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_CurvePairError.h"
#include "zuk_check/ck_SetErrorFacePartlySmall.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoFacePartlySmall_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoFacePartlySmall";
}  // namespace ck_GetErrorInfoFacePartlySmall_cpp

int ck_GetErrorInfoFacePartlySmall(_AX_ATTRIBUTE* pzAttr, _AX_UVCRV* apPair[2], int* pnPoint, double** padPoint) {
  using namespace ck_GetErrorInfoFacePartlySmall_cpp;
  constexpr const char* kName = "ck_GetErrorInfoFacePartlySmall";
  try {
    return ck_GetCurvePairPoints(kName, kSrc, kCkFacePartlySmall, 25, pzAttr, apPair, pnPoint, padPoint);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
