// Intersection-curve data of face division: the crossings of the iso-line
// mapped onto the 3D iso-curve, as curve parameters and 3D points.
#pragma once

#include <cstdint>

struct DF_INT_CURVE_DATA {
  int32_t count;      ///< highest index set so far plus one
  int32_t capacity;   ///< entries allocated (10 at start)
  double* params;     ///< parameter of crossing k on the 3D iso-curve
  double (*points)[3]; ///< 3D position of crossing k
};

/// count 0, room for 10 entries. Status: 0; 11 when an allocation fails.
int df_InitIntCurveData(DF_INT_CURVE_DATA* pData);

/// Stores dParam and, when pdPoint is not null, the point as entry iIndex,
/// doubling both arrays until the index fits; count becomes iIndex + 1 when
/// that is larger. Status: 0; 11 the parameter array cannot grow; 12 the point
/// array cannot grow; 13 a negative index.
int df_AddIntParamAndPointToIntCurveData(DF_INT_CURVE_DATA* pData, int32_t iIndex, double dParam,
                                         const double* pdPoint);

/// Copies entry iIndex into the outputs given (each may be null).
/// Status: 0 (at once when both outputs are null); 11 "index(%d) is over sum of
/// registered data(%d)." when the entry was never set.
int df_GetIntParamAndPointFromIntCurveData(DF_INT_CURVE_DATA zData, int32_t iIndex, double* pdParam,
                                           double* pdPoint);

/// Frees both arrays; count and capacity become 0. A null data is ignored.
void df_FreeIntCurveData(DF_INT_CURVE_DATA* pData);
