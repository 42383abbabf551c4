// Setters of the two approximation switches.
#include "zuk_env/ax_SetSwitch.h"

#include "zuk_env/ax_SwitchValue.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_SetSwitch_cpp {
constexpr const char* kSrc = "src/zuk_env/ax_SetSwitch";

int st_SetOnOff(const char* acName, int32_t iSwitch, int32_t iValue, int iLine) {
  if (iValue != 0 && iValue != 1) {
    ax_ReportError(acName, 1, "Illegal switch value", kSrc, iLine);
    return 1;
  }
  ax_SetSwitchValue(iSwitch, static_cast<uint8_t>(iValue));
  return 0;
}
}  // namespace ax_SetSwitch_cpp

int ax_SwitchCurveApx(int32_t iValue) {
  return ax_SetSwitch_cpp::st_SetOnOff("ax_SwitchCurveApx", zuk::APPROXIMATE_CRV, iValue, __LINE__);
}

int ax_SwitchSurfaceApx(int32_t iValue) {
  return ax_SetSwitch_cpp::st_SetOnOff("ax_SwitchSurfaceApx", zuk::APPROXIMATE_SRF, iValue, __LINE__);
}
