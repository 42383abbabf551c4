// The check-log lines of the FaceWithDegenUvc category.
#include "zuk_check/ck_WriteLogFaceWithDegenUvc.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_FaceCurvesError.h"
#include "zuk_check/ck_GetErrorInfoFaceWithDegenUvc.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogFaceWithDegenUvc_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogFaceWithDegenUvc";
constexpr const char* kName = "ck_WriteLogFaceWithDegenUvc";
}  // namespace ck_WriteLogFaceWithDegenUvc_cpp

int ck_WriteLogFaceWithDegenUvc(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogFaceWithDegenUvc_cpp;
  try {
    return ck_WriteLogFaceCurves(kName, kSrc, &ck_GetErrorInfoFaceWithDegenUvc, "ck_GetErrorInfoFaceWithDegenUvc", 9701,
                                 pzAttr, pzFile);
  }
  KXU_CATCH_STATUS(ck_WriteLogFaceWithDegenUvc_cpp::kName, ck_WriteLogFaceWithDegenUvc_cpp::kSrc)
}
