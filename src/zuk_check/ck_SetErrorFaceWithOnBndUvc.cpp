// Recording FaceWithOnBndUvc check errors, one per face.
#include "zuk_check/ck_SetErrorFaceWithOnBndUvc.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_FaceCurvesError.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorFaceWithOnBndUvc_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorFaceWithOnBndUvc";
constexpr const char* kName = "ck_SetErrorFaceWithOnBndUvc";
}  // namespace ck_SetErrorFaceWithOnBndUvc_cpp

int ck_SetErrorFaceWithOnBndUvc(_AX_FACE* pzFace, int nCurve, _AX_UVCRV* const* apCurve, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorFaceWithOnBndUvc_cpp;
  try {
    return ck_SetErrorFaceCurves(kName, kSrc, kCkFaceWithOnBndUvc, 0, pzFace, nCurve, apCurve, ppzAttr);
  }
  KXU_CATCH_STATUS(ck_SetErrorFaceWithOnBndUvc_cpp::kName, ck_SetErrorFaceWithOnBndUvc_cpp::kSrc)
}
