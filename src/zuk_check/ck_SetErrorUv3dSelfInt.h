// The check-error attribute of the Uv3dSelfInt category (type 203): a parameter
// curve whose image meets itself, one item per self-intersection.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

constexpr int kCkUv3dSelfInt = 203;

/// Records nPair pairs of curve parameters (2 x nPair reals) at which the
/// curve's image meets itself; a second call for the same curve adds a second
/// record. Status: 0; 99 after a reported failure (a null curve or pairs, no
/// pair, a failed step); a failure leaves no attribute.
int ck_SetErrorUv3dSelfInt(_AX_UVCRV* pzUvc, int nPair, const double* adPair, _AX_ATTRIBUTE** ppzAttr);
