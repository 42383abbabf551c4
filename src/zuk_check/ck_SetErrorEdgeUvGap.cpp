// Recording EdgeUvGap check errors.
#include "zuk_check/ck_SetErrorEdgeUvGap.h"

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorEdgeUvGap_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorEdgeUvGap";
constexpr const char* kName = "ck_SetErrorEdgeUvGap";
}  // namespace ck_SetErrorEdgeUvGap_cpp

int ck_SetErrorEdgeUvGap(_AX_UVCRV* pzUvc, double dParam, const double* adPoint, double dGap, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorEdgeUvGap_cpp;
  try {
    if (adPoint == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_FACE* pzFace = nullptr;
    if (const int iStatus = ax_GetUvcFace(pzUvc, &pzFace); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetUvcFace", kSrc, __LINE__);
      return 1;
    }
    _AX_EDGE* pzEdge = nullptr;
    if (const int iStatus = ax_GetUvcEdge(pzUvc, &pzEdge); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetUvcEdge", kSrc, __LINE__);
      return 2;
    }
    _AX_BODY* pzBody = nullptr;
    if (const int iStatus = ck_GetErrorElementBody(kName, kSrc, pzUvc, 3, &pzBody); iStatus != 0) return iStatus;
    CkNewErrorAttribute zAttr;
    if (const int iStatus = ck_CreateErrorAttributeInBody(kName, kSrc, pzBody, kCkEdgeUvGap, 4, zAttr.Ref());
        iStatus != 0)
      return iStatus;
    if (const int iStatus = ck_AttachErrorElement(kName, kSrc, zAttr.Get(), pzFace, 5); iStatus != 0) return iStatus;
    if (const int iStatus = ck_AttachErrorElement(kName, kSrc, zAttr.Get(), pzEdge, 6); iStatus != 0) return iStatus;
    CkErrorItems zItems;
    zItems.AddReals({dParam, dGap});
    zItems.AddReals({adPoint[0], adPoint[1], adPoint[2]});
    if (const int iStatus = ck_AddErrorItems(kName, kSrc, zAttr.Get(), zItems, 9); iStatus != 0) return iStatus;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(ck_SetErrorEdgeUvGap_cpp::kName, ck_SetErrorEdgeUvGap_cpp::kSrc)
}
