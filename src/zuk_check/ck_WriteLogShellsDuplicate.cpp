// The check-log line of the ShellsDuplicate category.
#include "zuk_check/ck_WriteLogShellsDuplicate.h"

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetShellData.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_GetErrorInfoShellsDuplicate.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogShellsDuplicate_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogShellsDuplicate";
constexpr const char* kName = "ck_WriteLogShellsDuplicate";
}  // namespace ck_WriteLogShellsDuplicate_cpp

int ck_WriteLogShellsDuplicate(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogShellsDuplicate_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    int nShell = 0;
    KutAutoPtr<void*> zShells;
    if (const int iStatus = ck_GetErrorInfoShellsDuplicate(pzAttr, &nShell, &zShells.Ref()); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoShellsDuplicate", kSrc, __LINE__);
      return 2;
    }
    if (nShell != 2) return 0;
    long alShell[2] = {0, 0}, alVolume[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
      _AX_VOLUME* pzVolume = nullptr;
      if (const int iStatus = ax_GetShellVolume(static_cast<_AX_SHELL*>(zShells.Get()[i]), &pzVolume); iStatus != 0) {
        ax_ReportError(kName, iStatus, "ax_GetShellVolume", kSrc, __LINE__);
        return 21;
      }
      if (const int iStatus = ck_GetLogElementId(kName, kSrc, zShells.Get()[i], 22, &alShell[i]); iStatus != 0)
        return iStatus;
      if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzVolume, 23, &alVolume[i]); iStatus != 0) return iStatus;
    }
    // The built-in line shows the first shell; a format file may show all four ids.
    ck_WriteLogLineOfValues(pzFile, 7901, 1, "        Shell ID[%ld] in Volume[%ld]\n", "%ld%ld%ld%ld", alShell[0],
                            alVolume[0], alShell[1], alVolume[1]);
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogShellsDuplicate_cpp::kName, ck_WriteLogShellsDuplicate_cpp::kSrc)
}
