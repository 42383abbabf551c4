// The kernel's parallel loop over the elements of a policy: a sequential
// prepare step per element, the commands on worker threads, then a sequential
// result step, with cancellation, the time limit and progress.
//
//   struct Checker {
//     using ParallelCommand = MyCommand;            // default-constructible, int Execute()
//     int Prepare(const Elem& e, MyCommand* c);     // calling thread, element order
//     int UpdateResult(const Elem& e, MyCommand* c);
//     // optional: void MakeGroups(const MyCommand*, const int32_t* statuses, int n,
//     //                            void* context, AxParallelGroups* groups);
//   };
//   int rc = ax_DoForAllParallel2(n, elems, checker, nullptr, 0, 0, 100);
#pragma once

#include <omp.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "geometry_core/nh_ThreadPrivate.h"
#include "kfc_utility/KxuException.h"
#include "zuk_list/ax_HandleDoForAllResult.h"
#include "zuk_list/ax_ReportProgress.h"
#include "zuk_list/ax_SetNumThreads.h"
#include "zuk_utility/ax_ErrorUtil.h"

/// Groups of element indices: the commands of one group run one after another
/// on one thread, in the group's order; different groups run in parallel.
using AxParallelGroups = std::vector<std::vector<int>>;

/// The loop's stop test at each command: 99 after a host's cancel (polled and
/// acknowledged on the thread that entered the loop, which also reports
/// progress iStart + (iEnd - iStart) * iDone / iTotal when bProgress is set),
/// when the interrupt state is 2, or when the time limit has run out; else 0.
int ax_CheckInterruptInParallelLoop(int bProgress, int iDone, int iTotal, int iStart, int iEnd);

/// Marks the calling thread as a worker of a parallel loop for its scope (only
/// the thread that entered the outermost loop talks to the host); a nested
/// loop's thread 0 stays what its outer loop made it.
class AxParallelWorkerMark {
 public:
  explicit AxParallelWorkerMark(bool bWorker);
  AxParallelWorkerMark(const AxParallelWorkerMark&) = delete;
  AxParallelWorkerMark& operator=(const AxParallelWorkerMark&) = delete;
  ~AxParallelWorkerMark();

 private:
  bool m_bPrevious;
};

namespace ax_DoForAllParallel_template_h {
inline constexpr const char* kSrc = "src/zuk_list/ax_DoForAllParallel_template";
inline constexpr const char* kName = "ax_DoForAllParallel2";

struct FreeRecord {
  void operator()(NhThreadPrivate* pz) const { nhFreeThreadPrivate(&pz); }
};

// Refuses groups that name an element twice or one outside the loop: two
// threads would share a command.
inline void CheckGroups(const AxParallelGroups& vecGroup, int n) {
  std::vector<uint8_t> vecSeen(static_cast<std::size_t>(n), 0);
  for (const std::vector<int>& vecIndex : vecGroup)
    for (const int i : vecIndex) {
      if (i < 0 || i >= n) throw kfc::KxuRuntimeError("0 <= index && index < n", kSrc, __LINE__);
      if (vecSeen[static_cast<std::size_t>(i)] != 0) throw kfc::KxuRuntimeError("index only once", kSrc, __LINE__);
      vecSeen[static_cast<std::size_t>(i)] = 1;
    }
}

inline void LowerTo(std::atomic<int>& iValue, int iCandidate) {
  int iSeen = iValue.load();
  while (iCandidate < iSeen && !iValue.compare_exchange_weak(iSeen, iCandidate)) {
  }
}
}  // namespace ax_DoForAllParallel_template_h

