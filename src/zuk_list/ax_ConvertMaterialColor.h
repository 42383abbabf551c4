// A material colour as the neutral file's colour id and transparency, and in
// the data model's other colour forms.
#pragma once

#include <cstdint>

#include "kfc_model/KxmMaterialColor.h"

/// *piColorId := 100 + red * 10201 + green * 101 + blue in whole percentages
/// (never a fixed id 0..12); -1 for the default colour and for a component
/// outside 0..1 or not finite. Status: 0; 1 "NULL input"; 2 the colour has no
/// RGB ("ax_ConvertMaterialColorToRgb"). Pushed under the function's name.
int ax_ConvertMaterialColorToYrf2ColorId(kfc::KxmMaterialColorDefinition zColor, int32_t* piColorId);
/// *piTransparency := 100 - opacity in whole percent.
/// Status: 0; 1 "NULL input"; 2 "ax_ConvertMaterialColorToAlpha".
int ax_ConvertMaterialColorToYrf2Transparency(kfc::KxmMaterialColorDefinition zColor, int32_t* piTransparency);

// The data model's conversions (KfxConvertMaterialColorTo...) with their
// failures logged under the wrapper's name. Status: 0; 99.

int ax_ConvertMaterialColorToRgba(kfc::KxmMaterialColorDefinition zColor, double adRgba[4]);
int ax_ConvertMaterialColorToMaterialRgba(kfc::KxmMaterialColorDefinition zColor, const double adDefaultGroup3[4],
                                          const double adDefaultGroup4[4], double dDefaultExponent,
                                          double adMaterialRgba[17]);
int ax_ConvertMaterialColorToMaterialStrength(kfc::KxmMaterialColorDefinition zColor, double dDefaultStrength3,
                                              double dDefaultStrength4, double dDefaultExponent,
                                              double adStrength[9]);
