// Whether the parameter curves of a face are all set, and all precise (not
// rough), before passes that need their 2D geometry.
#include "zuk_uv/ax_CheckPreciseUVCurveIsSet.h"

#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/ax_ListNavigation.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_CheckPreciseUVCurveIsSet_cpp {
constexpr const char* kSrc = "src/zuk_uv/ax_CheckPreciseUVCurveIsSet";
constexpr int kNoGeometry = 0;
constexpr int kRoughGeometry = 2;

int Fail(int code, const char* callee, int line) {
  ax_ReportError("st_CheckUVCurveIsSet", code, callee, kSrc, line);
  return code;
}

/// Walks every uvc of every loop; stops at the first uvc without geometry.
/// Each output may be null.
int st_CheckUVCurveIsSet(_AX_FACE* pzFace, int32_t* pbAllSet, int32_t* pbAllPrecise) {
  double adTol[3] = {};
  if (ax_GetTol(adTol) != 0) return Fail(2, "ax_GetTol", __LINE__);
  bool bSet = true;
  bool bPrecise = true;
  _AX_LOOP* pzFirstLoop = nullptr;
  if (ax_GetFaceFirstLoop(pzFace, &pzFirstLoop) != 0) return Fail(11, "ax_GetFaceFirstLoop", __LINE__);
  for (_AX_LOOP* pzLoop = pzFirstLoop; pzLoop != nullptr && bSet;) {
    _AX_UVCRV* pzFirst = nullptr;
    if (ax_GetLoopFirstUvc(pzLoop, &pzFirst) != 0) return Fail(12, "ax_GetLoopFirstUvc", __LINE__);
    for (_AX_UVCRV* pzUvc = pzFirst; pzUvc != nullptr;) {
      int iStatus = 0;
      if (ax_GetUvcGeomStatus(pzUvc, &iStatus) != 0) return Fail(13, "ax_GetUvcGeomStatus", __LINE__);
      if (iStatus == kNoGeometry) {
        bSet = false;
        break;
      }
      if (iStatus == kRoughGeometry) bPrecise = false;
      if (ax_GetUvcNextInLoop(pzUvc, &pzUvc) != 0) return Fail(14, "ax_GetUvcNextInLoop", __LINE__);
      if (pzUvc == pzFirst) break;
    }
    if (ax_GetLoopNextInFace(pzLoop, &pzLoop) != 0) return Fail(15, "ax_GetLoopNextInFace", __LINE__);
    if (pzLoop == pzFirstLoop) break;
  }
  if (pbAllSet != nullptr) *pbAllSet = bSet ? 1 : 0;
  if (pbAllPrecise != nullptr) *pbAllPrecise = bSet && bPrecise ? 1 : 0;
  return 0;
}
}  // namespace ax_CheckPreciseUVCurveIsSet_cpp

int ax_CheckPreciseUVCurveIsSet(_AX_FACE* pzFace, int32_t* pbIsSet) {
  using namespace ax_CheckPreciseUVCurveIsSet_cpp;
  if (pbIsSet == nullptr) {
    ax_ReportError("ax_CheckPreciseUVCurveIsSet", 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  return st_CheckUVCurveIsSet(pzFace, nullptr, pbIsSet);
}
