// Changes of a record's knot vector that keep its shape: knots raised to
// multiplicity order - 1 (Bezier form), surplus knots removed, and order raising.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"

// tols = {point-coincident, underflow}; knots within the underflow tolerance
// (strictly) are one value. Failures push (own name, code, message) and return
// the code; no function here leaves a half-changed record.

/// Raises every distinct knot of *pp to multiplicity mord - 1 at least, so
/// each span carries its own Bezier polygon. When knots were inserted the old
/// curve is freed, *pp receives the new one and *changed = 1; otherwise
/// *changed = 0 and *pp is untouched. Status: 0; 1 changed, pp, *pp or tols
/// null ("NULL input"); 5, 6 the lists could not be made ("calloc"; 5 also for
/// counts the record cannot have); 11 nwSchMnt; 12 a knot of multiplicity 0
/// ("internal error"); 21 nwInsNts3.
int nwMdfKnt(const double tols[2], int32_t* changed, NW_CURVE** pp);

/// Removes one knot and one control-point row (u) or column (v) for every
/// interior knot copy that brings a run of equal knots to the order, so a
/// multiplicity of order + m loses m + 1 copies. Rows go before columns. When
/// something was removed, *out receives a new surface (type and the six flags
/// copied) and *changed = 1; otherwise *changed = 0 and *out is left alone.
/// Status: 0; 1 changed or out null ("NULL pointer"); 11 "nfGetInt";
/// 12, 13, 14 "calloc"; 15 "nfGetDbl"; 31 "nfStNURB".
int st_ValidateKnot(const double tols[2], const NF_SURFACE* surface, int32_t* changed,
                    NF_SURFACE** out);
