// The kernel's command loop on the calling thread: prepare, execute and take
// the result of one element after the other, each step under the error mode.
#pragma once

#include <cstddef>

#include "kfc_utility/KxuException.h"
#include "zuk_list/ax_HandleDoForAllResult.h"

namespace ax_DoForAllSequential_template_h {
inline constexpr const char* kSrc = "src/zuk_list/ax_DoForAllSequential_template";
inline constexpr const char* kName = "ax_DoForAllSequential";
}  // namespace ax_DoForAllSequential_template_h

/// The policy is that of ax_DoForAllParallel2 (Prepare, its ParallelCommand's
/// Execute, UpdateResult); each element gets a fresh command, destroyed after
/// its element. A step result that the error mode lets pass skips the rest of
/// its element. Status: 0; the step result that stopped the loop; 99 for an
/// exception.
template <class Policy, class Element>
int ax_DoForAllSequential(int n, Element* aElement, Policy& zPolicy, int iErrorMode) {
  using namespace ax_DoForAllSequential_template_h;
  using Command = typename Policy::ParallelCommand;
  try {
    for (int i = 0; i < n; ++i) {
      Element& zElement = aElement[static_cast<std::size_t>(i)];
      Command zCommand;
      int iStep = zPolicy.Prepare(zElement, &zCommand);
      int iRule = ax_HandleDoForAllResult(iErrorMode, iStep, kName, "Policy::Prepare");
      if (iRule != 0) return iRule;
      if (iStep != 0) continue;
      iStep = zCommand.Execute();
      iRule = ax_HandleDoForAllResult(iErrorMode, iStep, kName, "Policy::ParallelCommand::Execute");
      if (iRule != 0) return iRule;
      if (iStep != 0) continue;
      iStep = zPolicy.UpdateResult(zElement, &zCommand);
      iRule = ax_HandleDoForAllResult(iErrorMode, iStep, kName, "Policy::UpdateResult");
      if (iRule != 0) return iRule;
    }
    return 0;
  }
  KXU_CATCH_STATUS(ax_DoForAllSequential_template_h::kName, ax_DoForAllSequential_template_h::kSrc)
}
