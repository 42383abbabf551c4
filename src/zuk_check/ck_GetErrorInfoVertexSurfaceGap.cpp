// Reading back the VertexSurfaceGap check-error attribute.
#include "zuk_check/ck_GetErrorInfoVertexSurfaceGap.h"

#include <vector>

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_SetErrorVertexSurfaceGap.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoVertexSurfaceGap_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoVertexSurfaceGap";
constexpr const char* kName = "ck_GetErrorInfoVertexSurfaceGap";
}  // namespace ck_GetErrorInfoVertexSurfaceGap_cpp

int ck_GetErrorInfoVertexSurfaceGap(_AX_ATTRIBUTE* pzAttr, _AX_VERTEX** ppzVertex, _AX_FACE** ppzFace, double* pdU,
                                    double* pdV, double* pdGap) {
  using namespace ck_GetErrorInfoVertexSurfaceGap_cpp;
  try {
    std::vector<void*> vecElement;
    if (const int iCode = ck_GetErrorElements(kName, kSrc, pzAttr, kCkVertexSurfaceGap, 2, 2, &vecElement);
        iCode != 0)
      return iCode;
    if (const int iCode = ck_CheckErrorElementType(kName, kSrc, vecElement[0], AX_VERTEX_TYPE, 23, 24); iCode != 0)
      return iCode;
    if (const int iCode = ck_CheckErrorElementType(kName, kSrc, vecElement[1], AX_FACE_TYPE, 25, 26); iCode != 0)
      return iCode;
    if (ppzVertex != nullptr) *ppzVertex = static_cast<_AX_VERTEX*>(vecElement[0]);
    if (ppzFace != nullptr) *ppzFace = static_cast<_AX_FACE*>(vecElement[1]);
    int nItem = 0;
    if (const int iCode = ck_GetErrorItemCount(kName, kSrc, pzAttr, 31, &nItem); iCode != 0) return iCode;
    if (pdU == nullptr && pdV == nullptr && pdGap == nullptr) return 0;
    if (nItem != 1) {
      ax_ReportError(kName, 32, "Illegal attribute data", kSrc, __LINE__);
      return 32;
    }
    double dU = 0.0, dV = 0.0, dGap = 0.0;
    if (const int iCode = ck_ReadErrorReals(kName, kSrc, pzAttr, 0, 33, 33, {&dU, &dV, &dGap}); iCode != 0)
      return iCode;
    if (pdU != nullptr) *pdU = dU;
    if (pdV != nullptr) *pdV = dV;
    if (pdGap != nullptr) *pdGap = dGap;
    return 0;
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoVertexSurfaceGap_cpp::kName, ck_GetErrorInfoVertexSurfaceGap_cpp::kSrc)
}
