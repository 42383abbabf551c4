// The uvcs of one loop in loop order, as the face division's uv_table.
#include "zuk_topology/df_CreateUvCurveTableInLoop.h"

#include <cstdio>

#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/ax_ListNavigation.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_support/ax_ShowMessageString.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"

namespace df_CreateUvCurveTableInLoop_cpp {
constexpr const char* kSrc = "src/zuk_topology/df_CreateUvCurveTableInLoop";
constexpr int kLoopUvcList = 3;

struct Failure {
  int code;
  const char* message;
};

/// Fills apzTable from the loop's first uvc; *piNumUvc counts what was stored.
/// The walk is bounded by the uvc count so that a damaged ring cannot overrun
/// the table.
Failure FillTable(_AX_LOOP* pzLoop, int32_t iCapacity, int32_t* piNumUvc, _AX_UVCRV** apzTable) {
  _AX_UVCRV* pzFirst = nullptr;
  if (ax_GetLoopFirstUvc(pzLoop, &pzFirst) != 0 || pzFirst == nullptr) return {13, "ax_GetLoopFirstUvc"};
  _AX_UVCRV* pzUvc = pzFirst;
  do {
    if (*piNumUvc >= iCapacity) return {15, "ax_GetUvcNextInLoop"};
    apzTable[(*piNumUvc)++] = pzUvc;
    int iStatus = 0;
    if (ax_GetUvcGeomStatus(pzUvc, &iStatus) != 0) return {14, "ax_GetUvcGeomStatus"};
    if (iStatus == 0) return {1, "no uv geom"};
    if (ax_GetUvcNextInLoop(pzUvc, &pzUvc) != 0 || pzUvc == nullptr) return {15, "ax_GetUvcNextInLoop"};
  } while (pzUvc != pzFirst);
  return {0, nullptr};
}
}  // namespace df_CreateUvCurveTableInLoop_cpp

int df_CreateUvCurveTableInLoop(_AX_LOOP* pzLoop, int32_t* piCapacity, int32_t* piNumUvc,
                                _AX_UVCRV*** pppzTable) {
  using namespace df_CreateUvCurveTableInLoop_cpp;
  constexpr const char* kName = "df_CreateUvCurveTableInLoop";
  if (piCapacity == nullptr || piNumUvc == nullptr || pppzTable == nullptr) {
    ax_ReportError(kName, 11, "NULL pointer", kSrc, __LINE__);
    return 11;
  }
  *piNumUvc = 0;
  _AX_UVCRV** apzTable = nullptr;
  Failure zFail{0, nullptr};
  int nUvc = 0;
  if (pzLoop == nullptr || ax_GetAllElement(pzLoop, kLoopUvcList, &nUvc, nullptr) != 0) {
    zFail = {11, "ax_gnuvlp"};
  } else if (nUvc <= 0) {
    zFail = {-1, "No UVC in the loop"};
  } else if (ax_calloc(2 * static_cast<std::size_t>(nUvc), sizeof(_AX_UVCRV*), &apzTable) != 0) {
    zFail = {12, "ax_calloc"};
  } else {
    zFail = FillTable(pzLoop, 2 * nUvc, piNumUvc, apzTable);
  }
  if (zFail.code == 0) {
    *piCapacity = 2 * nUvc;
    *pppzTable = apzTable;
    return 0;
  }
  ax_ReportError(kName, zFail.code, zFail.message, kSrc, __LINE__);
  if (ax_GetDebugLevel() > 1) {
    char acText[512];
    std::snprintf(acText, sizeof acText, "(create_uv_curve_table_in_loop) rc = (%ld)\n", static_cast<long>(zFail.code));
    ax_ShowMessageString(3, 2, acText);
  }
  ax_free(&apzTable);
  return zFail.code;
}
