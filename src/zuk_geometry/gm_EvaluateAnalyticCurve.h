// Whether a circle or ellipse record is usable: its size within range.
#pragma once

#include <cstdint>

/// *pbBad := 1 when the circle's radius (iType 3) or either semi-axis of the
/// ellipse (iType 4) of pGeo is above dLarge or below the model's fitting
/// tolerance (model tolerance 2); other types are never bad.
/// Status: 0; 1 "NULL pointer"; 11 the circle, 12 the ellipse could not be
/// read (or the tolerance).
int gm_EvaluateAnalyticCurve(double dLarge, int32_t iType, const void* pGeo, int32_t* pbBad);
