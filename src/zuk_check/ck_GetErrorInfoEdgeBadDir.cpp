// Reading back the EdgeBadDir check-error attribute.
#include "zuk_check/ck_GetErrorInfoEdgeBadDir.h"

#include <cstdint>

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_SetErrorEdgeBadDir.h"
#include "zuk_element/ax_CheckUvcDegen.h"
#include "zuk_element/ax_GetNonDegenUvcInLoop.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoEdgeBadDir_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoEdgeBadDir";
constexpr const char* kName = "ck_GetErrorInfoEdgeBadDir";

/// The related parameter curve; the codes of ck_GetErrorRelatedElement.
int st_GetErrorInfoEdgeBadDir(_AX_ATTRIBUTE* pzAttr, _AX_UVCRV** ppzUvc) {
  return ck_GetErrorRelatedElement(kName, kSrc, pzAttr, kCkEdgeBadDir, AX_UVCRV_TYPE,
                                   reinterpret_cast<void**>(ppzUvc));
}
}  // namespace ck_GetErrorInfoEdgeBadDir_cpp

int ck_GetErrorInfoEdgeBadDir(_AX_ATTRIBUTE* pzAttr, _AX_LOOP** ppzLoop, _AX_EDGE** ppzEdge,
                              _AX_EDGE** ppzNextEdge) {
  using namespace ck_GetErrorInfoEdgeBadDir_cpp;
  try {
    int iType = 0;
    if (const int iStatus = ax_GetAttrType(pzAttr, &iType); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetAttrType", kSrc, __LINE__);
      return 11;
    }
    if (iType != kCkEdgeBadDir) {
      ax_ReportError(kName, 12, "Illegal attribute type!", kSrc, __LINE__);
      return 12;
    }
    _AX_UVCRV* pzUvc = nullptr;
    if (st_GetErrorInfoEdgeBadDir(pzAttr, &pzUvc) != 0) return 21;
    _AX_LOOP* pzLoop = nullptr;
    if (const int iStatus = ax_GetUvcLoop(pzUvc, &pzLoop); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetUvcLoop", kSrc, __LINE__);
      return 22;
    }
    int32_t bDegen = 0;
    if (const int iStatus = ax_CheckUvcDegen(pzUvc, &bDegen); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_CheckUvcDegen", kSrc, __LINE__);
      return 23;
    }
    if (bDegen != 0) {
      ax_ReportError(kName, 24, "degenerate edge", kSrc, __LINE__);
      return 24;
    }
    _AX_UVCRV* pzNext = nullptr;
    if (const int iStatus = ax_GetNonDegenUvcNextInLoop(pzUvc, &pzNext); iStatus != 0 || pzNext == nullptr) {
      ax_ReportError(kName, iStatus, "ax_GetNonDegenUvcNextInLoop", kSrc, __LINE__);
      return 25;
    }
    _AX_EDGE* pzEdge = nullptr;
    if (const int iStatus = ax_GetUvcEdge(pzUvc, &pzEdge); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetUvcEdge", kSrc, __LINE__);
      return 31;
    }
    _AX_EDGE* pzNextEdge = nullptr;
    if (const int iStatus = ax_GetUvcEdge(pzNext, &pzNextEdge); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetUvcEdge", kSrc, __LINE__);
      return 32;
    }
    if (ppzLoop != nullptr) *ppzLoop = pzLoop;
    if (ppzEdge != nullptr) *ppzEdge = pzEdge;
    if (ppzNextEdge != nullptr) *ppzNextEdge = pzNextEdge;
    return 0;
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoEdgeBadDir_cpp::kName, ck_GetErrorInfoEdgeBadDir_cpp::kSrc)
}
