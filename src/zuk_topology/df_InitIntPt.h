// Intersection-point table of face division: the crossings of a parameter-space
// iso-line with the parameter curves of a face's loops, one entry per crossing.
#pragma once

#include <cstdint>

/// Entry k of the four arrays is one crossing. Owns its arrays (ax_calloc).
struct DF_INT_PT {
  int32_t numpnt;     ///< number of crossings
  int32_t capacity;   ///< entries allocated in each array (100 at start)
  double* para1;      ///< parameter of the crossing on the iso-line
  int32_t* ints_loop; ///< index of the crossed loop in the loop table (0 the outer loop)
  int32_t* ints_pos;  ///< index of the crossed uvc in that loop's uv_table
  double* para2;      ///< parameter of the crossing on the crossed uvc's 2D curve
};

/// An empty table with room for 100 crossings (all four arrays zeroed).
/// Status: 0; the allocator's code when an allocation fails ("ax_calloc"),
/// the table then left empty with nothing allocated.
int df_InitIntPt(DF_INT_PT* pIntPt);

/// Appends one crossing; when the table is full, first doubles all four arrays
/// (the first entries kept). Status: 0; 1 when growing fails (table unchanged).
int df_AddValueToIntPt(DF_INT_PT* pIntPt, double dPara1, int32_t iLoop, int32_t iPos, double dPara2);

/// Sorts the entries by para1, ascending, all four arrays together; equal
/// values keep no particular order. Always 0.
int df_SortIntPnt(DF_INT_PT* pIntPt);

/// Frees the four arrays (nulling them); count and capacity are left as they
/// were. A null table is ignored.
void df_FreeIntPt(DF_INT_PT* pIntPt);
