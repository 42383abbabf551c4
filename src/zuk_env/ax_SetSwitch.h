// Setters of the two approximation switches, APPROXIMATE_CRV and
// APPROXIMATE_SRF, which take only 0 or 1.
#pragma once

#include <cstdint>

/// Stores 0 or 1 in APPROXIMATE_CRV. Any other value reports 1 "Illegal switch
/// value", returns 1 and leaves the switch as it was.
int ax_SwitchCurveApx(int32_t iValue);
/// The same for APPROXIMATE_SRF.
int ax_SwitchSurfaceApx(int32_t iValue);
