// Shorthands of the list calls for the common lists.
#include "zuk_access/ax_ListShorthands.h"

#include "zuk_access/ax_ElementNeighbour.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_list/ax_ListEditCalls.h"

namespace ax_ListShorthands_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_ListShorthands";

using StepFunc = int (*)(void*, int, void**);

// One list step with typed handles; a null output goes through to the call,
// which refuses it.
template <class T, class U>
int st_Step(StepFunc pfStep, U* pElement, int iListType, T** ppOut) {
  void* pOut = nullptr;
  const int iStatus = pfStep(static_cast<void*>(pElement), iListType, ppOut == nullptr ? nullptr : &pOut);
  if (ppOut != nullptr) *ppOut = static_cast<T*>(pOut);
  return iStatus;
}

template <class U>
int st_Count(U* pOwner, int iListType, int* pnElement) {
  return ax_GetAllElement(static_cast<void*>(pOwner), iListType, pnElement, nullptr);
}
}  // namespace ax_ListShorthands_cpp

int ax_GetBodyAllAttribute(_AX_BODY* pzBody, int* pnAttr, _AX_ATTRIBUTE*** papAttr) {
  // An attribute handle is the attribute's object header, so the member block
  // is a block of attribute handles.
  return ax_GetAllElement(pzBody, 30, pnAttr, reinterpret_cast<void***>(papAttr));
}
int ax_GetModelAllAttribute(_AX_MODEL* pzModel, int* pnAttr, _AX_ATTRIBUTE*** papAttr) {
  return ax_GetAllElement(pzModel, 29, pnAttr, reinterpret_cast<void***>(papAttr));
}
int ax_GetBodyAtuNum(_AX_BODY* pzBody, int* pnAtu) { return ax_ListShorthands_cpp::st_Count(pzBody, 26, pnAtu); }
int ax_GetBodyFaceNum(_AX_BODY* pzBody, int* pnFace) { return ax_ListShorthands_cpp::st_Count(pzBody, 12, pnFace); }
int ax_GetBodyLoopNum(_AX_BODY* pzBody, int* pnLoop) { return ax_ListShorthands_cpp::st_Count(pzBody, 11, pnLoop); }
int ax_GetBodyPrimitiveNum(_AX_BODY* pzBody, int* pnPrim) {
  return ax_ListShorthands_cpp::st_Count(pzBody, 15, pnPrim);
}
int ax_GetBodyHistoryNum(_AX_BODY* pzBody, int* pnHistory) {
  return ax_ListShorthands_cpp::st_Count(pzBody, 16, pnHistory);
}

int ax_GetModelFirstBody(_AX_MODEL* pzModel, _AX_BODY** ppzBody) {
  return ax_ListShorthands_cpp::st_Step(ax_GetFirstElement, pzModel, 31, ppzBody);
}
int ax_GetModelFirstAssembly(_AX_MODEL* pzModel, _AX_ASSEMBLY** ppzAssembly) {
  return ax_ListShorthands_cpp::st_Step(ax_GetFirstElement, pzModel, 35, ppzAssembly);
}
int ax_GetModelFirstAttribute(_AX_MODEL* pzModel, _AX_ATTRIBUTE** ppzAttr) {
  return ax_ListShorthands_cpp::st_Step(ax_GetFirstElement, pzModel, 29, ppzAttr);
}
int ax_GetBodyFirstVertex(_AX_BODY* pzBody, _AX_VERTEX** ppzVertex) {
  return ax_ListShorthands_cpp::st_Step(ax_GetFirstElement, pzBody, 8, ppzVertex);
}
int ax_GetBodyFirstLoop(_AX_BODY* pzBody, _AX_LOOP** ppzLoop) {
  return ax_ListShorthands_cpp::st_Step(ax_GetFirstElement, pzBody, 11, ppzLoop);
}
int ax_GetBodyFirstShell(_AX_BODY* pzBody, _AX_SHELL** ppzShell) {
  return ax_ListShorthands_cpp::st_Step(ax_GetFirstElement, pzBody, 13, ppzShell);
}
int ax_GetBodyFirstVolume(_AX_BODY* pzBody, _AX_VOLUME** ppzVolume) {
  return ax_ListShorthands_cpp::st_Step(ax_GetFirstElement, pzBody, 14, ppzVolume);
}
int ax_GetBodyFirstAttribute(_AX_BODY* pzBody, _AX_ATTRIBUTE** ppzAttr) {
  return ax_ListShorthands_cpp::st_Step(ax_GetFirstElement, pzBody, 30, ppzAttr);
}
int ax_GetAssemblyFirstAttribute(_AX_ASSEMBLY* pzAssembly, _AX_ATTRIBUTE** ppzAttr) {
  return ax_ListShorthands_cpp::st_Step(ax_GetFirstElement, pzAssembly, 41, ppzAttr);
}

