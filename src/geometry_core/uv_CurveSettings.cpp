#include "geometry_core/uv_CurveSettings.h"

#include "geometry_core/nh_ThreadPrivate.h"

namespace uv_CurveSettings_cpp {
// Positions in the per-thread settings block.
enum Field : int32_t {
  kMaxIterations = 0,
  kSizeCheckIterations = 1,
  kParamMethod = 2,
  kUvOnPlaneFirst = 3,
  kTryOtherMethod = 4,
  kFitFlag = 5,
};
constexpr int32_t kDefaultMaxIterations = 15;
constexpr int32_t kDefaultSizeCheckIterations = 5;

int32_t st_Get(Field eField) {
  const int32_t* const piSetting = nhRefUvCurveSetting();
  return piSetting != nullptr ? piSetting[eField] : 0;
}

int st_SetOnOff(Field eField, int32_t iValue) {
  int32_t* const piSetting = nhRefUvCurveSetting();
  if (piSetting == nullptr || (iValue != 0 && iValue != 1)) return 1;
  piSetting[eField] = iValue;
  return 0;
}
}  // namespace uv_CurveSettings_cpp


int32_t uvGetParamMethod() {
  using namespace uv_CurveSettings_cpp;
  return st_Get(kParamMethod);
}
int uvSetParamMethod(int32_t iValue) {
  using namespace uv_CurveSettings_cpp;
  return st_SetOnOff(kParamMethod, iValue);
}
int32_t uvGetUvOnPlaneFirst() {
  using namespace uv_CurveSettings_cpp;
  return st_Get(kUvOnPlaneFirst);
}
int uvSetUvOnPlaneFirst(int32_t iValue) {
  using namespace uv_CurveSettings_cpp;
  return st_SetOnOff(kUvOnPlaneFirst, iValue);
}
int32_t uvGetTryOtherMethod() {
  using namespace uv_CurveSettings_cpp;
  return st_Get(kTryOtherMethod);
}
int uvSetTryOtherMethod(int32_t iValue) {
  using namespace uv_CurveSettings_cpp;
  return st_SetOnOff(kTryOtherMethod, iValue);
}
int32_t uvGetFitFlag() {
  using namespace uv_CurveSettings_cpp;
  return st_Get(kFitFlag);
}
int uvSetFitFlag(int32_t iValue) {
  using namespace uv_CurveSettings_cpp;
  return st_SetOnOff(kFitFlag, iValue);
}

int uvSetSubdivLimits(int32_t iMaxIterations, int32_t iSizeCheckIterations) {
  using namespace uv_CurveSettings_cpp;
  int32_t* const piSetting = nhRefUvCurveSetting();
  if (piSetting == nullptr) return 0;
  piSetting[kMaxIterations] = iMaxIterations > 0 ? iMaxIterations : kDefaultMaxIterations;
  piSetting[kSizeCheckIterations] = iSizeCheckIterations > 0 ? iSizeCheckIterations : kDefaultSizeCheckIterations;
  return 0;
}

int32_t uvGetRecalcSelfInt() {
  const int32_t* const piFlag = nhRefRecalcSelfInt();
  return piFlag != nullptr ? *piFlag : 0;
}

UvCurveThreadState* uvRefCurveThreadState() { return nhRefUvCurveThreadState(); }

void uvSetRefParam(double u, double v) { uvSetRefParamMode(0, u, v); }

void uvSetRefParamMode(int32_t mode, double u, double v) {
  UvCurveThreadState* const pzState = nhRefUvCurveThreadState();
  if (pzState == nullptr) return;
  pzState->refMode = mode;
  pzState->refU = u;
  pzState->refV = v;
}

int32_t uvGetRefMode() {
  const UvCurveThreadState* const pzState = nhRefUvCurveThreadState();
  return pzState != nullptr ? pzState->refMode : 0;
}

void ac_SetCoordNotify(double* slot, NH_MODIFY_TRACKER* tracker, double value) {
  nhTrackedSet(tracker, slot, value);
}

