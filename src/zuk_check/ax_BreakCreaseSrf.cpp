// The crease breaking of the current model.
#include "zuk_check/ax_BreakCreaseSrf.h"

#include "zuk_check/ax_DoForAllLoadedBodyInModel.h"
#include "zuk_cleaner/ax_brc0sf.h"
#include "zuk_env/ax_GetModel.h"

namespace ax_BreakCreaseSrf_cpp {
constexpr const char* kSrc = "src/zuk_check/ax_BreakCreaseSrf";
int st_BreakCreaseSrfInBody(void* pBody, int /*iData*/) {
  return ax_BreakCreaseSrfInBody(static_cast<_AX_BODY*>(pBody));
}
}  // namespace ax_BreakCreaseSrf_cpp

int ax_BreakCreaseSrf() {
  using namespace ax_BreakCreaseSrf_cpp;
  return ax_DoForAllLoadedBodyInModel(ax_GetModel(), &st_BreakCreaseSrfInBody, 0);
}
