// The YRF2 colour ids: thirteen fixed colours and an encoded range, decoded into
// red, green and blue percentages.
#pragma once

#include <cstdint>

/// Decodes a colour id into percentages 0..100 (aiRgb: red, green, blue).
/// Ids 0..12 are the fixed colours, 100..1030400 encode 100 + r*10201 + g*101 + b;
/// every other id (13..99, above 1030400, negative) is no colour.
/// Status: 0; 1 for an id that is no colour, the output then -1, -1, -1 (a null
/// output also gives 1). Reports nothing.
int ConvertIdToRgb(int32_t iColorId, int32_t aiRgb[3]);
