// Reading back the EdgeSurfaceGap check-error attribute.
#include "zuk_check/ck_GetErrorInfoEdgeSurfaceGap.h"

#include <vector>

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_SetErrorEdgeSurfaceGap.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoEdgeSurfaceGap_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoEdgeSurfaceGap";
constexpr const char* kName = "ck_GetErrorInfoEdgeSurfaceGap";
}  // namespace ck_GetErrorInfoEdgeSurfaceGap_cpp

int ck_GetErrorInfoEdgeSurfaceGap(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge, _AX_FACE** ppzFace, double* pdT,
                                  double* pdU, double* pdV, double* pdGap) {
  using namespace ck_GetErrorInfoEdgeSurfaceGap_cpp;
  try {
    std::vector<void*> vecElement;
    if (const int iCode = ck_GetErrorElements(kName, kSrc, pzAttr, kCkEdgeSurfaceGap, 2, 2, &vecElement); iCode != 0)
      return iCode;
    if (const int iCode = ck_CheckErrorElementType(kName, kSrc, vecElement[0], AX_FACE_TYPE, 23, 24); iCode != 0)
      return iCode;
    if (const int iCode = ck_CheckErrorElementType(kName, kSrc, vecElement[1], AX_EDGE_TYPE, 25, 26); iCode != 0)
      return iCode;
    if (ppzEdge != nullptr) *ppzEdge = static_cast<_AX_EDGE*>(vecElement[1]);
    if (ppzFace != nullptr) *ppzFace = static_cast<_AX_FACE*>(vecElement[0]);
    if (pdT == nullptr && pdU == nullptr && pdV == nullptr && pdGap == nullptr) return 0;
    int nItem = 0;
    if (const int iCode = ck_GetErrorItemCount(kName, kSrc, pzAttr, 41, &nItem); iCode != 0) return iCode;
    if (nItem != 2) {
      ax_ReportError(kName, 42, "Invalid data length", kSrc, __LINE__);
      return 42;
    }
    double dT = 0.0, dU = 0.0, dV = 0.0, dGap = 0.0;
    if (const int iCode = ck_ReadErrorReals(kName, kSrc, pzAttr, 0, 51, 51, {&dT, &dU, &dV}); iCode != 0)
      return iCode;
    if (const int iCode = ck_ReadErrorReals(kName, kSrc, pzAttr, 1, 52, 52, {&dGap}); iCode != 0) return iCode;
    if (pdT != nullptr) *pdT = dT;
    if (pdU != nullptr) *pdU = dU;
    if (pdV != nullptr) *pdV = dV;
    if (pdGap != nullptr) *pdGap = dGap;
    return 0;
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoEdgeSurfaceGap_cpp::kName, ck_GetErrorInfoEdgeSurfaceGap_cpp::kSrc)
}
