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

/// *out := a new surface, the input with every distinct knot of direction
/// u_or_v (0 u, 1 v) raised to multiplicity order - 1 at least; a plain copy
/// when nothing needs inserting. The input is never changed.
/// Status: 0; 1 out or surface (or tols) null ("NULL input"); 2 u_or_v not 0
/// or 1; 5, 6 the lists could not be made ("calloc"); 11 nfSchMnt; 12 a knot
/// of multiplicity 0 ("internal error"); 21 nfInsNts (also *out not null).
int nfMdfKnt(const double tols[2], int32_t u_or_v, const NF_SURFACE* surface, NF_SURFACE** out);

/// Raises the order of *pp to `order`, replacing the record: the knots are
/// brought to Bezier form (nwMdfKnt), then the order goes up one step at a
/// time (nwDu1Nbs). The caller's curve is consumed on every failure, also for
/// code 2: *pp is freed and null. Status: 0 (also when `order` is the curve's
/// order: nothing changes); 1 pp or *pp null; 2 `order` below the curve's
/// ("illegal order (can not decrease order)"); 3 nwMdfKnt; 4 nwDu1Nbs (also an
/// order above 21); 5 nwFreNbs.
int nwDupNbs(const double tols[2], int32_t order, NW_CURVE** pp);

/// *out := a new surface whose order in direction dir (0 u, otherwise v) is
/// `order`, by nfMdfKnt and nfDu1Nbf steps; surface is not changed. With the
/// current order nothing is made and *out stays null.
/// Status: 0; 1 surface null; 2 out null or *out not null; 3 `order` below the
/// current one; 4 nfMdfKnt; 5 nfDu1Nbf (also an order above 21).
int nfDupNbf(const double tols[2], int32_t dir, int32_t order, const NF_SURFACE* surface,
             NF_SURFACE** out);

/// Removes one knot and one control-point row (u) or column (v) for every
/// interior knot copy that brings a run of equal knots to the order, so a
/// multiplicity of order + m loses m + 1 copies. Rows go before columns. When
/// something was removed, *out receives a new surface (type and the six flags
/// copied) and *changed = 1; otherwise *changed = 0 and *out is left alone.
/// Status: 0; 1 changed or out null ("NULL pointer"); 11 "nfGetInt";
/// 12, 13, 14 "calloc"; 15 "nfGetDbl"; 31 "nfStNURB".
int st_ValidateKnot(const double tols[2], const NF_SURFACE* surface, int32_t* changed,
                    NF_SURFACE** out);
