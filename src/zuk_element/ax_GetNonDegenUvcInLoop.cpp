// Loop walks that skip degenerate UV curves.
#include "zuk_element/ax_GetNonDegenUvcInLoop.h"

#include <cstdint>

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/ax_ListNavigation.h"
#include "zuk_element/ax_CheckUvcDegen.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_GetNonDegenUvcInLoop_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_GetNonDegenUvcInLoop";
constexpr const char* kNullPointer = "NULL pointer";

using Step = int (*)(_AX_UVCRV*, _AX_UVCRV**);

// Walks the ring from pzUvc by pfStep; codes iStepCode / iStepCode + 1 for a
// failed step / degenerate test. A broken ring (a null step) ends the walk
// like a full turn, so the walk cannot run away.
int st_Walk(const char* acName, _AX_UVCRV* pzUvc, Step pfStep, const char* acStepName, int iStepCode,
            _AX_UVCRV** ppzFound) {
  if (pzUvc == nullptr || ppzFound == nullptr) {
    ax_ReportError(acName, 1, kNullPointer, kSrc, __LINE__);
    return 1;
  }
  _AX_UVCRV* pzCurrent = pzUvc;
  for (;;) {
    _AX_UVCRV* pzNext = nullptr;
    if (pfStep(pzCurrent, &pzNext) != 0) {
      ax_ReportCalleeError(acName, iStepCode, acStepName, kSrc, __LINE__);
      return iStepCode;
    }
    if (pzNext == nullptr || pzNext == pzUvc) break;
    int32_t bDegen = 0;
    if (ax_CheckUvcDegen(pzNext, &bDegen) != 0) {
      ax_ReportCalleeError(acName, iStepCode + 1, "ax_CheckUvcDegen", kSrc, __LINE__);
      return iStepCode + 1;
    }
    if (bDegen == 0) {
      *ppzFound = pzNext;
      return 0;
    }
    pzCurrent = pzNext;
  }
  int32_t bDegen = 0;
  if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0) {
    ax_ReportCalleeError(acName, iStepCode + 1, "ax_CheckUvcDegen", kSrc, __LINE__);
    return iStepCode + 1;
  }
  *ppzFound = bDegen == 0 ? pzUvc : nullptr;
  return 0;
}
}  // namespace ax_GetNonDegenUvcInLoop_cpp

int ax_GetNonDegenUvcNextInLoop(_AX_UVCRV* pzUvc, _AX_UVCRV** ppzNext) {
  using namespace ax_GetNonDegenUvcInLoop_cpp;
  try {
    return st_Walk("ax_GetNonDegenUvcNextInLoop", pzUvc, ax_GetUvcNextInLoop, "ax_GetUvcNextInLoop", 21, ppzNext);
  }
  KXU_CATCH_STATUS("ax_GetNonDegenUvcNextInLoop", kSrc)
}

int ax_GetNonDegenUvcPrevInLoop(_AX_UVCRV* pzUvc, _AX_UVCRV** ppzPrev) {
  using namespace ax_GetNonDegenUvcInLoop_cpp;
  try {
    return st_Walk("ax_GetNonDegenUvcPrevInLoop", pzUvc, ax_GetUvcPrevInLoop, "ax_GetUvcPrevInLoop", 11, ppzPrev);
  }
  KXU_CATCH_STATUS("ax_GetNonDegenUvcPrevInLoop", kSrc)
}

int ax_GetNonDegenNeighborInLoop(_AX_UVCRV* pzUvc, _AX_UVCRV** ppzPrev, _AX_UVCRV** ppzNext) {
  using namespace ax_GetNonDegenUvcInLoop_cpp;
  constexpr const char* kName = "ax_GetNonDegenNeighborInLoop";
  try {
    if (pzUvc == nullptr) {
      ax_ReportError(kName, 1, kNullPointer, kSrc, __LINE__);
      return 1;
    }
    _AX_UVCRV* pzPrev = nullptr;
    _AX_UVCRV* pzNext = nullptr;
    if (ppzPrev != nullptr && ax_GetNonDegenUvcPrevInLoop(pzUvc, &pzPrev) != 0) {
      ax_ReportCalleeError(kName, 11, "ax_GetNonDegenUvcPrevInLoop", kSrc, __LINE__);
      return 11;
    }
    if (ppzNext != nullptr && ax_GetNonDegenUvcNextInLoop(pzUvc, &pzNext) != 0) {
      ax_ReportCalleeError(kName, 11, "ax_GetNonDegenUvcNextInLoop", kSrc, __LINE__);
      return 11;
    }
    if (ppzPrev != nullptr) *ppzPrev = pzPrev;
    if (ppzNext != nullptr) *ppzNext = pzNext;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_GetNonDegenUvcFirstInLoop(_AX_LOOP* pzLoop, _AX_UVCRV** ppzFirst) {
  using namespace ax_GetNonDegenUvcInLoop_cpp;
  constexpr const char* kName = "ax_GetNonDegenUvcFirstInLoop";
  try {
    if (pzLoop == nullptr || ppzFirst == nullptr) {
      ax_ReportError(kName, 1, kNullPointer, kSrc, __LINE__);
      return 1;
    }
    _AX_UVCRV* pzFirst = nullptr;
    if (ax_GetLoopFirstUvc(pzLoop, &pzFirst) != 0) {
      ax_ReportCalleeError(kName, 11, "ax_GetLoopFirstUvc", kSrc, __LINE__);
      return 11;
    }
    if (pzFirst == nullptr) {
      *ppzFirst = nullptr;
      return 0;
    }
    int32_t bDegen = 0;
    if (ax_CheckUvcDegen(pzFirst, &bDegen) != 0) {
      ax_ReportCalleeError(kName, 12, "ax_CheckUvcDegen", kSrc, __LINE__);
      return 12;
    }
    if (bDegen == 0) {
      *ppzFirst = pzFirst;
      return 0;
    }
    if (ax_GetNonDegenUvcNextInLoop(pzFirst, ppzFirst) != 0) {
      ax_ReportCalleeError(kName, 12, "ax_GetNonDegenUvcNextInLoop", kSrc, __LINE__);
      return 12;
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
