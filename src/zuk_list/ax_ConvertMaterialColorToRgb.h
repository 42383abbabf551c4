// A material colour read as RGB fractions or as an opacity, with the data
// model's conversion failures turned into a status.
#pragma once

#include "kfc_model/KxmMaterialColor.h"

/// adRgb: red, green, blue in 0..1. Status: 0; 99 when the colour has no RGB
/// (an opacity-only colour, a kind outside 1..5) or an output is null; logged.
int ax_ConvertMaterialColorToRgb(const kfc::KxmMaterialColorDefinition& zColor, double adRgb[3]);
/// *pdAlpha: the opacity, 1 for a plain RGB colour. Status: 0; 99 as above.
int ax_ConvertMaterialColorToAlpha(const kfc::KxmMaterialColorDefinition& zColor, double* pdAlpha);
