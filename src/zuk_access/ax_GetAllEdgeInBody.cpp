#include "zuk_access/ax_GetAllEdgeInBody.h"

#include "zuk_list/ax_GetAllElement.h"

int ax_GetAllEdgeInBody(void* pzBody, int* pnEdge, void*** papzEdge) {
  return ax_GetAllElement(pzBody, 9, pnEdge, papzEdge);
}

int ax_GetAllFaceInBody(void* pzBody, int* pnFace, void*** papzFace) {
  return ax_GetAllElement(pzBody, 12, pnFace, papzFace);
}

int ax_GetAllLoopInFace(void* pzFace, int* pnLoop, void*** papzLoop) {
  return ax_GetAllElement(pzFace, 4, pnLoop, papzLoop);
}

int ax_GetAllUvcInLoop(void* pzLoop, int* pnUvc, void*** papzUvc) {
  return ax_GetAllElement(pzLoop, 3, pnUvc, papzUvc);
}

int ax_GetTSurAllFace(void* pzTSur, int* pnFace, void*** papzFace) {
  return ax_GetAllElement(pzTSur, 2, pnFace, papzFace);
}

int ax_GetAllVertexInBody(void* pzBody, int* pnVertex, void*** papzVertex) {
  return ax_GetAllElement(pzBody, 8, pnVertex, papzVertex);
}
