// The check-log lines of the FaceWithOnBndUvc category.
#include "zuk_check/ck_WriteLogFaceWithOnBndUvc.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_FaceCurvesError.h"
#include "zuk_check/ck_GetErrorInfoFaceWithOnBndUvc.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogFaceWithOnBndUvc_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogFaceWithOnBndUvc";
constexpr const char* kName = "ck_WriteLogFaceWithOnBndUvc";
}  // namespace ck_WriteLogFaceWithOnBndUvc_cpp

int ck_WriteLogFaceWithOnBndUvc(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogFaceWithOnBndUvc_cpp;
  try {
    return ck_WriteLogFaceCurves(kName, kSrc, &ck_GetErrorInfoFaceWithOnBndUvc, "ck_GetErrorInfoFaceWithOnBndUvc", 9801,
                                 pzAttr, pzFile);
  }
  KXU_CATCH_STATUS(ck_WriteLogFaceWithOnBndUvc_cpp::kName, ck_WriteLogFaceWithOnBndUvc_cpp::kSrc)
}
