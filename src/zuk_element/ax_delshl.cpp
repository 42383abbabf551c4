// Deleting a shell with its face uses; the faces stay. The shell leaves its
// volume and its body.
#include "zuk_element/ax_delshl.h"

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_IndexTable.h"
#include "zuk_element/ax_DeleteBrepElement.h"
#include "zuk_element/ax_GetElementBody.h"
#include "zuk_element/ax_deltfc.h"
#include "zuk_env/ax_AllocateElement.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_list/ax_RemoveFromList.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_delshl_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_delshl";
constexpr int kFaceUseOfShellList = 6;
constexpr int kShellOfVolumeList = 7;
constexpr int kShellOfBodyList = 13;

}  // namespace ax_delshl_cpp

int ax_delshl(_AX_SHELL* pzShell) {
  using namespace ax_delshl_cpp;
  constexpr const char* kName = "ax_delshl";
  try {
    if (pzShell == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_BODY* pzBody = nullptr;
    if (const int iStatus = ax_GetElementBody(pzShell, &pzBody); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetElementBody", kSrc, __LINE__);
      return iStatus;
    }
    if (const int iStatus = ax_CleanElementBeforeDeletion(kName, pzShell); iStatus != 0) return iStatus;

    int nTFaces = 0;
    KutAutoPtr<void*> zTFaces;
    if (const int iStatus = ax_GetAllElement(pzShell, kFaceUseOfShellList, &nTFaces, &zTFaces.Ref());
        iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetAllElement", kSrc, __LINE__);
      return iStatus;
    }
    for (int i = 0; i < nTFaces; ++i) {
      if (const int iStatus = ax_deltfc(static_cast<_AX_TFACE*>(zTFaces[i])); iStatus != 0) {
        ax_ReportError(kName, iStatus, "ax_deltfc", kSrc, __LINE__);
        return iStatus;
      }
    }

    // A shell in no volume (or no longer in the body's list) passes both
    // removals unchanged.
    int bListIsEmpty = 0;
    for (const int iListType : {kShellOfVolumeList, kShellOfBodyList}) {
      if (const int iStatus = ax_RemoveFromList(pzShell, iListType, &bListIsEmpty); iStatus != 0) {
        ax_ReportError(kName, iStatus, "ax_RemoveFromList", kSrc, __LINE__);
        return iStatus;
      }
    }
    if (const int iStatus = ax_DeleteElementFromIndexTable(pzBody, pzShell); iStatus > 0)
      ax_ReportCalleeError(kName, iStatus, "ax_DeleteElementFromIndexTable", kSrc, __LINE__);
    if (const int iStatus = ax_FreeShell(&pzShell); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_FreeShell", kSrc, __LINE__);
      return iStatus;
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
