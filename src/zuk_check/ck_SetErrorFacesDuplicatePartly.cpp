// Recording FacesDuplicatePartly check errors.
#include "zuk_check/ck_SetErrorFacesDuplicatePartly.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_DuplicateAreaPair.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorFacesDuplicatePartly_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorFacesDuplicatePartly";
constexpr const char* kName = "ck_SetErrorFacesDuplicatePartly";
}  // namespace ck_SetErrorFacesDuplicatePartly_cpp

int ck_SetErrorFacesDuplicatePartly(_AX_FACE* pzFace1, _AX_FACE* pzFace2, double dArea1, double dArea2,
                                    _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorFacesDuplicatePartly_cpp;
  try {
    return ck_SetErrorAreaPair(kName, kSrc, kCkFacesDuplicatePartly, "input faces are the same", pzFace1, pzFace2,
                               dArea1, dArea2, ppzAttr);
  }
  KXU_CATCH_STATUS(ck_SetErrorFacesDuplicatePartly_cpp::kName, ck_SetErrorFacesDuplicatePartly_cpp::kSrc)
}
