// Precise UV curves of one loop, calculated on the calling thread with the
// face driver's policy and command, without its per-face steps.
#include "zuk_uv/ax_SetPreciseUVCurveToLoop.h"

#include "kfc_utility/KxuException.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_uv/ax_stfcpu.h"

namespace ax_SetPreciseUVCurveToLoop_cpp {
constexpr const char* kSrc = "src/zuk_uv/ax_SetPreciseUVCurveToLoop";
}  // namespace ax_SetPreciseUVCurveToLoop_cpp

int ax_SetPreciseUVCurveToLoop3(const double adTol[3], double dTol, int bRetry, int bSurfaceReadOnly,
                                _AX_LOOP* pzLoop, int* piChanged) {
  using namespace ax_SetPreciseUVCurveToLoop_cpp;
  constexpr const char* kName = "ax_SetPreciseUVCurveToLoop3";
  try {
    UvCurveGeneratorForLoop zPolicy(adTol, bRetry, bSurfaceReadOnly, 1);
    GrgCalcUvcInLoopCommand zCommand;
    const UvcLoopEntry zEntry{pzLoop, dTol, 0};
    int iStatus = zPolicy.Prepare(zEntry, &zCommand);
    if (iStatus != 0) {
      ax_ReportCalleeError(kName, iStatus, "UvCurveGeneratorForLoop::Prepare", kSrc, __LINE__);
      return iStatus;
    }
    iStatus = zCommand.Execute();
    if (iStatus != 0) {
      ax_ReportCalleeError(kName, iStatus, "GrgCalcUvcInLoopCommand::Execute", kSrc, __LINE__);
      return iStatus;
    }
    iStatus = zPolicy.UpdateResult(zEntry, &zCommand);
    if (iStatus != 0) {
      ax_ReportCalleeError(kName, iStatus, "UvCurveGeneratorForLoop::UpdateResult", kSrc, __LINE__);
      return iStatus;
    }
    if (piChanged != nullptr) *piChanged = zPolicy.IsChanged(0) ? 1 : 0;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_SetPreciseUVCurveToLoop(const double adTol[3], double dTol, _AX_LOOP* pzLoop) {
  return ax_SetPreciseUVCurveToLoop3(adTol, dTol, 1, 0, pzLoop, nullptr);
}

int ax_SetPreciseUVCurveToLoop(const double adTol[3], double dTol, int bRetry, _AX_LOOP* pzLoop) {
  return ax_SetPreciseUVCurveToLoop3(adTol, dTol, bRetry, 0, pzLoop, nullptr);
}
