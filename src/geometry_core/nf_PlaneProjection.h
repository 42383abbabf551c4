// Closed-form projection of a point onto a bounded plane, and the plane short
// cut that the local surface projection takes for rectangular planes.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Analytic.h"
#include "geometry_core/nf_WorkSurface.h"

/// Foot of P on the plane form's rectangle: x = (P - O)·X clamped into
/// [ubgn, uend] (xflag 1 below, 2 above, 0 inside), y likewise along Y.
/// x, y, dist and the flags are optional. Status: 0; 1 null tol, form, P or
/// foot ("bad input arguments").
int nfPlnPrp(const double tol[2], const NF_PLANE* form, const double P[3], double foot[3],
             double* x, double* y, double* dist, int32_t* xflag, int32_t* yflag);

/// Direct answer for a rectangular bilinear plane with a plane form: foot, its
/// (u, v), distance and boundary code (0 inside, 1 to 4 the side u = first,
/// u = last, v = first, v = last); with derivFlag the derivative record too.
/// Reports nothing of its own: every result but 0 means "no answer".
/// Status: 0; -1 not a plane; -2 no plane form; 5 nfIsPlaneCoordinated; 9 not
/// a rectangle; 10 nfPlnPrp (also a form of zero width); 11 nfSfDiff.
int st_PrpPlaneSurf(const NF_WORK_SURF* work, const double P[3], double foot[3], double* u,
                    double* v, double* dist, int32_t* boundary, int32_t derivFlag,
                    double record[6][3]);
