#include "zuk_element/ax_GetAllNonDegenUvcInLoop.h"

#include <cstdint>

#include "zuk_access/ax_GetLoopAllUVc.h"
#include "zuk_element/ax_CheckUvcDegen.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"

namespace ax_GetAllNonDegenUvcInLoop_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_GetAllNonDegenUvcInLoop";
}  // namespace ax_GetAllNonDegenUvcInLoop_cpp

int ax_GetAllNonDegenUvcInLoop(_AX_LOOP* pzLoop, int* pnUvc, _AX_UVCRV*** papUvc) {
  using namespace ax_GetAllNonDegenUvcInLoop_cpp;
  constexpr const char* kName = "ax_GetAllNonDegenUvcInLoop";
  if (papUvc != nullptr) *papUvc = nullptr;
  if (pnUvc == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  *pnUvc = 0;
  int nAll = 0;
  KutAutoPtr<_AX_UVCRV*> apAll;
  if (ax_GetLoopAllUVc(pzLoop, &nAll, &apAll.Ref()) != 0) {
    ax_ReportError(kName, 11, "ax_GetLoopAllUVc", kSrc, __LINE__);
    return 11;
  }
  if (nAll <= 0) return 0;
  KutAutoPtr<_AX_UVCRV*> apKept;
  if (ax_calloc(static_cast<std::size_t>(nAll), sizeof(_AX_UVCRV*), &apKept.Ref()) != 0) {
    ax_ReportError(kName, 12, "ax_calloc", kSrc, __LINE__);
    return 12;
  }
  // The loop's ring read from its first curve: the first kept curve is the
  // first non-degenerate one, and the walk ends when it comes round again.
  int nKept = 0;
  for (int i = 0; i < nAll; ++i) {
    int32_t bDegen = 0;
    if (ax_CheckUvcDegen(apAll[i], &bDegen) != 0) {
      const int iCode = nKept == 0 ? 13 : 14;
      ax_ReportError(kName, iCode, "ax_CheckUvcDegen", kSrc, __LINE__);
      return iCode;
    }
    if (bDegen == 0) apKept[nKept++] = apAll[i];
  }
  *pnUvc = nKept;
  if (papUvc != nullptr && nKept > 0) *papUvc = apKept.Release();
  return 0;
}
