// Getters of the version-2 annotations kept as attributes (spot and line
// welds, locators, dimensions, tolerance frames and zones, datums, polylines)
// and the collectors of the elements an annotation is attached to.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

// Attribute types: 7 dimension, 8 tolerance frame, 9 tolerance zone, 10 datum,
// 21 spot weld, 22 line weld, 25 polyline, 35 locator. Records are fixed-column
// text ("%8ld" integers, "%25.16E" reals) copied one at a time (at most 88
// characters) and scanned counting their fields: a record with fewer fields
// than the getter reads gives the code listed as "sscanf read missing" with
// the outputs zeroed (the locator leaves them untouched). Every failure is
// reported once (ax_ReportError) and returned; nothing is thrown. Display
// attributes are layer, display flag, pick flag and colour number.

/// Record 0. Status: 0; 1 "ax_CopyAttrData"; 2 "sscanf read missing". All outputs optional.
int ax_GetSpotWeldDispAttr(_AX_ATTRIBUTE* pzAttr, int32_t* piLayer, int32_t* piDisplay, int32_t* piPick,
                           int32_t* piColor);
/// Record 1, fields 3 and 4. Codes as ax_GetSpotWeldDispAttr.
int ax_GetSpotWeldLineDispAttr(_AX_ATTRIBUTE* pzAttr, int32_t* piLineType, int32_t* piLineThickness);
/// Record 1, fields 1 and 2. Codes as ax_GetSpotWeldDispAttr.
int ax_GetSpotWeldSymbol(_AX_ATTRIBUTE* pzAttr, int32_t* piSubtype, int32_t* piCritical);
/// Record 0. Codes as ax_GetSpotWeldDispAttr.
int ax_GetLineWeldDispAttr(_AX_ATTRIBUTE* pzAttr, int32_t* piLayer, int32_t* piDisplay, int32_t* piPick,
                           int32_t* piColor);
/// Record 1, five integers (aiValue may be null). Codes as ax_GetSpotWeldDispAttr.
int ax_GetLineWeldLineDispAttr(_AX_ATTRIBUTE* pzAttr, int32_t aiValue[5]);
/// Record 2 (side 0) or 3 (side 1): two integers, two reals (outputs optional).
/// Status: 0; 1 "Invalid flag"; 2 "ax_CopyAttrData"; 3 "sscanf read missing".
int ax_GetLineWeldSymbol(_AX_ATTRIBUTE* pzAttr, int32_t iSide, int32_t* piValue1, int32_t* piValue2,
                         double* pdValue1, double* pdValue2);

/// The five one-character flags of a locator, 1 unless the character is "0".
struct AxLocatorFlags {
  int32_t iO, iS, iK, iC, iF;
};
/// Records 0 and 1 of a locator (type 35), every output optional and written
/// only after both records scanned. Status: 0; 1 "NULL pointer"; 2
/// "ax_GetAttrType"; 3 "Not Locator Type Attribute"; 4, 6 "ax_CopyAttrData";
/// 5, 7 "sscanf read missing".
int ax_GetLocatorData(_AX_ATTRIBUTE* pzAttr, int32_t* piSymbolType, int32_t* piLocatorType, int32_t* piSubtype,
                      int32_t* piLayer, int32_t* piDisplay, int32_t* piPick, int32_t* piColor, int32_t* piReference,
                      AxLocatorFlags* pzFlags);

/// Field (selector & 15) of record ((selector >> 4) & 15), fields from 0.
/// Status: 0; 1 "ax_CopyAttrData" or "NULL pointer" (output); 2 "Invalid
/// field" when the record does not hold that field (value 0).
int ax_GetDimensionFlag(_AX_ATTRIBUTE* pzAttr, int32_t iSelector, int32_t* piValue);
/// Record 2 of a dimension (type 7). Status: 0; 1 "NULL pointer"; 2
/// "ax_GetAttrType" or "ax_CopyAttrData"; 3 "Not DIMENSION Type Attribute"; 4
/// "sscanf read missing".
int ax_GetDimensionData(_AX_ATTRIBUTE* pzAttr, double* pdValue);

/// Frame (type 8) record 0. Status: 0; 1 "NULL pointer"; 2 "ax_GetAttrType";
/// 3 "Not GD&T Frame Type Attribute"; 4 "ax_CopyAttrData"; 5 "sscanf read missing".
int ax_GetGDTFrameType(_AX_ATTRIBUTE* pzAttr, int32_t* piType);
/// Frame record 1 (all outputs required). Status: 0; 1 "NULL pointer"; 2
/// "ax_GetAttrType" or "ax_CopyAttrData"; 3 "Not GDT Frame Type Attribute"; 4
/// "sscanf read missing".
int ax_GetGDTFrameFlag(_AX_ATTRIBUTE* pzAttr, int32_t* piLayer, int32_t* piDisplay, int32_t* piPick,
                       int32_t* piColor);
