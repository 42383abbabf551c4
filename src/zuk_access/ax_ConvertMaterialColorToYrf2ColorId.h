// A material colour record as the YRF2 colour id of the neutral file and the
// display attributes: 100 + red * 10201 + green * 101 + blue in percent.
#pragma once

#include <cstdint>

#include "kfc_model/KxmMaterialColor.h"

/// *piColorId: -1 for the default colour (kind 2) and for a colour whose red,
/// green or blue fraction is not a finite value in 0..1; otherwise the base-101
/// id of the rounded percentages (never a fixed id 0 to 12).
/// Status: 0; 1 "NULL input" (pushed); 2 "ax_ConvertMaterialColorToRgb" (pushed).
int ax_ConvertMaterialColorToYrf2ColorId(kfc::KxmMaterialColorDefinition zColor, int32_t* piColorId);

/// *piTransparency: 100 minus the colour's opacity in percent, rounded half up
/// (0 for the default colour of opacity 1). Status: 0; 1 "NULL input" (pushed);
/// 2 "ax_ConvertMaterialColorToAlpha" (pushed; also an opacity outside 0..1).
int ax_ConvertMaterialColorToYrf2Transparency(kfc::KxmMaterialColorDefinition zColor, int32_t* piTransparency);
