// Readers of the values of analytic forms for the geometry modules, and the
// helix constructor with unitised axes: thin forwards to the form getters and setters.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Analytic.h"
#include "geometry_core/nw_Analytic.h"
#include "geometry_core/nw_Curve.h"

// Curve forms: every output is optional; the status is that of the form getter
// (0; 1 "NULL pointer" for a null form).
int ac_GetCircleParam(const NW_CIRCLE* form, double origin[3], double u_vec[3], double v_vec[3],
                      double* rad, double* bgnang, double* endang);
int ac_GetEllipseParam(const NW_ELLIPSE* form, double origin[3], double u_vec[3],
                       double v_vec[3], double* u_rad, double* v_rad, double* bgnang,
                       double* endang);
int ac_GetHyperbolaParam(const NW_HYPERBOLA* form, double origin[3], double u_vec[3],
                         double v_vec[3], double* alpha, double* beta, double* bgnang,
                         double* endang);
int ac_GetLineParam(const NW_LINE* form, double origin[3], double dirvec[3], double* tbgn,
                    double* tend);
int ac_GetParabolaParam(const NW_PARABOLA* form, double origin[3], double u_vec[3],
                        double v_vec[3], double* alpha, double* tbgn, double* tend);

/// Copies the helix's values to the outputs that are not null, in stored order;
/// *curve (null on entry) receives a copy of its profile curve.
/// Status: 0; 1 null helix; 3 *curve not null; 10·c + 2 nwCpyNbs failed with c.
int ac_GetHelixAll(const NF_HELIX* helix, double origin[3], double u_vec[3], double v_vec[3],
                   double n_vec[3], NW_CURVE** curve, double* topprm, double* botprm,
                   double* bgnang, double* endang, double* pitch);

/// ac_CreateHelix2 with the axes unitised; its statuses.
int ac_CreateHelix(const double origin[3], const double u[3], const double v[3], const double n[3],
                   double bgnang, double endang, double botprm, double topprm,
                   const NW_CURVE* profile, double pitch, NF_HELIX** out);

/// Copies the plane's origin and axes to the outputs that are not null.
/// Status: 0; 1 null plane (nothing pushed).
int ac_GetInfinitePlaneAll(const NF_INFPLANE* plane, double origin[3], double u_vec[3],
                           double v_vec[3], double n_vec[3]);

// One vector of a plane form into out. Status: 0; 1 null form, 2 null output,
// each pushed as (own name, code, "NULL pointer").
int ac_GetPlaneVecU(const NF_PLANE* plane, double out[3]);
int ac_GetPlaneVecV(const NF_PLANE* plane, double out[3]);
int ac_GetInfinitePlaneOrigin(const NF_INFPLANE* plane, double out[3]);
int ac_GetInfinitePlaneVecN(const NF_INFPLANE* plane, double out[3]);
