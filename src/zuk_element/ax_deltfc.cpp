// Deleting a face use: it leaves its face and its shell, the face stays with its
// loops and loses the lock that the face use's removal may have put on it.
#include "zuk_element/ax_deltfc.h"

#include "kfc_model/KxmObject.h"
#include "kfc_model/KxmSmartPtr.h"
#include "kfc_utility/KxuException.h"
#include "zuk_element/ax_DeleteBrepElement.h"
#include "zuk_env/ax_AllocateElement.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_list/ax_LockElement.h"
#include "zuk_list/ax_RemoveFromList.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_deltfc_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_deltfc";
constexpr int kFaceUseOfFaceList = 5;
constexpr int kFaceUseOfShellList = 6;
}  // namespace ax_deltfc_cpp

int ax_deltfc(_AX_TFACE* pzTFace) {
  using namespace ax_deltfc_cpp;
  constexpr const char* kName = "ax_deltfc";
  try {
    if (pzTFace == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    if (const int iStatus = ax_CleanElementBeforeDeletion(kName, pzTFace); iStatus != 0) return iStatus;

    void* pFace = nullptr;
    if (const int iStatus = ax_GetParentElement(pzTFace, kFaceUseOfFaceList, &pFace); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetParentElement", kSrc, __LINE__);
      return iStatus;
    }
    int bListIsEmpty = 0;
    if (const int iStatus = ax_RemoveFromList(pzTFace, kFaceUseOfFaceList, &bListIsEmpty); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_RemoveFromList", kSrc, __LINE__);
      return iStatus;
    }
    // The removal locks the face when this was its last use; the face stays
    // without that lock, held as before.
    if (pFace != nullptr) {
      const kfc::KxmSmartPtr<kfc::KxmObject> pzFace(static_cast<_AX_FACE*>(pFace)->GetObject());
      if (const int iStatus = ax_UnlockElement(pzFace); iStatus != 0) {
        ax_ReportError(kName, iStatus, "ax_UnlockElement", kSrc, __LINE__);
        return iStatus;
      }
    }
    if (const int iStatus = ax_RemoveFromList(pzTFace, kFaceUseOfShellList, &bListIsEmpty); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_RemoveFromList", kSrc, __LINE__);
      return iStatus;
    }
    if (const int iStatus = ax_FreeTFace(&pzTFace); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_FreeTFace", kSrc, __LINE__);
      return iStatus;
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
