// Dropping the 2D geometry of the parameter curves of a loop, face or trimmed surface.
#include "zuk_element/ax_RemoveTSurUvGeometry.h"

#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_ElementNeighbour.h"
#include "zuk_element/ax_DeleteBrepElement.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_RemoveTSurUvGeometry_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_RemoveTSurUvGeometry";
constexpr int kTSurFaceList = 2;
constexpr int kLoopUvcList = 3;
constexpr int kFaceLoopList = 4;

int st_RemoveUvc2DGeometry(void* pUvc) { return ax_RemoveUvc2DGeometry(static_cast<_AX_UVCRV*>(pUvc)); }
int st_RemoveLoopUvGeometry(void* pLoop) { return ax_RemoveLoopUvGeometry(static_cast<_AX_LOOP*>(pLoop)); }
int st_RemoveFaceUvGeometry(void* pFace) { return ax_RemoveFaceUvGeometry(static_cast<_AX_FACE*>(pFace)); }

// The live walk over the owner's ring, ended by the first failure.
int st_Walk(const char* acName, void* pOwner, int iListType, AxElementFunc pfStep, const char* acStep) {
  const int iStatus = ax_DoForAllWithData(pOwner, iListType, &st_CallElementFunction, kAxDoForAllStopAtError,
                                          reinterpret_cast<void*>(pfStep));
  if (iStatus != 0) ax_ReportCalleeError(acName, iStatus, acStep, kSrc, __LINE__);
  return iStatus;
}
}  // namespace ax_RemoveTSurUvGeometry_cpp

int ax_RemoveLoopUvGeometry(_AX_LOOP* pzLoop) {
  using namespace ax_RemoveTSurUvGeometry_cpp;
  return st_Walk("ax_RemoveLoopUvGeometry", pzLoop, kLoopUvcList, &st_RemoveUvc2DGeometry, "ax_RemoveUvc2DGeometry");
}

int ax_RemoveFaceUvGeometry(_AX_FACE* pzFace) {
  using namespace ax_RemoveTSurUvGeometry_cpp;
  return st_Walk("ax_RemoveFaceUvGeometry", pzFace, kFaceLoopList, &st_RemoveLoopUvGeometry,
                 "ax_RemoveLoopUvGeometry");
}

int ax_RemoveTSurUvGeometry(_AX_TSUR* pzTSur) {
  using namespace ax_RemoveTSurUvGeometry_cpp;
  return st_Walk("ax_RemoveTSurUvGeometry", pzTSur, kTSurFaceList, &st_RemoveFaceUvGeometry,
                 "ax_RemoveFaceUvGeometry");
}
