// Clean-up after operations that emptied shells and volumes: shells without face
// uses go first, then volumes without shells.
#include "zuk_element/ax_DeleteEmptyVolumeAndShellInBody.h"

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_element/ax_delshl.h"
#include "zuk_element/ax_delvlm.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_DeleteEmptyVolumeAndShellInBody_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_DeleteEmptyVolumeAndShellInBody";
constexpr int kFaceUseOfShellList = 6;
constexpr int kShellOfVolumeList = 7;
constexpr int kShellOfBodyList = 13;
constexpr int kVolumeOfBodyList = 14;
constexpr int kLoadModeNone = 0;

/// The number of members of the element's list; -1 after a failed count, whose
/// code is left in *piStatus.
int st_CountMembers(void* pElement, int iListType, int* piStatus) {
  int nMember = 0;
  *piStatus = ax_GetAllElement(pElement, iListType, &nMember, nullptr);
  return *piStatus == 0 ? nMember : -1;
}

/// The shell visit: a shell without face uses is deleted.
/// Result: 0; the code of the count or of ax_delshl.
int st_CleanEmptyShell(void* pShell) {
  int iStatus = 0;
  const int nTFace = st_CountMembers(pShell, kFaceUseOfShellList, &iStatus);
  if (nTFace < 0) {
    ax_ReportError("st_CleanEmptyShell", iStatus, "ax_GetAllElement", kSrc, __LINE__);
    return iStatus;
  }
  return nTFace == 0 ? ax_delshl(static_cast<_AX_SHELL*>(pShell)) : 0;
}

/// The volume visit: a volume without shells is deleted.
/// Result: 0; the code of the count or of ax_delvlm.
int st_CleanEmptyVolume(void* pVolume) {
  int iStatus = 0;
  const int nShell = st_CountMembers(pVolume, kShellOfVolumeList, &iStatus);
  if (nShell < 0) {
    ax_ReportError("st_CleanEmptyVolume", iStatus, "ax_GetAllElement", kSrc, __LINE__);
    return iStatus;
  }
  return nShell == 0 ? ax_delvlm(static_cast<_AX_VOLUME*>(pVolume)) : 0;
}
}  // namespace ax_DeleteEmptyVolumeAndShellInBody_cpp

int ax_DeleteEmptyVolumeAndShellInBody(_AX_BODY* pzBody) {
  using namespace ax_DeleteEmptyVolumeAndShellInBody_cpp;
  constexpr const char* kName = "ax_DeleteEmptyVolumeAndShellInBody";
  try {
    if (pzBody == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    // The body's table walks: the shell list unchecked, the volume list with
    // each volume found again by its id, and the first failing visit ends each.
    auto* const pShellVisit = reinterpret_cast<void*>(&st_CleanEmptyShell);
    if (const int iStatus = st_DoForAllWithDataByTableNoCheckPB(pzBody, kShellOfBodyList, kLoadModeNone,
                                                                &st_CallElementFunction, kAxDoForAllStopAtError,
                                                                pShellVisit, -1, -1);
        iStatus != 0) {
      ax_ReportCalleeError(kName, iStatus, "ax_DoForAllByTable", kSrc, __LINE__);
      return iStatus;
    }
    auto* const pVolumeVisit = reinterpret_cast<void*>(&st_CleanEmptyVolume);
    if (const int iStatus = st_DoForAllWithDataByTableCheckPB(pzBody, kVolumeOfBodyList, kLoadModeNone,
                                                              &st_CallElementFunction, kAxDoForAllStopAtError,
                                                              pVolumeVisit, -1, -1);
        iStatus != 0) {
      ax_ReportCalleeError(kName, iStatus, "ax_DoForAllByTable", kSrc, __LINE__);
      return iStatus;
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
