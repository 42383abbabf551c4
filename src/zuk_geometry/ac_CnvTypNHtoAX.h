// The kernel's surface type code of a geometry-core type code: the core's
// -1..9 onto the kernel's 1 (free-form) .. 8 (tabulated cylinder).
#pragma once

#include <cstdint>

/// Core -1, 0 and 9 (helix) give 1; 1 and 8 (infinite plane) give 2 (plane);
/// 2 cylinder 4; 3 cone 5; 4 sphere 3; 5 torus 6; 6 revolution 7; 7 tabulated
/// cylinder 8. Status: 0; 1 null output; 2 other core codes (output untouched).
/// Failures are pushed with erPush under the function's name.
int ac_CnvTypNHtoAX(int32_t iCoreType, int32_t* piKernelType);
