// Reading back FaceWithOnBndUvc check errors.
#include "zuk_check/ck_GetErrorInfoFaceWithOnBndUvc.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_FaceCurvesError.h"
#include "zuk_check/ck_SetErrorFaceWithOnBndUvc.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoFaceWithOnBndUvc_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoFaceWithOnBndUvc";
constexpr const char* kName = "ck_GetErrorInfoFaceWithOnBndUvc";
}  // namespace ck_GetErrorInfoFaceWithOnBndUvc_cpp

int ck_GetErrorInfoFaceWithOnBndUvc(_AX_ATTRIBUTE* pzAttr, _AX_FACE** ppzFace, int* pnCurve, _AX_UVCRV*** papCurve) {
  using namespace ck_GetErrorInfoFaceWithOnBndUvc_cpp;
  try {
    return ck_GetErrorFaceCurves(kName, kSrc, kCkFaceWithOnBndUvc, 1, pzAttr, ppzFace, pnCurve, papCurve);
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoFaceWithOnBndUvc_cpp::kName, ck_GetErrorInfoFaceWithOnBndUvc_cpp::kSrc)
}
