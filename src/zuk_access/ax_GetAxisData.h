// Getters of an axis: an attribute of type 1 whose data records hold seven
// integer slots, a name, an origin and three direction vectors, with its layer,
// layer text and colour also kept as properties of its data-model element.
#pragma once

#include <cstdint>

#include "kfc_model/KxmMaterialColor.h"
#include "zuk_list/ax_ElementHandle.h"

// Records: 0 the slots "%8ld" x 7 (0 flag, 1 layer 0..255, 2 and 3 flags,
// 4 code 0..5, 5 colour id, 6 code 0..6); 1 the name (at most 88 characters);
// 2 the origin and 3..5 the vectors, "%25.16E" x 3 each.
//
// "report" functions report each failure under their own name and return its
// code: 1 "NULL pointer" (record or output), 2 "ax_GetAttrType", 3 "Not AXIS
// Type Attribute". Records are scanned counting their fields: a record that
// holds fewer than it should gives 5 "sscanf" with the outputs zeroed.
// "throw" functions return 99 after the listed runtime error.

/// Slot s of record 0. report: 4 "Invalid Subscript" (s outside 0 to 6) or
/// "ax_CopyAttrData"; 5 "sscanf".
int st_GetAxisAttribute(_AX_ATTRIBUTE* pzAxis, int32_t iSlot, int32_t* piValue);
/// Slot 5 is the colour id of "$Color" when the axis has it; every other slot
/// (and slot 5 without it) as st_GetAxisAttribute. throw: "NULL pointer",
/// "ax_GetAttributeMaterialColor", "ax_ConvertMaterialColorToYrf2ColorId",
/// "st_GetAxisAttribute".
int ax_GetAxisAttribute(_AX_ATTRIBUTE* pzAxis, int32_t iSlot, int32_t* piValue);
/// Every asked item (each output may be null): the seven slots as record 0 holds
/// them, the name (buffer of at least 89 bytes), the origin, the vectors.
/// report: 4 "ax_CopyAttrData"; 5 "sscanf"; 10 "ax_GetAxisName"; 11
/// "ax_GetAxisOrigin"; 12, 13, 14 "ax_GetAxisVector". Items before a failure are filled.
int ax_GetAxisData(_AX_ATTRIBUTE* pzAxis, int32_t* piSlot0, int32_t* piLayer, int32_t* piSlot2, int32_t* piSlot3,
                   int32_t* piSlot4, int32_t* piColorId, int32_t* piSlot6, char* acName, double adOrigin[3],
                   double adVector0[3], double adVector1[3], double adVector2[3]);
/// report: 2 also "ax_CopyAttrData"; 5 "sscanf".
int ax_GetAxisOrigin(_AX_ATTRIBUTE* pzAxis, double adOrigin[3]);
/// Vector k (0 to 2). report: 4 "Invalid Subscript" or "ax_CopyAttrData"; 5 "sscanf".
int ax_GetAxisVector(_AX_ATTRIBUTE* pzAxis, int32_t iVector, double adVector[3]);
/// The name's length in bytes (optional) and the name cut at a character
/// boundary into the nBuffer bytes of acBuffer (optional). Status: 0; 11
/// "ax_GetAttrType"; 12 "Not AXIS Type Attribute" (reported with code 0); 21
/// "ax_GetAttrData"; 99 "pzAxis", "ax_CopyMbcsString".
int ax_GetAxisName2(_AX_ATTRIBUTE* pzAxis, int32_t nBuffer, int32_t* pnLength, char* acBuffer);
/// ax_GetAxisName2 into an 89-byte buffer; 99 "pzAxis", "acAxisName".
int ax_GetAxisName(_AX_ATTRIBUTE* pzAxis, char* acAxisName);
/// "$Layer" when bit 0 of "$ExtendDispAttr" is set (-1 when absent), else slot 1.
/// throw: "NULL pointer", "ax_GetAttrLayer", "ax_CopyAttrData", "ax_sscanf" (output 0).
int ax_GetAxisLayer(_AX_ATTRIBUTE* pzAxis, int32_t* piValue);
/// A new copy of "$LayerText" (ax_free). Status: 0; -1 absent (output untouched);
/// 99 "NULL pointer", "ax_GetAttrYrf3Attribute", "!pzYrf3Attr.IsNull()".
int ax_GetAxisLayerText(_AX_ATTRIBUTE* pzAxis, char** pacText);
/// "$Color" when present, else the colour of slot 5 (kind 1), found 0 for a
/// negative id. throw: "NULL pointer", "ax_GetAttributeMaterialColor",
/// "st_GetAxisAttribute", "ax_ConvertYrf2ColorIdToMaterialColorRgb".
int ax_GetAxisMaterialColor(_AX_ATTRIBUTE* pzAxis, kfc::KxmMaterialColorDefinition* pzColor, int32_t* pbFound);
/// The same as red, green and blue; a "$Color" without an RGB part (kind 2)
/// falls back to slot 5.
int ax_GetAxisMaterialColorRgb(_AX_ATTRIBUTE* pzAxis, double adRgb[3], int32_t* pbFound);
