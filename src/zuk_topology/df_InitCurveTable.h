// Curve table of face division: the pieces of one dividing iso-curve, slot by
// slot, owned by the table.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"

struct DF_CURVE_TABLE {
  int32_t count;     ///< highest slot set so far plus one
  int32_t capacity;  ///< slots allocated (100 at start)
  NW_CURVE** curves; ///< owned curves; unused slots are null
};

/// count 0 and 100 null slots. Status: 0; 11 when the allocation fails.
int df_InitCurveTable(DF_CURVE_TABLE* pTable);

/// Stores pzCurve (ownership passes to the table) at iIndex, doubling the slots
/// until the index fits; count becomes iIndex + 1 when that is larger.
/// Status: 0; 11 when growing fails (the table and the curve stay the caller's).
int df_SetCurveToCurveTable(DF_CURVE_TABLE* pTable, int32_t iIndex, NW_CURVE* pzCurve);

/// Frees every curve held, then the slots; count and capacity become 0.
/// A null table is ignored.
void df_FreeCurveTable(DF_CURVE_TABLE* pTable);