int ax_GetNextBodyInModel(_AX_BODY* pzBody, _AX_BODY** ppzNext) {
  return ax_ListShorthands_cpp::st_Step(ax_GetNextElement, pzBody, 31, ppzNext);
}
int ax_GetPrevBodyInModel(_AX_BODY* pzBody, _AX_BODY** ppzPrev) {
  return ax_ListShorthands_cpp::st_Step(ax_GetPrevElement, pzBody, 31, ppzPrev);
}
int ax_GetAttrNextInModel(_AX_ATTRIBUTE* pzAttr, _AX_ATTRIBUTE** ppzNext) {
  return ax_ListShorthands_cpp::st_Step(ax_GetNextElement, pzAttr, 29, ppzNext);
}
int ax_GetAttrPrevInModel(_AX_ATTRIBUTE* pzAttr, _AX_ATTRIBUTE** ppzPrev) {
  return ax_ListShorthands_cpp::st_Step(ax_GetPrevElement, pzAttr, 29, ppzPrev);
}
int ax_GetAttrNextInBody(_AX_ATTRIBUTE* pzAttr, _AX_ATTRIBUTE** ppzNext) {
  return ax_ListShorthands_cpp::st_Step(ax_GetNextElement, pzAttr, 30, ppzNext);
}
int ax_GetAttrPrevInBody(_AX_ATTRIBUTE* pzAttr, _AX_ATTRIBUTE** ppzPrev) {
  return ax_ListShorthands_cpp::st_Step(ax_GetPrevElement, pzAttr, 30, ppzPrev);
}
int ax_GetAtuPrevInAttribute(void* pAtu, void** ppPrevAtu) { return ax_GetPrevElement(pAtu, 28, ppPrevAtu); }
int ax_GetAtuPrevInVertex(void* pAtu, void** ppPrevAtu) { return ax_GetPrevElement(pAtu, 17, ppPrevAtu); }
int ax_GetVxePrev(_AX_VTXEDG* pzVxe, _AX_VTXEDG** ppzPrev) {
  return ax_ListShorthands_cpp::st_Step(ax_GetPrevElement, pzVxe, 0, ppzPrev);
}
int ax_GetFacePrevOnTSur(_AX_FACE* pzFace, _AX_FACE** ppzPrev) {
  return ax_ListShorthands_cpp::st_Step(ax_GetPrevElement, pzFace, 2, ppzPrev);
}
int ax_GetLoopPrevInFace(_AX_LOOP* pzLoop, _AX_LOOP** ppzPrev) {
  return ax_ListShorthands_cpp::st_Step(ax_GetPrevElement, pzLoop, 4, ppzPrev);
}
int ax_GetTFaceNextInFace(_AX_TFACE* pzTFace, _AX_TFACE** ppzNext) {
  return ax_ListShorthands_cpp::st_Step(ax_GetNextElement, pzTFace, 5, ppzNext);
}
int ax_GetTFacePrevInFace(_AX_TFACE* pzTFace, _AX_TFACE** ppzPrev) {
  return ax_ListShorthands_cpp::st_Step(ax_GetPrevElement, pzTFace, 5, ppzPrev);
}
int ax_GetTFaceNextInShell(_AX_TFACE* pzTFace, _AX_TFACE** ppzNext) {
  return ax_ListShorthands_cpp::st_Step(ax_GetNextElement, pzTFace, 6, ppzNext);
}
int ax_GetTFacePrevInShell(_AX_TFACE* pzTFace, _AX_TFACE** ppzPrev) {
  return ax_ListShorthands_cpp::st_Step(ax_GetPrevElement, pzTFace, 6, ppzPrev);
}
int ax_GetShellPrevInVolume(_AX_SHELL* pzShell, _AX_SHELL** ppzPrev) {
  return ax_ListShorthands_cpp::st_Step(ax_GetPrevElement, pzShell, 7, ppzPrev);
}
int ax_GetVertexPrevInBody(_AX_VERTEX* pzVertex, _AX_VERTEX** ppzPrev) {
  return ax_ListShorthands_cpp::st_Step(ax_GetPrevElement, pzVertex, 8, ppzPrev);
}
_AX_VERTEX* st_GetVertexNextInBody(_AX_VERTEX* pzVertex) {
  _AX_VERTEX* pzNext = nullptr;
  return ax_ListShorthands_cpp::st_Step(ax_GetNextElement, pzVertex, 8, &pzNext) == 0 ? pzNext : nullptr;
}
_AX_VERTEX* st_GetVertexPrevInBody(_AX_VERTEX* pzVertex) {
  _AX_VERTEX* pzPrev = nullptr;
  return ax_ListShorthands_cpp::st_Step(ax_GetPrevElement, pzVertex, 8, &pzPrev) == 0 ? pzPrev : nullptr;
}
int ax_GetEdgePrevInBody(_AX_EDGE* pzEdge, _AX_EDGE** ppzPrev) {
  return ax_ListShorthands_cpp::st_Step(ax_GetPrevElement, pzEdge, 9, ppzPrev);
}
int ax_GetTSurPrevInBody(_AX_TSUR* pzTSur, _AX_TSUR** ppzPrev) {
  return ax_ListShorthands_cpp::st_Step(ax_GetPrevElement, pzTSur, 10, ppzPrev);
}
int ax_GetLoopNextInBody(_AX_LOOP* pzLoop, _AX_LOOP** ppzNext) {
  return ax_ListShorthands_cpp::st_Step(ax_GetNextElement, pzLoop, 11, ppzNext);
}
int ax_GetLoopPrevInBody(_AX_LOOP* pzLoop, _AX_LOOP** ppzPrev) {
  return ax_ListShorthands_cpp::st_Step(ax_GetPrevElement, pzLoop, 11, ppzPrev);
}
int ax_GetFacePrevInBody(_AX_FACE* pzFace, _AX_FACE** ppzPrev) {
  return ax_ListShorthands_cpp::st_Step(ax_GetPrevElement, pzFace, 12, ppzPrev);
}
int ax_GetShellNextInBody(_AX_SHELL* pzShell, _AX_SHELL** ppzNext) {
  return ax_ListShorthands_cpp::st_Step(ax_GetNextElement, pzShell, 13, ppzNext);
}
int ax_GetVolNextInBody(_AX_VOLUME* pzVolume, _AX_VOLUME** ppzNext) {
  return ax_ListShorthands_cpp::st_Step(ax_GetNextElement, pzVolume, 14, ppzNext);
}
int ax_GetVolPrevInBody(_AX_VOLUME* pzVolume, _AX_VOLUME** ppzPrev) {
  return ax_ListShorthands_cpp::st_Step(ax_GetPrevElement, pzVolume, 14, ppzPrev);
}

int ax_GetVertexBody(_AX_VERTEX* pzVertex, _AX_BODY** ppzBody) {
  return ax_ListShorthands_cpp::st_Step(ax_GetParentElement, pzVertex, 8, ppzBody);
}

int ax_SetFaceFirstLoop(_AX_FACE* pzFace, _AX_LOOP* pzLoop) { return ax_SetFirstElement(pzFace, 4, pzLoop); }
