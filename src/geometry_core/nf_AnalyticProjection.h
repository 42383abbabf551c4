// The closed-form short cut of the surface point projection: a point is
// projected onto the plane, cylinder, sphere or revolution form of a surface
// and the answer is finished (or, for the curved forms, checked) on the NURBS.
#pragma once

#include <cstdint>

#include "geometry_core/nf_WorkSurface.h"

/// Foot point, (u, v), distance and boundary code of P on a surface that
/// carries a plane, cylinder, sphere or revolution form. Reports nothing:
/// every result but 0 means "no answer", and the caller goes the general way.
/// The boundary code is -1 when the form gives no unique foot (P at a sphere's
/// centre or on its axis). Status: 0; 1 no form; 2 another type; 5, 9, 10
/// the plane; 20 to 23 the cylinder; 30 to 33 the sphere; 40 to 43 the
/// revolution; 50 to 52 a NURBS run.
int st_PrpAnalyticSurf(NF_WORK_SURF* work, const double P[3], double foot[3], double* u,
                       double* v, double* dist, int32_t* boundary);
