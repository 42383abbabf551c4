// Storing an element in its body's index table under a given index, for the
// element creators that keep the indexes a model file gave.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

/// The element goes into the body's table of its type (vertices, edges, TSurs,
/// loops, faces, shells, volumes, attributes) under iIndex. Status: 0; 1
/// "ax_GetElementType"; 2 "ax_GetElementIndexTable" (also for a geometry
/// element, type 255); 3 "NULL pointer" no table; 4 "ax_AddElementToIndexTable2".
int ax_StoreElementIndexByIDTable(_AX_BODY* pzBody, int32_t iIndex, void* pElement);
