// Colours between the two element forms: a YRF2 colour id with a transparency
// percentage becomes a material colour, and material colours are compared.
#pragma once

#include <cstdint>

#include "kfc_model/KxmMaterialColor.h"

// Material colour kinds met here: 1 RGB, 2 default colour with an opacity, 3
// RGB with an opacity. Percentages are whole numbers 0..100; opacity =
// (100 - transparency) * 0.01.

/// A negative id, or one that does not decode: kind 2 with the opacity.
/// Otherwise kind 3 with the id's red, green and blue and the opacity.
/// Status: 0; 1 "NULL pointer"; 2 "invalid transparency" (outside 0..100,
/// nothing written); -1 when a non-negative id does not decode (the colour is
/// still the default one with the opacity, so callers that ignore -1 get that).
int ax_ConvertYrf2ColorIdToMaterialColor(int32_t iColorId, int32_t iTransparency,
                                         kfc::KxmMaterialColorDefinition* pzColor);
/// Kind 1 with the id's red, green and blue. Status: 0; 1 "NULL pointer"; -1
/// for a negative id or one that does not decode (colour untouched, no report).
int ax_ConvertYrf2ColorIdToMaterialColorRgb(int32_t iColorId, kfc::KxmMaterialColorDefinition* pzColor);
/// Kind 2 with opacity 1. Status: 0; 1 "NULL pointer".
int ax_GetDefaultMaterialColor(kfc::KxmMaterialColorDefinition* pzColor);
/// *pbDefault: 1 for kind 2 and for a colour whose RGB percentages cannot be
/// encoded; *pbOpaque: 1 when the opacity rounds to 100 percent. Both 0 first.
/// Status: 0; 1 "NULL pointer"; 11 no RGB ("ax_ConvertMaterialColorToYrf2ColorId");
/// 12 no opacity ("ax_ConvertMaterialColorToYrf2Transparency").
int ax_IsDefaultMaterialColor(const kfc::KxmMaterialColorDefinition& zColor, int32_t* pbDefault, int32_t* pbOpaque);

/// *pbEqual 1 or 0 by the data model's comparison: the whole colour, the RGB
/// only, the opacity only. Status: 0; 99 "pbEqual != 0".
int ax_IsEqualMaterialColor(const kfc::KxmMaterialColorDefinition& zColorA,
                            const kfc::KxmMaterialColorDefinition& zColorB, int32_t* pbEqual);
int ax_IsEqualRgbColor(const kfc::KxmMaterialColorDefinition& zColorA, const kfc::KxmMaterialColorDefinition& zColorB,
                       int32_t* pbEqual);
int ax_IsEqualTransparency(const kfc::KxmMaterialColorDefinition& zColorA,
                           const kfc::KxmMaterialColorDefinition& zColorB, int32_t* pbEqual);

/// *piColorId: -1 first; 100 + red*10201 + green*101 + blue when every
/// percentage lies in 0..100. Status: 0; 1 a percentage out of range (or a null
/// output, reported "NULL pointer").
int ConvertRgb100ToId(int32_t iRed, int32_t iGreen, int32_t iBlue, int32_t* piColorId);
