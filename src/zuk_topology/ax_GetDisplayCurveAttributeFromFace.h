// Display attributes for edges made inside a face (dividing and seam edges):
// the values its boundary edges share, else the face's own.
#pragma once

#include <cstdint>

#include "kfc_model/KxmMaterialColor.h"
#include "zuk_list/ax_ElementHandle.h"

/// Layer, attributes 1 and 2 and the colour that every non-degenerate edge of
/// the face's first loop shares, the face's own where they differ (or when the
/// loop has none); attributes 3 and 4 shared, else 0. Any output may be null.
/// Status: 0; 11 face colour; 12 default colour; 13 face layer or attributes;
/// 14 first loop; 15 first uvc; 21 edge; 22 curve; 23 curve layer or
/// attributes; 24 curve colour; 25 default colour for a curve; 26 colour
/// comparison; 27 next uvc; 99. On failure nothing is written. Layers are the
/// stored ones (-1 for none), not the display slot's 0..255.
int ax_GetDisplayCurveAttributeFromFace(_AX_FACE* pzFace, int32_t* piLayer, int32_t* piAttr1, int32_t* piAttr2,
                                        kfc::KxmMaterialColorDefinition* pzColor, int32_t* piAttr3, int32_t* piAttr4);

/// Sets them on the edge's curve. Status: 0; 2 no curve; 3 layer; 4, 5, 6
/// attributes 1, 2, 3; 7 colour; 8 attribute 4; 99. A negative layer removes
/// the curve's layer; a negative attribute is refused (the steps before it stay).
int st_SetDisplayCurveAttributeOfEdge(_AX_EDGE* pzEdge, int32_t iLayer, int32_t iAttr1, int32_t iAttr2, int32_t iAttr3,
                                      const kfc::KxmMaterialColorDefinition& zColor, int32_t iAttr4);