/// Runs the policy over n elements. Status: 0; 1 null elements; 2 n < 0; the
/// step result that stopped the loop under the error mode (of Prepare and
/// UpdateResult in element
/// order; of the commands, the first failing one in group order, whatever the
/// thread count); 99 after a cancel or the time limit; 999 for an exception
/// (a command's exception is reported, the rest of its group abandoned).
/// Progress from iFrom to iTo is reported when 0 <= iFrom < iTo.
/// The structure is the same on one thread as on several, and the workers
/// start from a copy of the caller's per-thread record, which the caller gets
/// back afterwards: results and the caller's error stack do not depend on the
/// thread count, and errors pushed inside the commands never reach the caller.
template <class Policy, class Element>
int ax_DoForAllParallel2(int n, Element* aElement, Policy& zPolicy, void* pContext, int iErrorMode, int iFrom,
                         int iTo) {
  using namespace ax_DoForAllParallel_template_h;
  using Command = typename Policy::ParallelCommand;
  try {
    if (n == 0) return 0;
    if (aElement == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    if (n < 0) {
      ax_ReportError(kName, 2, "n < 0", kSrc, __LINE__);
      return 2;
    }
    const bool bProgress = iFrom >= 0 && iFrom < iTo;
    const auto nElem = static_cast<std::size_t>(n);
    const std::unique_ptr<Command[]> azCommand(new Command[nElem]);
    std::vector<int32_t> vecStatus(nElem, 0);
    for (std::size_t i = 0; i < nElem; ++i) {
      vecStatus[i] = zPolicy.Prepare(aElement[i], &azCommand[i]);
      const int iRule = ax_HandleDoForAllResult(iErrorMode, vecStatus[i], kName, "Policy::Prepare");
      if (iRule != 0) return iRule;
    }

    AxParallelGroups vecGroup;
    if constexpr (requires { zPolicy.MakeGroups(azCommand.get(), vecStatus.data(), n, pContext, &vecGroup); }) {
      zPolicy.MakeGroups(azCommand.get(), vecStatus.data(), n, pContext, &vecGroup);
      CheckGroups(vecGroup, n);
    } else {
      vecGroup.resize(nElem);
      for (int i = 0; i < n; ++i) vecGroup[static_cast<std::size_t>(i)].push_back(i);
    }
    const int nGroup = static_cast<int>(vecGroup.size());

    // A stop requested before the commands start is seen alike on every thread count.
    if (ax_CheckInterruptInParallelLoop(bProgress ? 1 : 0, 0, n, iFrom, iTo) != 0) return 99;

    const std::unique_ptr<NhThreadPrivate, FreeRecord> pzSnapshot(nhDupThreadPrivate(nhGetThreadPrivateBlock()));
    if (pzSnapshot == nullptr) throw kfc::KxuRuntimeErrorWithMsg("nhDupThreadPrivate", kSrc, __LINE__);
    const int nThread = nhIsMultiThreadingAvailable() != 0 ? ax_GetNumThreads() : 1;

    std::atomic<int> iProcessed{0};
    std::atomic<bool> bInterrupted{false};
    // Groups before the first failing one always run to their end, so that
    // group's first failure is the result on any thread count; later groups
    // are skipped once it is known.
    std::atomic<int> iFirstFailedGroup{nGroup};
    std::vector<int32_t> vecRule(nElem, 0);
#pragma omp parallel num_threads(nThread)
    {
      const AxParallelWorkerMark zMark(omp_get_thread_num() != 0);
      nhSetThreadPrivate(pzSnapshot.get(), nhGetThreadPrivateBlock());
#pragma omp for schedule(dynamic, 1)
      for (int g = 0; g < nGroup; ++g) {
        if (bInterrupted.load() || iFirstFailedGroup.load() < g) continue;
        for (const int i : vecGroup[static_cast<std::size_t>(g)]) {
          const int iDone = iProcessed.fetch_add(1) + 1;
          if (vecStatus[static_cast<std::size_t>(i)] != 0) continue;
          if (ax_CheckInterruptInParallelLoop(bProgress ? 1 : 0, iDone, n, iFrom, iTo) != 0) {
            bInterrupted.store(true);
            break;
          }
          // An exception must not leave the parallel region: that ends the process.
          try {
            const int iStatus = azCommand[static_cast<std::size_t>(i)].Execute();
            vecStatus[static_cast<std::size_t>(i)] = iStatus;
            const int iRule = ax_HandleDoForAllResult(iErrorMode, iStatus, kName, "Policy::ParallelCommand::Execute");
            if (iRule != 0) {
              vecRule[static_cast<std::size_t>(i)] = iRule;
              LowerTo(iFirstFailedGroup, g);
            }
          } catch (...) {
            ax_ReportCalleeError(kName, 999, "unknown exception while executing parallel section", kSrc, __LINE__);
            vecStatus[static_cast<std::size_t>(i)] = 999;
            vecRule[static_cast<std::size_t>(i)] = 999;
            LowerTo(iFirstFailedGroup, g);
            break;
          }
        }
      }
      nhSetThreadPrivate(nullptr, nhGetThreadPrivateBlock());
    }
    nhSetThreadPrivate(pzSnapshot.get(), nhGetThreadPrivateBlock());

    if (bInterrupted.load()) return 99;
    if (const int g = iFirstFailedGroup.load(); g < nGroup)
      for (const int i : vecGroup[static_cast<std::size_t>(g)])
        if (vecRule[static_cast<std::size_t>(i)] != 0) return vecRule[static_cast<std::size_t>(i)];

    for (std::size_t j = 0; j < nElem; ++j) {
      if (vecStatus[j] != 0) continue;
      vecStatus[j] = zPolicy.UpdateResult(aElement[j], &azCommand[j]);
      const int iRule = ax_HandleDoForAllResult(iErrorMode, vecStatus[j], kName, "Policy::UpdateResult");
      if (iRule != 0) return iRule;
    }
    if (bProgress) ax_ReportProgress(iTo);
    return 0;
  }
  KXU_CATCH_RETURN(ax_DoForAllParallel_template_h::kName, ax_DoForAllParallel_template_h::kSrc, 999)
}
