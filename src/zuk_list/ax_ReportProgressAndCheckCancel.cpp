#include "zuk_list/ax_ReportProgressAndCheckCancel.h"

#include "zuk_list/ax_InterruptStatus.h"
#include "zuk_list/ax_ReportProgress.h"

int ax_ReportProgressAndCheckCancel(int iDone, int iTotal, int iStart, int iEnd) {
  const double dStart = iStart < 0 ? 0.0 : iStart;
  const double dEnd = iEnd < 0 ? 100.0 : iEnd;
  const double dFactor = iTotal > 0 ? static_cast<double>(iDone) / iTotal : 1.0;
  ax_ReportProgress(static_cast<int>((dEnd - dStart) * dFactor + dStart));
  if (ax_GetInterruptStatus() != kAxInterruptRequested) return 0;
  ax_SetInterruptStatus(kAxInterruptAcknowledged);
  return 99;
}
