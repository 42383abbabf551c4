// Deleting a volume with its shells and their face uses; the faces stay. The
// volume leaves its body.
#include "zuk_element/ax_delvlm.h"

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_IndexTable.h"
#include "zuk_element/ax_DeleteBrepElement.h"
#include "zuk_element/ax_GetElementBody.h"
#include "zuk_element/ax_delshl.h"
#include "zuk_env/ax_AllocateElement.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_list/ax_RemoveFromList.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_delvlm_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_delvlm";
constexpr int kShellOfVolumeList = 7;
constexpr int kVolumeOfBodyList = 14;

}  // namespace ax_delvlm_cpp

int ax_delvlm(_AX_VOLUME* pzVolume) {
  using namespace ax_delvlm_cpp;
  constexpr const char* kName = "ax_delvlm";
  try {
    if (pzVolume == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_BODY* pzBody = nullptr;
    if (const int iStatus = ax_GetElementBody(pzVolume, &pzBody); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetElementBody", kSrc, __LINE__);
      return iStatus;
    }
    if (const int iStatus = ax_CleanElementBeforeDeletion(kName, pzVolume); iStatus != 0) return iStatus;

    int nShells = 0;
    KutAutoPtr<void*> zShells;
    if (const int iStatus = ax_GetAllElement(pzVolume, kShellOfVolumeList, &nShells, &zShells.Ref());
        iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetVolAllShell", kSrc, __LINE__);
      return iStatus;
    }
    for (int i = 0; i < nShells; ++i) {
      if (const int iStatus = ax_delshl(static_cast<_AX_SHELL*>(zShells[i])); iStatus != 0) {
        ax_ReportError(kName, iStatus, "ax_delshl", kSrc, __LINE__);
        return iStatus;
      }
    }

    int bListIsEmpty = 0;
    if (const int iStatus = ax_RemoveFromList(pzVolume, kVolumeOfBodyList, &bListIsEmpty); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_RemoveFromList", kSrc, __LINE__);
      return iStatus;
    }
    if (const int iStatus = ax_DeleteElementFromIndexTable(pzBody, pzVolume); iStatus > 0)
      ax_ReportCalleeError(kName, iStatus, "ax_DeleteElementFromIndexTable", kSrc, __LINE__);
    if (const int iStatus = ax_FreeVolume(&pzVolume); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_FreeVolume", kSrc, __LINE__);
      return iStatus;
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
