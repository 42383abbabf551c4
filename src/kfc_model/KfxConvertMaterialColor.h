// Conversions of a material colour definition of any kind into RGB, RGBA, alpha,
// material strength (base RGBA, four strengths, exponent) and material RGBA.
#pragma once

#include "kfc_model/KxmMaterialColor.h"

namespace kfc {

// Each writes through its output pointer; a null output or definition fails with
// "NULL input". A kind that has no such
// meaning (an alpha colour as anything but alpha) fails with "RGB is not
// defined." or "not supported color type"; a kind outside 1 to 5 with
// "Invalid type of color". Failures are KxuRuntimeError, reported under the
// function's name and thrown on.

/// adRgba: red, green, blue, alpha.
void KfxConvertMaterialColorToRgba(const KxmMaterialColorDefinition* pzDefinition, double adRgba[4]);
/// adRgb: red, green, blue.
void KfxConvertMaterialColorToRgb(const KxmMaterialColorDefinition* pzDefinition, double adRgb[3]);
/// 1 for an RGB colour.
void KfxConvertMaterialColorToAlpha(const KxmMaterialColorDefinition* pzDefinition, double* pdAlpha);
/// adStrength: base RGBA, strengths s1 to s4, exponent (the order of kind 4).
/// The defaults fill what the colour does not say. A material RGBA is split into
/// the largest group of which the others are scalings, or, without one, the
/// average of its first two groups with strengths 1 and 1.
void KfxConvertMaterialColorToMaterialStrength(const KxmMaterialColorDefinition* pzDefinition,
                                               double dDefaultStrength3, double dDefaultStrength4,
                                               double dDefaultExponent, double adStrength[9]);
/// adMaterialRgba: four RGBA groups, exponent (the order of kind 5).
/// adDefaultGroup3 and adDefaultGroup4 (four values each) are read only for RGB
/// and RGBA colours, which then need them ("NULL input").
void KfxConvertMaterialColorToMaterialRgba(const KxmMaterialColorDefinition* pzDefinition,
                                           const double* adDefaultGroup3, const double* adDefaultGroup4,
                                           double dDefaultExponent, double adMaterialRgba[17]);

}  // namespace kfc
