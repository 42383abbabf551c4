// Reading back FaceWithDegenUvc check errors.
#include "zuk_check/ck_GetErrorInfoFaceWithDegenUvc.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_FaceCurvesError.h"
#include "zuk_check/ck_SetErrorFaceWithDegenUvc.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoFaceWithDegenUvc_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoFaceWithDegenUvc";
constexpr const char* kName = "ck_GetErrorInfoFaceWithDegenUvc";
}  // namespace ck_GetErrorInfoFaceWithDegenUvc_cpp

int ck_GetErrorInfoFaceWithDegenUvc(_AX_ATTRIBUTE* pzAttr, _AX_FACE** ppzFace, int* pnCurve, _AX_UVCRV*** papCurve) {
  using namespace ck_GetErrorInfoFaceWithDegenUvc_cpp;
  try {
    return ck_GetErrorFaceCurves(kName, kSrc, kCkFaceWithDegenUvc, 0, pzAttr, ppzFace, pnCurve, papCurve);
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoFaceWithDegenUvc_cpp::kName, ck_GetErrorInfoFaceWithDegenUvc_cpp::kSrc)
}
