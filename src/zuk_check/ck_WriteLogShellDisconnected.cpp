// The check-log lines of the ShellDisconnected category.
#include "zuk_check/ck_WriteLogShellDisconnected.h"

#include <atomic>

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetShellData.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoShellDisconnected.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogShellDisconnected_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogShellDisconnected";
constexpr const char* kName = "ck_WriteLogShellDisconnected";

// Registered once at start-up by the model quality checks, read by the writers.
std::atomic<CkShellFaceGroupsFunc> g_pfShellFaceGroups{nullptr};

/// The groups handed out by the entry, released on every exit.
struct FaceGroups {
  int nGroup = 0;
  KutAutoPtr<int> zSize;
  void*** apGroup = nullptr;
  ~FaceGroups() { ax_FreePointerArray(nGroup, &apGroup); }
};

int st_GetGroups(_AX_SHELL* pzShell, FaceGroups* pzGroups) {
  const CkShellFaceGroupsFunc pfGroups = g_pfShellFaceGroups.load(std::memory_order_acquire);
  if (pfGroups == nullptr) {
    ax_ReportError(kName, 17, "ax_ClassifyFacesIntoConnectedFaces2 not registered", kSrc, __LINE__);
    return 17;
  }
  const int iStatus = pfGroups(pzShell, &pzGroups->nGroup, &pzGroups->zSize.Ref(), &pzGroups->apGroup);
  bool bUsable = iStatus == 0 && pzGroups->nGroup >= 0;
  for (int i = 0; bUsable && i < pzGroups->nGroup; ++i)
    bUsable = pzGroups->zSize.Get() != nullptr && pzGroups->apGroup != nullptr && pzGroups->zSize.Get()[i] >= 0 &&
              (pzGroups->zSize.Get()[i] == 0 || pzGroups->apGroup[i] != nullptr);
  if (!bUsable) {
    ax_ReportError(kName, iStatus, "ax_ClassifyFacesIntoConnectedFaces2", kSrc, __LINE__);
    if (pzGroups->nGroup < 0) pzGroups->nGroup = 0;
    return 17;
  }
  return 0;
}
}  // namespace ck_WriteLogShellDisconnected_cpp

void ck_SetShellFaceGroupsEntry(CkShellFaceGroupsFunc pfFunc) {
  ck_WriteLogShellDisconnected_cpp::g_pfShellFaceGroups.store(pfFunc, std::memory_order_release);
}

int ck_WriteLogShellDisconnected(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogShellDisconnected_cpp;
  try {
    if (pzAttr == nullptr || pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_SHELL* pzShell = nullptr;
    if (const int iStatus = ck_GetErrorInfoShellDisconnected(pzAttr, &pzShell); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoShellDisconnected", kSrc, __LINE__);
      return 11;
    }
    if (pzShell == nullptr) {
      ax_ReportError(kName, 12, "there is no shell", kSrc, __LINE__);
      return 12;
    }
    _AX_VOLUME* pzVolume = nullptr;
    if (const int iStatus = ax_GetShellVolume(pzShell, &pzVolume); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetShellVolume", kSrc, __LINE__);
      return 13;
    }
    if (pzVolume == nullptr) {
      ax_ReportError(kName, 14, "there is no volume", kSrc, __LINE__);
      return 14;
    }
    long lVolumeId = 0;
    if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzVolume, 15, &lVolumeId); iStatus != 0) return iStatus;
    FaceGroups zGroups;
    if (const int iStatus = st_GetGroups(pzShell, &zGroups); iStatus != 0) return iStatus;
    ck_WriteLogLine(pzFile, 11801, 0, ",,%ld,%ld", lVolumeId, static_cast<long>(zGroups.nGroup));
    for (int i = 0; i < zGroups.nGroup; ++i) {
      if (i > 0) ck_WriteLogLine(pzFile, 11804, 0, ",,,");
      const int nFace = zGroups.zSize.Get()[i];
      for (int j = 0; j < nFace; ++j) {
        long lFaceId = 0;
        if (const int iStatus = ck_GetLogElementId(kName, kSrc, zGroups.apGroup[i][j], 18, &lFaceId); iStatus != 0)
          return iStatus;
        if (j == nFace - 1)
          ck_WriteLogLine(pzFile, 11803, 1, ",%ld\n", lFaceId);
        else
          ck_WriteLogLine(pzFile, 11802, 0, ",%ld", lFaceId);
      }
    }
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogShellDisconnected_cpp::kName, ck_WriteLogShellDisconnected_cpp::kSrc)
}
