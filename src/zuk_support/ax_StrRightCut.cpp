// Right cut of a multibyte text in place.
#include "zuk_support/ax_StrRightCut.h"

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuGlobalFuncs.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_StrRightCut_cpp {
constexpr const char* kSrc = "src/zuk_support/ax_StrRightCut";
}  // namespace ax_StrRightCut_cpp

int ax_StrRightCut(int32_t nMaximum, char* acText) {
  using namespace ax_StrRightCut_cpp;
  constexpr const char* kName = "ax_StrRightCut";
  try {
    if (nMaximum <= 0) {
      ax_ReportError(kName, 1, "no max-length input", kSrc, __LINE__);
      return 1;
    }
    kfc::KfxStrRightCut(static_cast<uint64_t>(nMaximum), acText);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