/// Frame record 2 into a buffer of at least 81 bytes. Status: 0; 1 "NULL
/// pointer"; 2 "ax_GetAttrType"; 3 "Not GD&T Frame Type Attribute"; 4
/// "ax_CopyAttrData"; 5 "too long name" (above 80 characters).
int ax_GetGDTFrameName(_AX_ATTRIBUTE* pzAttr, char* acName);
/// Zone (type 9): the tolerance value (record 0) and modifier code (record 1).
/// Status: 0; 1 "NULL pointer"; 2 "ax_GetAttrType" or "ax_CopyAttrData"; 3 "Not
/// GDT Zone Type Attribute"; 4 "sscanf read missing". The value is stored
/// before record 1 is copied.
int ax_GetGDTZoneData(_AX_ATTRIBUTE* pzAttr, double* pdValue, int32_t* piModifier);
/// Datum (type 10) record 0 into a buffer of at least 81 bytes. Codes as
/// ax_GetGDTFrameName with 3 "Not Datum Type Attribute".
int ax_GetDatumName(_AX_ATTRIBUTE* pzAttr, char* acName);
/// Datum record 1. Status: 0; 1 "NULL pointer"; 2 "ax_GetAttrType"; 3 "Not
/// Datum Type Attribute"; 4 "ax_CopyAttrData"; 5 "sscanf read missing".
int ax_GetDatumFlag(_AX_ATTRIBUTE* pzAttr, int32_t* piKind, int32_t* piCode, int32_t* piColor);
/// Polyline (type 25) record 0, fields 2 to 5, all optional. Status: 0; 2
/// "ax_GetAttrType"; 3 "Not Polyline Type Attribute"; 4 "ax_CopyAttrData"; 5
/// "sscanf read missing".
int ax_GetPolylineDispAttr(_AX_ATTRIBUTE* pzAttr, int32_t* piLayer, int32_t* piDisplay, int32_t* piPick,
                           int32_t* piColor);
/// Polyline record 0, field 1. Status: 0; 2 "NULL output", "ax_GetAttrType";
/// 3 "Not Polyline Type Attribute"; 4 "ax_CopyAttrData"; 5 "sscanf read missing".
int ax_GetPolylineType2(_AX_ATTRIBUTE* pzAttr, int32_t* piType);
/// Status: 0; 1 "NULL output"; 2 "ax_GetPolylineType2".
int ax_GetPolylineType(_AX_ATTRIBUTE* pzAttr, int32_t* piType);

// Collectors: a count and arrays from ax_calloc (one type byte and one handle
// per element, freed by the caller with ax_free); arrays change hands only on
// success. Accepted element types: 0, 2, 4, 6, 9, 10, 11 and 14.

/// Every element the frame is attached to; the frame's zones (attributes of
/// type 9) are passed over, ax_GetGDTFrameAllZone lists them. Status: 0; 1
/// "NULL pointer" (count); 2 "ax_GetAttrAttrUseListP"; 3, 4 "ax_calloc"; 5
/// "ax_DoForAllWithData".
int ax_GetGDTAllAssociates(_AX_ATTRIBUTE* pzAttr, int32_t* pnElement, uint8_t** paeType, void*** papElement);
/// The datum's name (buffer optional) and every element it is attached to.
/// Status: 0; 1 "Error in ax_GetDatumName" or "NULL pointer"; then as ax_GetGDTAllAssociates.
int ax_GetDatumAllReference(_AX_ATTRIBUTE* pzAttr, char* acName, int32_t* pnElement, uint8_t** paeType,
                            void*** papElement);
/// The zone attributes (type 9) attached to a frame. Status: 0; 1 "NULL
/// pointer" or "ax_GetAtuElement"; 2 "ax_GetAttrType", "ax_GetAllElement" or
/// "ax_GetElementType"; 3 "Not GDT Frame Type Attribute"; 4 "ax_calloc".
int ax_GetGDTFrameAllZone(_AX_ATTRIBUTE* pzAttr, int32_t* pnZone, void*** papZone);
/// The datum attributes (type 10) attached to a zone; as ax_GetGDTFrameAllZone
/// with 3 "Not GDT Zone Type Attribute".
int ax_GetGDTZoneAllDatum(_AX_ATTRIBUTE* pzAttr, int32_t* pnDatum, void*** papDatum);
