// Deleting a vertex use, with its vertex when that is left without uses.
#include "zuk_element/ax_dlvxeg.h"

#include "kfc_model/KxmBrepTVertex.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetVxeVertex.h"
#include "zuk_element/ax_DeleteBrepElement.h"
#include "zuk_env/ax_AllocateElement.h"
#include "zuk_list/ax_LockElement.h"
#include "zuk_list/ax_RemoveFromList.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_dlvxeg_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_dlvxeg";
constexpr int kVertexUseList = 0;


/// Reports a failed step under the operation's name; true when it failed.
bool st_Failed(int iStatus, const char* acCallee, int iLine) {
  if (iStatus == 0) return false;
  ax_ReportCalleeError("ax_dlvxeg2", 99, acCallee, kSrc, iLine);
  return true;
}
}  // namespace ax_dlvxeg_cpp

int ax_dlvxeg2(_AX_VTXEDG** ppzVxe, int bDeleteVertex) {
  using namespace ax_dlvxeg_cpp;
  constexpr const char* kName = "ax_dlvxeg2";
  try {
    if (ppzVxe == nullptr) throw kfc::KxuRuntimeError("ppzVxe != 0", kSrc, __LINE__);
    _AX_VTXEDG* const pzVxe = *ppzVxe;
    void* pVertex = nullptr;
    if (st_Failed(ax_GetVxeVertex(pzVxe, &pVertex), "ax_GetVxeVertex", __LINE__)) return 99;
    auto* pzVertex = static_cast<_AX_VERTEX*>(pVertex);
    int bListIsEmpty = 0;
    if (st_Failed(ax_RemoveFromList(pzVxe, kVertexUseList, &bListIsEmpty), "ax_RemoveFromList", __LINE__))
      return 99;
    if (bDeleteVertex != 0 && bListIsEmpty != 0) {
      if (st_Failed(ax_delvtx(&pzVertex), "ax_delvtx", __LINE__)) return 99;
    } else if (pzVertex != nullptr) {
      // The removal locked the vertex if this was its last use; it stays.
      const kfc::KxmSmartPtr<kfc::KxmObject> pzKfcVertex(pzVertex->GetObject());
      if (st_Failed(ax_UnlockElement(pzKfcVertex), "ax_UnlockElement", __LINE__)) return 99;
    }
    kfc::KxmObject* const pObject = pzVxe->GetObject();
    if (pObject == nullptr || !pObject->IsKindOf(kfc::KxmBrepTVertex::StaticRuntimeClass()))
      throw kfc::KxuRuntimeError("!pzKfcTVertex.IsNull()", kSrc, __LINE__);
    // Held until the record is freed: the deletion may drop the last other
    // reference, and the free must still find the object to release its lock.
    const kfc::KxmSmartPtr<kfc::KxmBrepTVertex> pzKfcTVertex(static_cast<kfc::KxmBrepTVertex*>(pObject));
    pzKfcTVertex->DeleteElement();
    _AX_VTXEDG* pzFree = pzVxe;
    if (st_Failed(ax_FreeVtxEdg(&pzFree), "ax_FreeVtxEdg", __LINE__)) return 99;
    *ppzVxe = nullptr;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_dlvxeg(_AX_VTXEDG** ppzVxe) { return ax_dlvxeg2(ppzVxe, 1); }
