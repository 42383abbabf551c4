// The parts of the parallel loop that are not templates: its stop test and
// the mark of worker threads.
#include "zuk_list/ax_DoForAllParallel_template.h"

#include <mutex>

#include "zuk_list/ax_InterruptStatus.h"
#include "zuk_list/ax_ReportProgressAndCheckCancel.h"
#include "zuk_list/ax_TimeLimit.h"

namespace ax_DoForAllParallel_template_cpp {
// Only the thread that entered a loop asks the host; workers read the state.
thread_local bool t_bWorker = false;

std::mutex& st_ProgressLock() {
  static std::mutex s_zLock;
  return s_zLock;
}
}  // namespace ax_DoForAllParallel_template_cpp

AxParallelWorkerMark::AxParallelWorkerMark(bool bWorker)
    : m_bPrevious(ax_DoForAllParallel_template_cpp::t_bWorker) {
  ax_DoForAllParallel_template_cpp::t_bWorker = m_bPrevious || bWorker;
}

AxParallelWorkerMark::~AxParallelWorkerMark() { ax_DoForAllParallel_template_cpp::t_bWorker = m_bPrevious; }

int ax_CheckInterruptInParallelLoop(int bProgress, int iDone, int iTotal, int iStart, int iEnd) {
  using namespace ax_DoForAllParallel_template_cpp;
  if (!t_bWorker) {
    const std::lock_guard<std::mutex> zGuard(st_ProgressLock());
    if (bProgress != 0) {
      if (ax_ReportProgressAndCheckCancel(iDone, iTotal, iStart, iEnd) != 0) return 99;
    } else if (ax_GetInterruptStatus() == kAxInterruptRequested) {
      ax_SetInterruptStatus(kAxInterruptAcknowledged);
      return 99;
    }
  }
  // Also on the entering thread: a stop taken before this loop holds on
  // every thread alike, so the outcome does not depend on who runs a command.
  if (ax_GetInterruptState() == kAxInterruptAcknowledged) return 99;
  return ax_GetTimeLimitState() == kAxTimeLimitExceeded ? 99 : 0;
}
