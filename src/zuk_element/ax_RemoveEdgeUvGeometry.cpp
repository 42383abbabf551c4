// Dropping the 2D geometry of an edge's parameter curves.
#include "zuk_element/ax_RemoveEdgeUvGeometry.h"

#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_ElementNeighbour.h"
#include "zuk_element/ax_DeleteBrepElement.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_RemoveEdgeUvGeometry_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_RemoveEdgeUvGeometry";
constexpr int kEdgeUvcList = 1;

int st_RemoveUvc2DGeometry(void* pUvc) { return ax_RemoveUvc2DGeometry(static_cast<_AX_UVCRV*>(pUvc)); }
}  // namespace ax_RemoveEdgeUvGeometry_cpp

int ax_RemoveEdgeUvGeometry(_AX_EDGE* pzEdge) {
  using namespace ax_RemoveEdgeUvGeometry_cpp;
  const int iStatus = ax_DoForAllWithData(pzEdge, kEdgeUvcList, &st_CallElementFunction, kAxDoForAllStopAtError,
                                          reinterpret_cast<void*>(&st_RemoveUvc2DGeometry));
  if (iStatus != 0) ax_ReportCalleeError("ax_RemoveEdgeUvGeometry", iStatus, "ax_RemoveUvc2DGeometry", kSrc, __LINE__);
  return iStatus;
}
