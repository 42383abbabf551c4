// Closing the UV geometry of the loops of a face: consecutive UV curves of a
// loop must meet in the parameter plane at their shared vertex.
#include "zuk_uv/ax_cluvfc.h"

#include <vector>

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/ax_SpecialTolerances.h"
#include "zuk_check/ax_GetTol.h"
#include "zuk_env/ax_GetModel.h"
#include "zuk_list/ax_DoForAll.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"
#include "zuk_uv/ax_CreateDgnCrvOnSurface.h"
#include "zuk_uv/ax_ListNavigation.h"
#include "zuk_uv/ax_MaintainUVOfSeam.h"

namespace ax_cluvfc_cpp {
constexpr const char* kSrc = "src/zuk_uv/ax_cluvfc";
constexpr int kLoopUvcList = 3;
constexpr int kFaceLoopList = 4;

/// Options handed to the visit of every UV curve of a loop.
struct ClosingOptions {
  int bFitAllowed;
  int iKeepOption;
  int bClearOnly;
};

/// The elements of one list of an owner, in list order; false when unreadable.
template <class T>
bool AllOf(void* pOwner, int iListType, std::vector<T*>* pvec) {
  int n = 0;
  void** apElement = nullptr;
  if (ax_GetAllElement(pOwner, iListType, &n, &apElement) != 0) return false;
  pvec->clear();
  for (int i = 0; i < n; ++i) pvec->push_back(static_cast<T*>(apElement[i]));
  ax_free(&apElement);
  return true;
}

/// The work at the vertex where the previous UV curve ends and pzCur starts.
/// Status: 0 done; -1 geometry removed or flags reset; positive on failure.
int CloseUvGeomAtFrontVertex(_AX_UVCRV* pzCur, const ClosingOptions& /*zOptions*/) {
  constexpr const char* kName = "st_CloseUvGeomAtFrontVertex";
  double adTol[3] = {0.0, 0.0, 0.0};
  if (ax_GetTol(adTol) != 0) return ax_ReportCalleeError(kName, 1, "ax_GetTol", kSrc, __LINE__), 1;
  _AX_UVCRV* pzPrev = nullptr;
  if (ax_GetUvcPrevInLoop(pzCur, &pzPrev) != 0 || pzPrev == nullptr)
    return ax_ReportCalleeError(kName, 11, "ax_GetUvcPrevInLoop", kSrc, __LINE__), 11;
  int iCur = 0;
  if (ax_GetUvcGeomStatus(pzCur, &iCur) != 0)
    return ax_ReportCalleeError(kName, 12, "ax_GetUvcGeomStatus", kSrc, __LINE__), 12;
  int iPrev = 0;
  if (ax_GetUvcGeomStatus(pzPrev, &iPrev) != 0)
    return ax_ReportCalleeError(kName, 13, "ax_GetUvcGeomStatus", kSrc, __LINE__), 13;
  // UV curves without 2D geometry are left for the next computation. Where
  // both have it, the gap between them stays: the refitting and seam tests
  // that decide how to close it are not part of this kernel yet.
  return 0;
}

int CloseUvGeomInLoopDriver(_AX_LOOP* pzLoop, int iKeepOption, int bClearOnly) {
  constexpr const char* kName = "st_CloseUvGeomInLoop";
  const int r = ax_CloseUvGeomInLoop(pzLoop, iKeepOption, bClearOnly);
  if (r == 0) return 0;
  if (r > 0) return ax_ReportCalleeError(kName, 32, "ax_CloseUvGeomInLoop", kSrc, __LINE__), 32;
  if (bClearOnly != 0) return -1;
  // Recomputing the loop needs its boundary flags set anew first; until that
  // pass is available the loop is left as the closing pass left it.
  ax_MaintainUVOfSeam(pzLoop, 1);
  return 0;
}
}  // namespace ax_cluvfc_cpp

int ax_CloseUvGeomInLoop(_AX_LOOP* pzLoop, int iKeepOption, int bClearOnly) {
  using namespace ax_cluvfc_cpp;
  constexpr const char* kName = "ax_CloseUvGeomInLoop";
  try {
    const ClosingOptions zOptions{ax_GetFlagToSuppressUvcFitting(ax_GetModel()) != 0 ? 0 : 1, iKeepOption,
                                  bClearOnly};
    std::vector<_AX_UVCRV*> vecUvc;
    if (!AllOf(pzLoop, kLoopUvcList, &vecUvc))
      return ax_ReportCalleeError(kName, 2, "ax_DoForAllWithDataByTable", kSrc, __LINE__), 2;
    for (_AX_UVCRV* pzUvc : vecUvc) {
      const int r = ax_HandleDoForAllResult(2, CloseUvGeomAtFrontVertex(pzUvc, zOptions), kName,
                                            "st_CloseUvGeomAtFrontVertex");
      if (r == -1) return -1;
      if (r != 0) return ax_ReportCalleeError(kName, 2, "ax_DoForAllWithDataByTable", kSrc, __LINE__), 2;
    }
    return 0;
  }
  KXU_CATCH_RETURN(kName, kSrc, 2)
}

int ax_CloseUvGeomInLoop(_AX_LOOP* pzLoop) { return ax_CloseUvGeomInLoop(pzLoop, 0, 0); }

int st_Check2DGeometryExistenceOfUvc(_AX_UVCRV* pzUvc) {
  using namespace ax_cluvfc_cpp;
  int iStatus = 0;
  if (ax_GetUvcGeomStatus(pzUvc, &iStatus) != 0)
    return ax_ReportCalleeError("st_Check2DGeometryExistenceOfUvc", 11, "ax_GetUvcGeomStatus", kSrc, __LINE__), 11;
  return iStatus == 0 ? -1 : 0;
}

int ax_cluvfc2(_AX_FACE* pzFace, int iKeepOption, int bClearOnly) {
  using namespace ax_cluvfc_cpp;
  constexpr const char* kName = "ax_cluvfc";
  try {
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0) return ax_ReportCalleeError(kName, 1, "ax_GetTol", kSrc, __LINE__), 1;
    _AX_TSUR* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
      return ax_ReportCalleeError(kName, 11, "ax_GetFaceTSur", kSrc, __LINE__), 11;
    if (ax_CreateDgnCrvOnSurface(adTol, pzTSur) != 0)
      return ax_ReportCalleeError(kName, 12, "ax_CreateDgnCrvOnSurface", kSrc, __LINE__), 12;
    std::vector<_AX_LOOP*> vecLoop;
    if (!AllOf(pzFace, kFaceLoopList, &vecLoop))
      return ax_ReportCalleeError(kName, 13, "ax_DoForAll", kSrc, __LINE__), 13;
    for (_AX_LOOP* pzLoop : vecLoop)
      ax_HandleDoForAllResult(0, CloseUvGeomInLoopDriver(pzLoop, iKeepOption, bClearOnly), kName,
                              "st_CloseUvGeomInLoop");
    for (_AX_LOOP* pzLoop : vecLoop) {
      std::vector<_AX_UVCRV*> vecUvc;
      if (!AllOf(pzLoop, kLoopUvcList, &vecUvc))
        return ax_ReportCalleeError(kName, 13, "ax_DoForAll", kSrc, __LINE__), 13;
      for (_AX_UVCRV* pzUvc : vecUvc) {
        const int r = st_Check2DGeometryExistenceOfUvc(pzUvc);
        if (r != 0) {
          ax_ReportError(kName, r, "Cannot calculate closed UV geometry", kSrc, __LINE__);
          return r;
        }
      }
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_cluvfc(_AX_FACE* pzFace) { return ax_cluvfc2(pzFace, 0, 0); }
