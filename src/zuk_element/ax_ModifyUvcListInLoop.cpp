// Parameter-curve list changes in loops with their mark and counter upkeep.
#include "zuk_element/ax_ModifyUvcListInLoop.h"

#include "zuk_access/ax_GetFaceTopology.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/ax_SetFaceData.h"
#include "zuk_element/ax_HandleLoopCheckedInfo.h"
#include "zuk_list/ax_ListEditCalls.h"
#include "zuk_list/ax_RemoveFromList.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_ModifyUvcListInLoop_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_ModifyUvcListInLoop";
constexpr int kLoopUvcList = 3;

int st_Fail(const char* acName, int iCode, const char* acStep, int iLine) {
  ax_ReportError(acName, iCode, acStep, kSrc, iLine);
  return iCode;
}

/// The steps after the list change: marks of the loop and its face, and the
/// face's counter. iCode is the code of the first of them.
int st_AfterChange(const char* acName, _AX_LOOP* pzLoop, int bReset, int iCode) {
  if (pzLoop == nullptr) return 0;
  if (bReset && ax_RemoveLoopCheckedNoSelfInt(pzLoop) != 0)
    return st_Fail(acName, iCode, "ax_RemoveLoopCheckedNoSelfInt", __LINE__);
  _AX_FACE* pzFace = nullptr;
  if (ax_GetLoopFace(pzLoop, &pzFace) != 0) return st_Fail(acName, iCode + 1, "ax_GetLoopFace", __LINE__);
  if (pzFace == nullptr) return 0;
  if (bReset && ax_UnmarkFaceWithoutSelfIntersection(pzFace) != 0)
    return st_Fail(acName, iCode + 2, "ax_UnmarkFaceWithoutSelfIntersection", __LINE__);
  if (ax_IncrementFaceModification(pzFace) != 0)
    return st_Fail(acName, iCode + 3, "ax_IncrementFaceModification", __LINE__);
  return 0;
}

/// An insertion relative to a reference curve, in the reference's loop.
template <class Insert>
int st_InsertRelative(const char* acName, _AX_UVCRV* pzUvc, _AX_UVCRV* pzReference, Insert pfnInsert,
                      const char* acInsert) {
  if (pfnInsert(pzUvc, pzReference, kLoopUvcList) != 0) return st_Fail(acName, 1, acInsert, __LINE__);
  _AX_LOOP* pzLoop = nullptr;
  if (ax_GetUvcLoop(pzReference, &pzLoop) != 0) return st_Fail(acName, 2, "ax_GetUvcLoop", __LINE__);
  return st_AfterChange(acName, pzLoop, 1, 3);
}
}  // namespace ax_ModifyUvcListInLoop_cpp

int ax_PushBackUvc2(_AX_UVCRV* pzUvc, _AX_LOOP* pzLoop, int bReset) {
  using namespace ax_ModifyUvcListInLoop_cpp;
  constexpr const char* kName = "ax_PushBackUvc2";
  if (ax_PushBack(pzUvc, pzLoop, kLoopUvcList) != 0) return st_Fail(kName, 1, "ax_PushBack", __LINE__);
  return st_AfterChange(kName, pzLoop, bReset, 2);
}

int ax_PushBackUvc(_AX_UVCRV* pzUvc, _AX_LOOP* pzLoop) { return ax_PushBackUvc2(pzUvc, pzLoop, 1); }

int ax_PushFrontUvc(_AX_UVCRV* pzUvc, _AX_LOOP* pzLoop) {
  using namespace ax_ModifyUvcListInLoop_cpp;
  constexpr const char* kName = "ax_PushFrontUvc";
  if (ax_PushFront(pzUvc, pzLoop, kLoopUvcList) != 0) return st_Fail(kName, 1, "ax_PushFront", __LINE__);
  return st_AfterChange(kName, pzLoop, 1, 2);
}

int ax_InsertAfterUvc(_AX_UVCRV* pzUvc, _AX_UVCRV* pzReference) {
  return ax_ModifyUvcListInLoop_cpp::st_InsertRelative("ax_InsertAfterUvc", pzUvc, pzReference, &ax_InsertAfter,
                                                       "ax_InsertAfter");
}

int ax_InsertBeforeUvc(_AX_UVCRV* pzUvc, _AX_UVCRV* pzReference) {
  return ax_ModifyUvcListInLoop_cpp::st_InsertRelative("ax_InsertBeforeUvc", pzUvc, pzReference, &ax_InsertBefore,
                                                       "ax_InsertBefore");
}

int ax_RemoveFromListUvc2(_AX_UVCRV* pzUvc, int bReset, int* pbListIsEmpty) {
  using namespace ax_ModifyUvcListInLoop_cpp;
  constexpr const char* kName = "ax_RemoveFromListUvc2";
  // Read first: once out of the list the curve has no loop.
  _AX_LOOP* pzLoop = nullptr;
  if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0) return st_Fail(kName, 1, "ax_GetUvcLoop", __LINE__);
  if (ax_RemoveFromList(pzUvc, kLoopUvcList, pbListIsEmpty) != 0)
    return st_Fail(kName, 2, "ax_RemoveFromList", __LINE__);
  return st_AfterChange(kName, pzLoop, bReset, 3);
}

int ax_RemoveFromListUvc(_AX_UVCRV* pzUvc, int* pbListIsEmpty) {
  return ax_RemoveFromListUvc2(pzUvc, 1, pbListIsEmpty);
}
