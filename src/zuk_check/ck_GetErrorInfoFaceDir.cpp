// Reading back FaceDir check errors.
#include "zuk_check/ck_GetErrorInfoFaceDir.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_SetErrorFaceDir.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoFaceDir_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoFaceDir";
constexpr const char* kName = "ck_GetErrorInfoFaceDir";
}  // namespace ck_GetErrorInfoFaceDir_cpp

int ck_GetErrorInfoFaceDir(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge) {
  using namespace ck_GetErrorInfoFaceDir_cpp;
  try {
    void* pEdge = nullptr;
    if (const int iStatus = ck_GetErrorOneElement(kName, kSrc, pzAttr, kCkFaceDir, AX_EDGE_TYPE, &pEdge); iStatus != 0)
      return iStatus;
    *ppzEdge = static_cast<_AX_EDGE*>(pEdge);
    return 0;
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoFaceDir_cpp::kName, ck_GetErrorInfoFaceDir_cpp::kSrc)
}
