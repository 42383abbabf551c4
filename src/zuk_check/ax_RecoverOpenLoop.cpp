// The open-loop recovery of the current model.
#include "zuk_check/ax_RecoverOpenLoop.h"

#include "zuk_access/ax_DoForAllLoadedBodyInModel.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_file/ax_RecoverOpenLoopInBody.h"

namespace ax_RecoverOpenLoop_cpp {
constexpr const char* kSrc = "src/zuk_check/ax_RecoverOpenLoop";
int st_RecoverOpenLoopInBody(void* pBody, int /*iData*/) {
  return ax_RecoverOpenLoopInBody(static_cast<_AX_BODY*>(pBody));
}
}  // namespace ax_RecoverOpenLoop_cpp

int ax_RecoverOpenLoop() {
  using namespace ax_RecoverOpenLoop_cpp;
  return ax_DoForAllLoadedBodyInModel(ax_GetModel(), &st_RecoverOpenLoopInBody, 0);
}
