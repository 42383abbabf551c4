// The open-loop recovery of a body's faces.
#include "zuk_file/ax_RecoverOpenLoopInBody.h"

#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_ElementNeighbour.h"
#include "zuk_element/ax_RecoverOpenLoop.h"

namespace ax_RecoverOpenLoopInBody_cpp {
constexpr const char* kSrc = "src/zuk_file/ax_RecoverOpenLoopInBody";
constexpr int kLoopUvcList = 3;
constexpr int kFaceLoopList = 4;
constexpr int kBodyFaceList = 12;

// One walk over the owner's list in the mode that reports a failing element
// and goes on with the next.
int st_DoForAll(void* pOwner, int iListType, AxElementFunc pfFunc) {
  return ax_DoForAllWithData(pOwner, iListType, &st_CallElementFunction, kAxDoForAllIgnoreError,
                             reinterpret_cast<void*>(pfFunc));
}

int st_RecoverOpenLoopInLoop(void* pLoop) { return st_DoForAll(pLoop, kLoopUvcList, &st_CheckEachUvc); }

int st_RecoverOpenLoopInFace(void* pFace) { return ax_RecoverOpenLoopInFace(static_cast<_AX_FACE*>(pFace)); }
}  // namespace ax_RecoverOpenLoopInBody_cpp

int ax_RecoverOpenLoopInFace(_AX_FACE* pzFace) {
  using namespace ax_RecoverOpenLoopInBody_cpp;
  return st_DoForAll(pzFace, kFaceLoopList, &st_RecoverOpenLoopInLoop);
}

int ax_RecoverOpenLoopInBody(_AX_BODY* pzBody) {
  using namespace ax_RecoverOpenLoopInBody_cpp;
  return st_DoForAll(pzBody, kBodyFaceList, &st_RecoverOpenLoopInFace);
}
