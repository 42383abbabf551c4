// Whether a loop is degenerate.
#include "zuk_element/ax_CheckDegeneratedLoop.h"

#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_element/ax_CheckShortCurve.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_CheckDegeneratedLoop_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_CheckDegeneratedLoop";
constexpr const char* kName = "ax_CheckDegeneratedLoop";
constexpr int kLoopUvcList = 3;

int Fail(int iCode, const char* acCallee, int iLine) {
  ax_ReportCalleeError(kName, iCode, acCallee, kSrc, iLine);
  return iCode;
}
}  // namespace ax_CheckDegeneratedLoop_cpp

int ax_CheckDegeneratedLoop(_AX_LOOP* pzLoop, int32_t* pbDegenerated) {
  using namespace ax_CheckDegeneratedLoop_cpp;
  if (pbDegenerated == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  *pbDegenerated = 0;
  KutAutoPtr<void*> apUvc;
  int nUvc = 0;
  if (ax_GetAllElement(pzLoop, kLoopUvcList, &nUvc, &apUvc.Ref()) != 0) return Fail(11, "ax_GetAllElement", __LINE__);
  if (nUvc == 0) {
    *pbDegenerated = 1;
    return 0;
  }
  if (nUvc > 2) return 0;
  _AX_EDGE* pzEdge1 = nullptr;
  if (ax_GetUvcEdge(static_cast<_AX_UVCRV*>(apUvc[0]), &pzEdge1) != 0) return Fail(12, "ax_GetUvcEdge", __LINE__);
  if (nUvc == 1) {
    int32_t bShort = 0;
    if (ax_CheckShortCurve(pzEdge1, 1, &bShort) != 0) return Fail(13, "ax_CheckShortCurve", __LINE__);
    *pbDegenerated = bShort;
    return 0;
  }
  _AX_EDGE* pzEdge2 = nullptr;
  if (ax_GetUvcEdge(static_cast<_AX_UVCRV*>(apUvc[1]), &pzEdge2) != 0) return Fail(14, "ax_GetUvcEdge", __LINE__);
  *pbDegenerated = pzEdge1 == pzEdge2 ? 1 : 0;
  return 0;
}
