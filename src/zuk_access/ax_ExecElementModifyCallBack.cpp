// Runs the element-modify callbacks that the host registered on the model for
// one kind of change, after the kernel raised an element's modification number.
#include "zuk_access/ax_ExecElementModifyCallBack.h"

#include <cstddef>
#include <cstdint>

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetPointData.h"
#include "zuk_access/ax_GetSurfaceData.h"
#include "zuk_access/ax_IndexTable.h"
#include "zuk_access/ax_ModelRecord.h"
#include "zuk_list/ax_ElementHandle.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_list/ax_getidx.h"

namespace ax_ExecElementModifyCallBack_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_ExecElementModifyCallBack";

// Per kind: the type code of the element whose registration is tested and the
// list type under which its body holds it.
struct KindRow {
  uint8_t eType;
  int iBodyList;
};
constexpr KindRow kKinds[kAxNumElementModifyEvent] = {
    {AX_VERTEX_TYPE, 8}, {AX_VERTEX_TYPE, 8}, {AX_EDGE_TYPE, 9}, {AX_EDGE_TYPE, 9},
    {AX_TSUR_TYPE, 10},  {AX_TSUR_TYPE, 10},  {AX_FACE_TYPE, 12},
};

void ThrowCallee(const char* acCallee, int iLine) { throw kfc::KxuRuntimeErrorWithMsg(acCallee, kSrc, iLine); }

// Points, curves and surfaces carry no type code: their registration is the
// one of the topology element that uses them.
void* RegisteredElementOf(void* pElement, int iKind) {
  switch (iKind) {
    case 0: {
      _AX_VERTEX* pzVertex = nullptr;
      if (ax_GetPointVertex(static_cast<const _AX_POINT*>(pElement), &pzVertex) != 0)
        ThrowCallee("ax_GetPointVertex", __LINE__);
      return pzVertex;
    }
    case 2: {
      _AX_EDGE* pzEdge = nullptr;
      if (ax_GetCurveEdge(static_cast<_AX_CURVE*>(pElement), &pzEdge) != 0) ThrowCallee("ax_GetCurveEdge", __LINE__);
      return pzEdge;
    }
    case 5: {
      _AX_TSUR* pzTSur = nullptr;
      if (ax_GetSurfTSur(static_cast<_AX_SURFACE*>(pElement), &pzTSur) != 0) ThrowCallee("ax_GetSurfTSur", __LINE__);
      return pzTSur;
    }
    default:
      return pElement;
  }
}
}  // namespace ax_ExecElementModifyCallBack_cpp

int ax_ExecElementModifyCallBack(void* pElement, int iKind) {
  using namespace ax_ExecElementModifyCallBack_cpp;
  constexpr const char* kName = "ax_ExecElementModifyCallBack";
  try {
    if (pElement == nullptr) throw kfc::KxuRuntimeError("pzElm != 0", kSrc, __LINE__);
    if (iKind < 0 || iKind >= kAxNumElementModifyEvent) throw kfc::KxuRuntimeErrorWithMsg("Unknown Type", kSrc, __LINE__);
    _AX_MODEL* const pzModel = ax_GetModel();
    if (pzModel == nullptr || pzModel->pzModifyCallBackLists == nullptr) return 0;
    const AxElementModifyCallBackList& vecList = pzModel->pzModifyCallBackLists[iKind];
    if (vecList.empty()) return 0;

    const KindRow& zRow = kKinds[iKind];
    void* const pRegistered = RegisteredElementOf(pElement, iKind);
    uint8_t eTypeZuk = AX_NO_ELEMENT_TYPE;
    if (ax_GetElementType(pRegistered, &eTypeZuk) != 0) ThrowCallee("ax_GetElementType", __LINE__);
    const uint8_t eTypeCheck = zRow.eType;
    if (eTypeCheck != eTypeZuk) throw kfc::KxuRuntimeError("eTypeCheck == eTypeZuk", kSrc, __LINE__);
    int iId = 0;
    if (ax_getidx(pRegistered, &iId) != 0) ThrowCallee("ax_getidx", __LINE__);
    void* pBody = nullptr;
    if (ax_GetParentElement(pRegistered, zRow.iBodyList, &pBody) != 0) ThrowCallee("ax_GetParentElement", __LINE__);
    if (pBody == nullptr) return 0;

    // By index, re-reading the size: a callback may register or remove entries.
    for (std::size_t i = 0; i < vecList.size(); ++i) {
      void* pEntry = nullptr;
      if (ax_CheckIndexTable(pBody, eTypeCheck, iId, &pEntry, nullptr) != 0 || pEntry == nullptr)
        ThrowCallee("ax_CheckIndexTable", __LINE__);
      const AxElementModifyCallBackEntry zEntry = vecList[i];
      if (zEntry.pfnCallBack != nullptr) zEntry.pfnCallBack(pElement, zEntry.pUserData);
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
