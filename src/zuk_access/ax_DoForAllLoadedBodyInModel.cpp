#include "zuk_access/ax_DoForAllLoadedBodyInModel.h"

#include "zuk_access/ax_DoForAll.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_DoForAllLoadedBodyInModel_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_DoForAllLoadedBodyInModel";
constexpr int kModelBodyList = 31;
constexpr int kLoadedBodiesOnly = 1;

struct BodyCall {
  AxBodyFuncWithInt pfFunc;
  int iData;
};

int st_CallBodyFunction(void* pBody, void* pUserData) {
  const auto* const pzCall = static_cast<const BodyCall*>(pUserData);
  return pzCall->pfFunc(pBody, pzCall->iData);
}
}  // namespace ax_DoForAllLoadedBodyInModel_cpp

int ax_DoForAllLoadedBodyInModel(void* pModel, AxBodyFuncWithInt pfFunc, int iData) {
  using namespace ax_DoForAllLoadedBodyInModel_cpp;
  if (pfFunc == nullptr) {
    ax_ReportError("ax_DoForAllLoadedBodyInModel", 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  BodyCall zCall{pfFunc, iData};
  return st_DoForAllWithDataPB(pModel, kModelBodyList, kLoadedBodiesOnly, &st_CallBodyFunction,
                               kAxDoForAllStopAtError, &zCall, -1, -1);
}
