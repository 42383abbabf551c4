// Recording EdgesFreeConnectedArray check errors.
#include "zuk_check/ck_SetErrorEdgesFreeConnectedArray.h"

#include <vector>

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorEdgesFreeConnectedArray_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorEdgesFreeConnectedArray";
constexpr const char* kName = "ck_SetErrorEdgesFreeConnectedArray";
}  // namespace ck_SetErrorEdgesFreeConnectedArray_cpp

int ck_SetErrorEdgesFreeConnectedArray(int nEdge, _AX_EDGE* const* apEdge, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorEdgesFreeConnectedArray_cpp;
  try {
    if (nEdge <= 0) {
      ax_ReportError(kName, 1, "invalid edge num", kSrc, __LINE__);
      return 1;
    }
    if (apEdge == nullptr) {
      ax_ReportError(kName, 2, "NULL input", kSrc, __LINE__);
      return 2;
    }
    if (ppzAttr != nullptr) *ppzAttr = nullptr;
    const std::vector<void*> vecEdge(apEdge, apEdge + nEdge);
    _AX_BODY* pzBody = nullptr;
    if (const int iStatus = ck_GetErrorCommonBody(kName, kSrc, vecEdge, 11, 12, &pzBody); iStatus != 0) return iStatus;
    CkNewErrorAttribute zAttr;
    if (const int iStatus =
            ck_CreateErrorAttributeInBody(kName, kSrc, pzBody, kCkEdgesFreeConnectedArray, 21, zAttr.Ref());
        iStatus != 0)
      return iStatus;
    for (void* pEdge : vecEdge)
      if (const int iStatus = ck_AttachErrorElement(kName, kSrc, zAttr.Get(), pEdge, 22); iStatus != 0) return iStatus;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(ck_SetErrorEdgesFreeConnectedArray_cpp::kName, ck_SetErrorEdgesFreeConnectedArray_cpp::kSrc)
}
