// Recording FaceWithDegenUvc check errors, one per face.
#include "zuk_check/ck_SetErrorFaceWithDegenUvc.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_FaceCurvesError.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorFaceWithDegenUvc_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorFaceWithDegenUvc";
constexpr const char* kName = "ck_SetErrorFaceWithDegenUvc";
}  // namespace ck_SetErrorFaceWithDegenUvc_cpp

int ck_SetErrorFaceWithDegenUvc(_AX_FACE* pzFace, int nCurve, _AX_UVCRV* const* apCurve, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorFaceWithDegenUvc_cpp;
  try {
    return ck_SetErrorFaceCurves(kName, kSrc, kCkFaceWithDegenUvc, 1, pzFace, nCurve, apCurve, ppzAttr);
  }
  KXU_CATCH_STATUS(ck_SetErrorFaceWithDegenUvc_cpp::kName, ck_SetErrorFaceWithDegenUvc_cpp::kSrc)
}
