// Reading back EdgesFreeConnectedArray check errors.
#include "zuk_check/ck_GetErrorInfoEdgesFreeConnectedArray.h"

#include <vector>

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_SetErrorEdgesFreeConnectedArray.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoEdgesFreeConnectedArray_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoEdgesFreeConnectedArray";
constexpr const char* kName = "ck_GetErrorInfoEdgesFreeConnectedArray";
}  // namespace ck_GetErrorInfoEdgesFreeConnectedArray_cpp

int ck_GetErrorInfoEdgesFreeConnectedArray(_AX_ATTRIBUTE* pzAttr, int* pnEdge, void*** papEdge) {
  using namespace ck_GetErrorInfoEdgesFreeConnectedArray_cpp;
  try {
    if (pnEdge == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    std::vector<void*> vecEdge;
    if (const int iStatus = ck_GetErrorElements(kName, kSrc, pzAttr, kCkEdgesFreeConnectedArray, 1, -1, &vecEdge);
        iStatus != 0)
      return iStatus;
    for (void* pEdge : vecEdge)
      if (const int iStatus = ck_CheckErrorElementType(kName, kSrc, pEdge, AX_EDGE_TYPE, 23, 24); iStatus != 0)
        return iStatus;
    if (papEdge != nullptr)
      if (const int iStatus = ck_HandOutArray(kName, kSrc, vecEdge, 21, papEdge); iStatus != 0) return iStatus;
    *pnEdge = static_cast<int>(vecEdge.size());
    return 0;
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoEdgesFreeConnectedArray_cpp::kName, ck_GetErrorInfoEdgesFreeConnectedArray_cpp::kSrc)
}
