// The check-log lines of the ShellsDuplicateExactly category.
#include "zuk_check/ck_WriteLogShellsDuplicateExactly.h"

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetShellData.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoShellsDuplicateExactly.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogShellsDuplicateExactly_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogShellsDuplicateExactly";
constexpr const char* kName = "ck_WriteLogShellsDuplicateExactly";
}  // namespace ck_WriteLogShellsDuplicateExactly_cpp

int ck_WriteLogShellsDuplicateExactly(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogShellsDuplicateExactly_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    int nShell = 0;
    KutAutoPtr<void*> zShells;
    if (const int iStatus = ck_GetErrorInfoShellsDuplicateExactly(pzAttr, &nShell, &zShells.Ref()); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoShellsDuplicateExactly", kSrc, __LINE__);
      return 2;
    }
    ck_WriteLogLine(pzFile, 8201, 0, "    %ld Shells are duplicated\n", static_cast<long>(nShell));
    for (int i = 0; i < nShell; ++i) {
      long lShellId = 0;
      long lVolumeId = 0;
      _AX_VOLUME* pzVolume = nullptr;
      if (const int iStatus = ck_GetLogElementId(kName, kSrc, zShells.Get()[i], 12, &lShellId); iStatus != 0)
        return iStatus;
      if (const int iStatus = ax_GetShellVolume(static_cast<_AX_SHELL*>(zShells.Get()[i]), &pzVolume); iStatus != 0) {
        ax_ReportError(kName, iStatus, "ax_GetShellVolume", kSrc, __LINE__);
        return 12;
      }
      if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzVolume, 12, &lVolumeId); iStatus != 0) return iStatus;
      ck_WriteLogLine(pzFile, 8202, 1, "        Shell ID[%ld] in Volume[%ld]\n", lShellId, lVolumeId);
    }
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogShellsDuplicateExactly_cpp::kName, ck_WriteLogShellsDuplicateExactly_cpp::kSrc)
}
